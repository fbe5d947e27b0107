// Stretches a beam sprite from a fixed point to a moving target node: the sprite stands at
// the midpoint, turned along the line, its width scaled to the line's length. The point is
// raised by 10 board units so the beam leaves from above the shooter's foot. The target is not
// retained: stop the action before the target goes.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

class ConnectToTarget : public engine::ActionInterval {
public:
    static ConnectToTarget* actionWithDuration(float seconds, const engine::Point& from,
                                               engine::Node* target);

    // Takes its first step at once.
    void startWithTarget(engine::Node* node) override;
    void update(float t) override;

private:
    ConnectToTarget(float seconds, const engine::Point& from, engine::Node* target)
        : ActionInterval(seconds), m_from(from), m_aim(target) {}

    engine::Point m_from;
    engine::Node* m_aim;
    float m_width = 0;  // the sprite's own width, measured at the first step
};
