// A zero-length action whose stop runs a callback and does nothing else, the way the game's
// finishing action works.
#pragma once

#include <functional>
#include <utility>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/FiniteTimeAction.h"

namespace enginetest {

class StopProbe : public engine::FiniteTimeAction {
public:
    static StopProbe* create(std::function<void()> onStop) {
        auto* p = new StopProbe;
        p->m_onStop = std::move(onStop);
        return engine::autoreleased(p);
    }
    void stop() override { m_onStop(); }

private:
    std::function<void()> m_onStop;
};

// An interval action that counts its updates and starts. After giveUpAfter starts it makes
// itself endless, so that a repeat which would restart it forever comes to an end and the count
// shows how far it went.
class CountingProbe : public engine::ActionInterval {
public:
    static CountingProbe* create(float duration, long giveUpAfter = 1000) {
        auto* p = new CountingProbe(duration);
        p->m_giveUpAfter = giveUpAfter;
        return engine::autoreleased(p);
    }
    void startWithTarget(engine::Node* target) override {
        ActionInterval::startWithTarget(target);
        if (++starts > m_giveUpAfter) {
            setDuration(1e30f);
        }
    }
    void update(float) override { ++updates; }

    long updates = 0;
    long starts = 0;

private:
    explicit CountingProbe(float duration) : ActionInterval(duration) {}
    long m_giveUpAfter = 0;
};

}  // namespace enginetest
