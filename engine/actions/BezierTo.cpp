#include "engine/actions/BezierTo.h"

#include "engine/scene/Node.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return autoreleased(new BezierTo(duration, config));
}

BezierTo::BezierTo(float duration, const BezierConfig& config)
    : ActionInterval(duration), config_(config) {}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float t) {
    if (!target_) {
        return;
    }
    const float u = 1 - t;
    const float a = u * u * u;
    const float b = 3 * t * u * u;
    const float c = 3 * t * t * u;
    const float d = t * t * t;
    target_->setPosition(start_ * a + config_.controlPoint1 * b + config_.controlPoint2 * c +
                         config_.endPosition * d);
}

}  // namespace engine
