/*
 * Each of the four touch events runs through dispatch, which offers every touch in turn to the
 * handlers in vector order until offer answers that it goes no further. The claims recorded in the
 * began phase decide which handlers take part in the later phases. m_dispatching counts nested
 * dispatches: while it is above zero, a removal only sets a flag and an addition waits in m_toAdd,
 * and the outermost dispatch settles both in applyPending.
 */
#include "engine/touch/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDelegate.h"
#include "engine/touch/TouchSet.h"

namespace engine {

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!delegate) {
        return;
    }
    const Pending pending{delegate, priority, swallowsTouches};
    if (m_dispatching > 0) {
        // Only the queue is searched here, and the first request for a delegate wins. insert turns
        // away one that is still registered, so a delegate removed and added again within one
        // dispatch ends up registered.
        auto queued = std::find_if(m_toAdd.begin(), m_toAdd.end(),
                                   [delegate](const Pending& p) { return p.delegate == delegate; });
        if (queued == m_toAdd.end()) {
            m_toAdd.push_back(pending);
        }
        return;
    }
    insert(pending);
}

void TouchDispatcher::insert(const Pending& pending) {
    if (isRegistered(pending.delegate)) {
        return;
    }
    // The casts are made once here, so that offering a touch needs none.
    auto handler = std::make_unique<Handler>(Handler{pending.delegate,
                                                     dynamic_cast<Ref*>(pending.delegate),
                                                     dynamic_cast<Node*>(pending.delegate),
                                                     pending.priority,
                                                     pending.swallows,
                                                     false,
                                                     {}});
    // Stops at the first live handler whose priority is not below the new one, which puts a
    // newcomer before its equals: adding 0 to -128, 0, 5 gives -128, new 0, old 0, 5.
    auto pos =
        std::find_if(m_handlers.begin(), m_handlers.end(), [&](const std::unique_ptr<Handler>& h) {
            return !h->removed && h->priority >= pending.priority;
        });
    m_handlers.insert(pos, std::move(handler));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    // A queued addition must go too, or a delegate destroyed during a dispatch would be registered
    // at its end.
    std::erase_if(m_toAdd, [delegate](const Pending& p) { return p.delegate == delegate; });
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
        Handler& h = **it;
        if (h.delegate != delegate || h.removed) {
            continue;
        }
        // During a dispatch the flag has to do: erasing would shift the indices of the running
        // loop and destroy the Handler that offer still refers to.
        h.removed = true;
        if (m_dispatching == 0) {
            m_handlers.erase(it);
        }
        return;
    }
}

void TouchDispatcher::removeAllDelegates() {
    m_toAdd.clear();
    for (auto& h : m_handlers) {
        h->removed = true;
    }
    if (m_dispatching == 0) {
        applyPending();
    }
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(), [delegate](const auto& h) {
        return h->delegate == delegate && !h->removed;
    });
}

void TouchDispatcher::touchesBegan(const TouchSet& touches, Event* event) {
    dispatch(touches, event, Phase::kBegan);
}

void TouchDispatcher::touchesMoved(const TouchSet& touches, Event* event) {
    dispatch(touches, event, Phase::kMoved);
}

void TouchDispatcher::touchesEnded(const TouchSet& touches, Event* event) {
    dispatch(touches, event, Phase::kEnded);
}

void TouchDispatcher::touchesCancelled(const TouchSet& touches, Event* event) {
    dispatch(touches, event, Phase::kCancelled);
}

bool TouchDispatcher::isEligible(const Handler& handler) const {
    if (!handler.node) {
        return true;
    }
    Node* scene = Director::sharedDirector()->getRunningScene();
    // Without a running scene no node is eligible.
    return scene && handler.node->isRunning() && handler.node->getRoot() == scene;
}

void TouchDispatcher::dispatch(const TouchSet& touches, Event* event, Phase phase) {
    if (!m_dispatchEvents || touches.empty()) {
        return;
    }
    // Keep the touches alive even if a handler empties the caller's set.
    const TouchSet held(touches);
    ++m_dispatching;
    for (Touch* touch : held) {
        // Handlers are only marked while dispatching, so indices stay valid.
        for (std::size_t i = 0; i < m_handlers.size(); ++i) {
            if (offer(*m_handlers[i], touch, event, phase)) {
                break;
            }
        }
    }
    // A nested dispatch leaves the vector alone, because the outer one is still indexing it.
    if (--m_dispatching == 0) {
        applyPending();
    }
}

// Offers one touch to one handler; answers whether the touch goes no further.
bool TouchDispatcher::offer(Handler& h, Touch* touch, Event* event, Phase phase) {
    if (h.removed) {
        return false;
    }
    const bool eligible = isEligible(h);
    // Holds an engine object until offer returns, as its own callback may drop the last other
    // reference.
    RefPtr<Ref> keep(h.ref);
    if (phase == Phase::kBegan) {
        if (!eligible || !h.delegate->touchBegan(touch, event)) {
            return false;
        }
        // A delegate that removed itself inside touchBegan gets no claim, but its answer still
        // decides whether the touch is swallowed.
        if (!h.removed) {
            h.claimed.add(touch);
        }
        return h.swallows;
    }
    if (!h.claimed.contains(touch)) {
        return false;
    }
    const bool swallows = h.swallows;
    if (phase == Phase::kMoved) {
        // A claimant that is not eligible at the moment misses the move, yet still swallows it.
        if (eligible) {
            h.delegate->touchMoved(touch, event);
        }
        return swallows;
    }
    // The end or cancellation drops the claim first, so that a handler may remove itself.
    h.claimed.remove(touch);
    if (eligible) {
        if (phase == Phase::kEnded) {
            h.delegate->touchEnded(touch, event);
        } else {
            h.delegate->touchCancelled(touch, event);
        }
    }
    return swallows;
}

void TouchDispatcher::applyPending() {
    // Destroying the flagged handlers also releases the touches they had claimed.
    std::erase_if(m_handlers, [](const std::unique_ptr<Handler>& h) { return h->removed; });
    std::vector<Pending> pending;
    pending.swap(m_toAdd);
    for (const Pending& p : pending) {
        insert(p);
    }
}

}  // namespace engine
