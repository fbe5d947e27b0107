// Runs an action a number of times. Each finished run gets its final update(1) and stop()
// before the next run starts, in the same frame, with the frame's leftover progress; the last
// run is stopped when the repeat itself is stopped. A step that spans more than
// kRunsPlayedPerStep runs plays those out, skips the whole runs past them and goes on with the
// run the step ends in.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    unsigned getCompleted() const { return m_completed; }

private:
    Repeat(FiniteTimeAction* action, unsigned times);

    FiniteTimeAction* m_inner;
    unsigned m_times;
    unsigned m_completed = 0;
    bool m_innerRunning = false;
};

}  // namespace engine
