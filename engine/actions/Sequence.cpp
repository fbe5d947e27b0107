/*
 * Starts its two actions lazily: startWithTarget only clears the flags, and update starts each one
 * when progress reaches it. The flags also tell stop which actions to pass the call to. Once the
 * second action has started, the first is not updated again until a restart.
 */
#include "engine/actions/Sequence.h"

namespace engine {

Sequence* Sequence::create(FiniteTimeAction* one, FiniteTimeAction* two) {
    if (!one || !two) {
        return nullptr;
    }
    return autoreleased(new Sequence(one, two));
}

Sequence::Sequence(FiniteTimeAction* one, FiniteTimeAction* two)
    : ActionInterval(one->getDuration() + two->getDuration()), m_one(one), m_two(two) {
    m_one->retain();
    m_two->retain();
    m_split = m_duration > 0 ? m_one->getDuration() / m_duration : 1.0f;
}

Sequence::~Sequence() {
    m_one->release();
    m_two->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_oneStarted = false;
    m_twoStarted = false;
}

void Sequence::stop() {
    if (m_oneStarted) {
        m_one->stop();
    }
    if (m_twoStarted) {
        m_two->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float t) {
    Node* target = m_target;
    if (!target) {
        return;
    }
    if (t < m_split && !m_twoStarted) {
        if (!m_oneStarted) {
            m_one->startWithTarget(target);
            m_oneStarted = true;
        }
        m_one->update(m_split > 0 ? t / m_split : 1.0f);
        return;
    }
    // A zero-length first action makes the split 0, so even t = 0 comes here and the first action
    // still runs in full before the second starts.
    if (!m_twoStarted) {
        if (!m_oneStarted) {
            m_one->startWithTarget(target);
            m_oneStarted = true;
        }
        m_one->update(1);
        m_one->stop();
        m_two->startWithTarget(target);
        m_twoStarted = true;
    }
    // With durations 1 and 3 the split is 0.25, so t = 0.5 gives the second action 1/3.
    m_two->update(m_split < 1 ? (t - m_split) / (1 - m_split) : 1.0f);
}

}  // namespace engine
