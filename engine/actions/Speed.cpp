#include "engine/actions/Speed.h"

namespace engine {

Speed* Speed::create(Action* action, float rate) {
    if (!action) {
        return nullptr;
    }
    return autoreleased(new Speed(action, rate));
}

Speed::Speed(Action* action, float rate) : inner_(action), rate_(rate) {
    inner_->retain();
}

Speed::~Speed() {
    inner_->release();
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

void Speed::step(float dt) {
    inner_->step(dt * rate_);
}

bool Speed::isDone() const {
    return inner_->isDone();
}

bool Speed::advance(float dt) {
    return inner_->advance(dt * rate_);
}

}  // namespace engine
