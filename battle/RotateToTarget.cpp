/*
 * Turns a node by the two nodes' current positions at each step, so a moving target is followed;
 * the elapsed fraction is ignored.
 */
#include "battle/RotateToTarget.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "foundation/TouchHelper.h"

namespace {

// The square around the target, in board units, inside which the rotation is kept.
constexpr float kDeadZone = 10;

}  // namespace

RotateToTarget* RotateToTarget::actionWithDuration(float seconds, engine::Node* target) {
    return engine::autoreleased(new RotateToTarget(seconds, target));
}

float RotateToTarget::getAngle(const engine::Point& p, const engine::Point& q) {
    return TouchHelper::GetAngle(p, q);
}

float RotateToTarget::getAngle(const engine::Node* a, const engine::Node* b) {
    return getAngle(a->getPosition(), b->getPosition());
}

void RotateToTarget::startWithTarget(engine::Node* node) {
    ActionInterval::startWithTarget(node);
    // Without this the node would keep its old rotation until the first scheduled update.
    update(0);
}

void RotateToTarget::update(float) {
    if (m_target == nullptr || m_aim == nullptr) {
        return;
    }
    const engine::Point p = m_target->getPosition();
    const engine::Point q = m_aim->getPosition();
    // One axis beyond the limit is enough: an offset of (12, 3) turns the node, (8, -9) does not.
    if (std::fabs(q.x - p.x) > kDeadZone || std::fabs(q.y - p.y) > kDeadZone) {
        m_target->setRotation(getAngle(p, q));
    }
}
