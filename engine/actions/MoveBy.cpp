/*
 * Sets start plus a share of the distance on each update, overwriting position changes made by
 * others in between.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

MoveBy::MoveBy(float duration, const Point& delta) : ActionInterval(duration), m_delta(delta) {}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float t) {
    if (m_target) {
        // From x = 10 with a delta of 20, t = 0.25 gives 15.
        m_target->setPosition(m_start + m_delta * t);
    }
}

}  // namespace engine
