/*
 * Computes each position afresh from the start point and the progress, so the number of frames
 * leaves no accumulated error.
 */
#include "engine/actions/BezierTo.h"

#include "engine/scene/Node.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return autoreleased(new BezierTo(duration, config));
}

BezierTo::BezierTo(float duration, const BezierConfig& config)
    : ActionInterval(duration), m_config(config) {}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void BezierTo::update(float t) {
    if (!m_target) {
        return;
    }
    // The four weights sum to 1: t = 0 gives the start point alone, t = 0.5 gives 0.125, 0.375,
    // 0.375 and 0.125.
    const float u = 1 - t;
    const float a = u * u * u;
    const float b = 3 * t * u * u;
    const float c = 3 * t * t * u;
    const float d = t * t * t;
    m_target->setPosition(m_start * a + m_config.controlPoint1 * b + m_config.controlPoint2 * c +
                          m_config.endPosition * d);
}

}  // namespace engine
