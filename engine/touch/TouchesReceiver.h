// What the view hands whole touch events to: a set of touches per event.
#pragma once

namespace engine {

class Event;
class TouchSet;

class TouchesReceiver {
public:
    virtual void touchesBegan(const TouchSet& touches, Event* event) = 0;
    virtual void touchesMoved(const TouchSet& touches, Event* event) = 0;
    virtual void touchesEnded(const TouchSet& touches, Event* event) = 0;
    virtual void touchesCancelled(const TouchSet& touches, Event* event) = 0;

protected:
    ~TouchesReceiver() = default;
};

}  // namespace engine
