/*
 * Interpolates from the start position read in startWithTarget(), not at creation, so the node may
 * move before the action runs; t = 0.5 puts it halfway.
 */
#include "battle/MoveToInPixels.h"

#include "engine/scene/Node.h"

MoveToInPixels* MoveToInPixels::actionWithDuration(float seconds, const engine::Point& end) {
    return engine::autoreleased(new MoveToInPixels(seconds, end));
}

void MoveToInPixels::startWithTarget(engine::Node* node) {
    ActionInterval::startWithTarget(node);
    m_start = node->getPositionInPixels();
    m_delta = m_end - m_start;
}

void MoveToInPixels::update(float t) {
    if (m_target != nullptr) {
        m_target->setPositionInPixels(m_start + m_delta * t);
    }
}
