// Touches on the 960 by 640 view of the engine fixture, handed to the director's touch
// dispatcher the way the view hands them on: one touch per event. Points are in view points
// with y upwards; the touch itself carries the view's location, y downwards from the top.
// A fixture that drives scenes by touch derives from this as well as from its engine fixture.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Touch;
}

namespace testsupport {

class TouchInput {
public:
    static engine::Touch* TouchAt(float x, float y);
    static engine::Touch* TouchAt(const engine::Point& at) { return TouchAt(at.x, at.y); }
    static void MoveTo(engine::Touch* touch, float x, float y);
    static void MoveTo(engine::Touch* touch, const engine::Point& to) { MoveTo(touch, to.x, to.y); }

    static void Began(engine::Touch* touch);
    static void Moved(engine::Touch* touch);
    static void Ended(engine::Touch* touch);
    static void Cancelled(engine::Touch* touch);

    // A touch that begins and ends at one point.
    static void Tap(float x, float y);
    static void Tap(const engine::Point& at) { Tap(at.x, at.y); }
    // A touch that begins at `from`, moves once to `to` and ends there.
    static void Drag(const engine::Point& from, const engine::Point& to);
};

}  // namespace testsupport
