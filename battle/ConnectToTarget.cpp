#include "battle/ConnectToTarget.h"

#include <cmath>

#include "battle/RotateToTarget.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kRise = 10;      // board units above the from point
constexpr float kDeadZone = 10;  // the square around the target where the angle is kept

}  // namespace

ConnectToTarget* ConnectToTarget::actionWithDuration(float seconds, const engine::Point& from,
                                                     engine::Node* target) {
    return engine::autoreleased(new ConnectToTarget(seconds, from, target));
}

void ConnectToTarget::startWithTarget(engine::Node* node) {
    ActionInterval::startWithTarget(node);
    update(0);
}

void ConnectToTarget::update(float) {
    if (m_target == nullptr || m_aim == nullptr) {
        return;
    }
    if (m_width == 0) {
        m_width = m_target->getContentSizeInPixels().width;
    }
    const engine::Point f(m_from.x, m_from.y + kRise);
    const engine::Point n = m_aim->getPosition();
    if (std::fabs(n.x - f.x) > kDeadZone || std::fabs(n.y - f.y) > kDeadZone) {
        m_target->setRotation(RotateToTarget::getAngle(f, n));
    }
    m_target->setPosition((f.x + n.x) / 2, (f.y + n.y) / 2);
    // A sprite without a picture has no width to stretch.
    if (m_width > 0) {
        m_target->setScaleX((n - f).length() / m_width);
    }
}
