// An action that runs over its duration, turning elapsed time into progress. Subclasses say
// what progress does (update); the stepping itself is fixed, which lets the actions that hold
// an interval action step it without a virtual call.
//
// First-step rule: startWithTarget() sets the elapsed time to 0 and applies nothing. Each
// step(dt) first adds dt to the elapsed time and then calls update(min(elapsed / duration, 1)),
// so the first step after the start already counts its whole frame. An action of duration d
// started between two frames applies progress 1 in the step in which the accumulated time first
// reaches d (32 steps of 1/64 s for 0.5 s), and isDone() answers true from that step on. A
// zero-length action applies update(1) in its first step.
#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// The most runs of a repeated action (Repeat, RepeatForever) that one step plays out one by
// one. A step that spans more runs, a very long frame or a very high rate, skips the whole runs
// past these and keeps the phase, so a step costs the same however much time it carries.
constexpr unsigned kRunsPlayedPerStep = 16;

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) final {
        m_elapsed += dt;
        const float t = m_duration > 0 ? m_elapsed / m_duration : 1.0f;
        update(t < 1 ? (t > 0 ? t : 0) : 1);
    }
    bool isDone() const final { return m_elapsed >= m_duration; }
    bool advance(float dt) final {
        ActionInterval::step(dt);
        return ActionInterval::isDone();
    }
    float getElapsed() const { return m_elapsed; }

protected:
    explicit ActionInterval(float duration) { setDuration(duration); }

private:
    float m_elapsed = 0;
};

}  // namespace engine
