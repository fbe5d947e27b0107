/*
 * Returns the seconds between two calls, read from a clock that never runs backwards.
 */
#include "platform/FrameClock.h"

float FrameClock::Tick() {
    const auto now = std::chrono::steady_clock::now();
    const bool first = !m_started;
    const auto elapsed = now - m_last;
    m_last = now;
    m_started = true;
    return first ? 0.0f : std::chrono::duration<float>(elapsed).count();
}
