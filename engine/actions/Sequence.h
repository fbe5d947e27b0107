// Two actions one after the other. Its duration is the sum of both; the game's finishing
// actions rely on exactly these rules:
//
// Split: the sequence's progress t is divided at split = the first step's share of the total
//   duration (1 when the total is 0, so a zero-length second step leaves the whole time to the
//   first step).
// Update(t):
//   - t < split: the first step gets update(t / split).
//   - t >= split: when the second step has not been started yet, the first step gets its final
//     update(1) and stop() (it is started first if it never ran), then the second step is
//     started. The second step then gets update((t - split) / (1 - split)), or update(1) when
//     split is 1. So in the frame in which a sequence ending in a zero-length step reaches its
//     end, the first step's final state is applied and stopped, and the second step is started
//     and updated.
// Stop: stopping the sequence stops the first step and, once started, the second step - on
//   every stop, also when a step was stopped before. A sequence that is the first step of an
//   outer sequence is stopped when the outer one moves on and again when the outer one is
//   stopped, so a zero-length action at its end sees one stop more for each level of nesting.
// Done: when its elapsed time reaches its duration; the action manager then stops it.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    static Sequence* create(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getFirst() const { return m_one; }
    FiniteTimeAction* getSecond() const { return m_two; }

private:
    Sequence(FiniteTimeAction* one, FiniteTimeAction* two);

    FiniteTimeAction* m_one;
    FiniteTimeAction* m_two;
    float m_split;
    bool m_oneStarted = false;
    bool m_twoStarted = false;
};

}  // namespace engine
