// Follows one touch from its beginning to its end, in screen coordinates. The owner reads and
// writes the fields directly and uses the tag as its own touch mode; the record is reused for
// every touch, keeping its tag and points after End until the next Beg.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {
class Touch;
}

class TouchRecord {
public:
    // Starts tracking a touch that lies on the screen (true), storing the tag and its point
    // as both begin and current. Off the screen: not tracking, false, tag and points kept.
    bool Beg(int tag, const engine::Touch* touch);
    // While tracking: current := the touch's point when it lies on the screen; true either
    // way. Not tracking: false.
    bool Record(const engine::Touch* touch);
    // Stops tracking; answers whether it was tracking.
    bool End(const engine::Touch* touch);

    bool IsInRecord() const { return tracking; }
    // How far the touch has moved since it began.
    float Distance() const;

    std::int32_t tag = 0;
    engine::Point begin;
    engine::Point current;
    bool tracking = false;
};
