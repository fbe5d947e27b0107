// Measures the time between frames for a shell that draws at the display's pace. The first
// frame, and the first after a restart (a new surface, the return from the background), take
// no time, so the game never jumps over the time it was away.
#pragma once

#include <chrono>

class FrameClock {
public:
    // Seconds since the previous call; 0 for the first call after construction or Restart.
    float Tick();
    void Restart() { m_started = false; }

private:
    std::chrono::steady_clock::time_point m_last;
    bool m_started = false;
};
