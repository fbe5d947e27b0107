// Keeps a sprite turned towards a target node for a while (a shot flying at an enemy). Inside
// the 10-unit square around the target the angle is unstable, so the rotation is left alone
// there. The target is not retained: stop the action before the target goes.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

class RotateToTarget : public engine::ActionInterval {
public:
    static RotateToTarget* actionWithDuration(float seconds, engine::Node* target);

    // The engine's clockwise rotation in degrees that turns a picture facing +x to face from p
    // towards q: 0 when p equals q, -90 straight up, 180 to the left.
    static float getAngle(const engine::Point& p, const engine::Point& q);
    static float getAngle(const engine::Node* a, const engine::Node* b);

    // Takes its first step at once.
    void startWithTarget(engine::Node* node) override;
    void update(float t) override;

private:
    RotateToTarget(float seconds, engine::Node* target) : ActionInterval(seconds), m_aim(target) {}

    engine::Node* m_aim;
};
