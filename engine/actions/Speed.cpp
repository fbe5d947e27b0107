#include "engine/actions/Speed.h"

namespace engine {

namespace {

// The inner action's time for a frame of dt seconds. A product that is no number (no time
// at an endless rate) is no time.
float Scaled(float dt, float rate) {
    const float scaled = dt * rate;
    return scaled == scaled ? scaled : 0;
}

}  // namespace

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
    inner_->step(Scaled(dt, rate_));
}

bool Speed::isDone() const {
    return inner_->isDone();
}

bool Speed::advance(float dt) {
    return inner_->advance(Scaled(dt, rate_));
}

}  // namespace engine
