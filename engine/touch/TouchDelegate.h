// A targeted touch delegate: offered each touch on its own. A delegate that answers true to
// touchBegan claims the touch and then receives its moves and its end or cancellation.
// A delegate leaves the director's touch dispatcher when it is destroyed.
#pragma once

namespace engine {

class Event;
class Touch;

class TouchDelegate {
public:
    virtual ~TouchDelegate();

    virtual bool touchBegan(Touch* touch, Event* event);
    virtual void touchMoved(Touch* touch, Event* event);
    virtual void touchEnded(Touch* touch, Event* event);
    virtual void touchCancelled(Touch* touch, Event* event);
};

}  // namespace engine
