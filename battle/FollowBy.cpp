/*
 * Copies the followed node's position plus an offset to the target at each step; positions are
 * relative to the parent, so both nodes need the same coordinate space.
 */
#include "battle/FollowBy.h"

FollowBy* FollowBy::actionWithTarget(engine::Node* followed, const engine::Point& offset) {
    return engine::autoreleased(new FollowBy(followed, offset));
}

void FollowBy::startWithTarget(engine::Node* node) {
    Action::startWithTarget(node);
    step(0);
}

void FollowBy::step(float) {
    if (m_target != nullptr && m_followed) {
        m_target->setPosition(m_followed->getPosition() + m_offset);
    }
}

bool FollowBy::isDone() const {
    return !m_followed || !m_followed->isRunning();
}
