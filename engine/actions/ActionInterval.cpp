#include "engine/actions/ActionInterval.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    const float t = duration_ > 0 ? elapsed_ / duration_ : 1.0f;
    update(t < 1 ? (t > 0 ? t : 0) : 1);
}

bool ActionInterval::isDone() const {
    return elapsed_ >= duration_;
}

}  // namespace engine
