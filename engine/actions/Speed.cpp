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

Speed::Speed(Action* action, float rate) : m_inner(action), m_rate(rate) {
    m_inner->retain();
}

Speed::~Speed() {
    m_inner->release();
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Speed::stop() {
    m_inner->stop();
    Action::stop();
}

void Speed::step(float dt) {
    m_inner->step(Scaled(dt, m_rate));
}

bool Speed::isDone() const {
    return m_inner->isDone();
}

bool Speed::advance(float dt) {
    return m_inner->advance(Scaled(dt, m_rate));
}

}  // namespace engine
