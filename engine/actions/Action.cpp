/*
 * Supplies neutral defaults for subclasses to override: progress changes nothing, and one
 * advance() completes the action.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    m_target = target;
}

void Action::stop() {
    m_target = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const {
    return true;
}

bool Action::advance(float dt) {
    step(dt);
    return isDone();
}

}  // namespace engine
