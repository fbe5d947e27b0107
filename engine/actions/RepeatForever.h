// Runs an interval action again and again and is never done. When a run ends, it is stopped
// and started again in the same frame, and the new run gets the time left over, so the period
// stays exact whatever the frame length. A zero-length action runs once per frame. A step
// longer than kRunsPlayedPerStep runs plays those out and skips the rest of its whole runs.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class RepeatForever final : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    bool advance(float dt) override;

    ActionInterval* getInnerAction() const { return m_inner; }

private:
    explicit RepeatForever(ActionInterval* action);

    ActionInterval* m_inner;
};

}  // namespace engine
