/*
 * Drives the inner action by time rather than by progress, since an endless action has no total
 * length. Each finished run is stopped and restarted on the same target, and the loop feeds it the
 * remaining time until a run is left unfinished.
 */
#include "engine/actions/RepeatForever.h"

#include <cmath>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        return nullptr;
    }
    return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(ActionInterval* action) : m_inner(action) {
    m_inner->retain();
}

RepeatForever::~RepeatForever() {
    m_inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    Node* target = m_target;
    if (!target) {
        return;
    }
    m_inner->step(dt);
    for (unsigned runs = 1; m_inner->isDone(); ++runs) {
        const float duration = m_inner->getDuration();
        // Read before the restart, because it belongs to the run that just ended.
        float leftover = m_inner->getElapsed() - duration;
        m_inner->stop();
        m_inner->startWithTarget(target);
        // Without this return a zero-length action would be done again after every step and the
        // loop would not end.
        if (duration <= 0) {
            return;
        }
        if (!std::isfinite(leftover)) {
            leftover = 0;  // endless time keeps no phase
        } else if (runs >= kRunsPlayedPerStep) {
            // The whole runs left are skipped at once; less than one run remains.
            leftover = std::fmod(leftover, duration);
        }
        m_inner->step(leftover);
    }
}

bool RepeatForever::isDone() const {
    return false;
}

bool RepeatForever::advance(float dt) {
    RepeatForever::step(dt);
    return false;
}

}  // namespace engine
