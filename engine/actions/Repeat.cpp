/*
 * Maps the total progress to a count of finished runs plus a share of the current one. Update
 * finishes and restarts the inner action until the count catches up, then passes on the share. The
 * final run is left started, and m_innerRunning tells stop that it still has to be stopped.
 */
#include "engine/actions/Repeat.h"

#include <cmath>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        return nullptr;
    }
    return autoreleased(new Repeat(action, times));
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * float(times)), m_inner(action), m_times(times) {
    m_inner->retain();
}

Repeat::~Repeat() {
    m_inner->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerRunning = false;
    // With zero times the inner action is never started, so stop must not reach it either.
    if (m_times > 0) {
        m_inner->startWithTarget(target);
        m_innerRunning = true;
    }
}

void Repeat::stop() {
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    Node* target = m_target;
    if (!target || m_times == 0) {
        return;
    }
    // With 4 times and t = 0.6, runs is 2.4: two runs are whole and the third gets about 0.4.
    const float runs = t * float(m_times);
    unsigned whole = 0;
    if (runs >= float(m_times)) {
        whole = m_times;
    } else if (runs > 0) {
        whole = unsigned(std::floor(runs));
    }
    for (unsigned played = 0; m_completed < whole; ++played) {
        if (played == kRunsPlayedPerStep) {
            // The runs between are skipped: the run under way stands for the last whole one.
            m_completed = whole - 1;
        }
        m_inner->update(1);
        ++m_completed;
        if (m_completed == m_times) {
            return;
        }
        m_inner->stop();
        m_inner->startWithTarget(target);
    }
    const float share = runs - float(m_completed);
    m_inner->update(share > 0 ? (share < 1 ? share : 1) : 0);
}

}  // namespace engine
