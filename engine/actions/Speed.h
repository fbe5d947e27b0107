// Runs an action at a rate: each frame the inner action steps by dt times the rate. A rate of
// 0 holds the action where it stands; a later rate resumes it from there. Any rate is taken,
// however high: the actions inside cost the same for any time (see Repeat, RepeatForever).
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Speed final : public Action {
public:
    static Speed* create(Action* action, float rate);
    ~Speed() override;

    float getSpeed() const { return m_rate; }
    void setSpeed(float rate) { m_rate = rate; }
    Action* getInnerAction() const { return m_inner; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    bool advance(float dt) override;

private:
    Speed(Action* action, float rate);

    Action* m_inner;
    float m_rate;
};

}  // namespace engine
