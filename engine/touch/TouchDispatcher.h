// Hands touch events to targeted delegates. Delegates are offered a touch by priority, lower
// first, and among equal priorities the one added last first. A delegate that claims a touch
// (touchBegan answers true) gets its moves and its end or cancellation; a claiming delegate
// that swallows keeps the touch from every delegate after it.
//
// A delegate that is a node is offered touches only while it runs in the director's running
// scene, so the nodes of a scene under a pushed one, or of one being replaced, stay quiet.
// Delegates are not owned; one that is destroyed leaves the dispatcher (~TouchDelegate).
//
// Adding and removing delegates during a dispatch is deferred to its end; a delegate removed
// during a dispatch gets nothing more from it, and one added during a dispatch gets the next
// event. A delegate that is an engine object is kept alive while it handles a touch.
#pragma once

#include <memory>
#include <vector>

#include "engine/touch/TouchSet.h"
#include "engine/touch/TouchesReceiver.h"

namespace engine {

class Node;
class Ref;
class Touch;
class TouchDelegate;

class TouchDispatcher : public TouchesReceiver {
public:
    // The touch priority of the engine's menus.
    static constexpr int kMenuHandlerPriority = -128;

    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Adding a delegate that is already registered changes nothing.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;

    // Off: every event is dropped.
    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    void touchesBegan(const TouchSet& touches, Event* event) override;
    void touchesMoved(const TouchSet& touches, Event* event) override;
    void touchesEnded(const TouchSet& touches, Event* event) override;
    void touchesCancelled(const TouchSet& touches, Event* event) override;

private:
    enum class Phase { kBegan, kMoved, kEnded, kCancelled };

    struct Handler {
        TouchDelegate* delegate;
        Ref* ref;    // the delegate as an engine object, or null
        Node* node;  // the delegate as a node, or null
        int priority;
        bool swallows;
        bool removed = false;
        TouchSet claimed;
    };

    struct Pending {
        TouchDelegate* delegate;
        int priority;
        bool swallows;
    };

    void dispatch(const TouchSet& touches, Event* event, Phase phase);
    bool offer(Handler& handler, Touch* touch, Event* event, Phase phase);
    bool isEligible(const Handler& handler) const;
    void insert(const Pending& pending);
    void applyPending();

    std::vector<std::unique_ptr<Handler>> m_handlers;
    std::vector<Pending> m_toAdd;
    int m_dispatching = 0;
    bool m_dispatchEvents = true;
};

}  // namespace engine
