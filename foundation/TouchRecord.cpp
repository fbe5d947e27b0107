/*
 * Keeps one touch's state between Beg, Record and End, with TouchHelper doing the screen test, the
 * point and the distance.
 */
#include "foundation/TouchRecord.h"

#include "foundation/TouchHelper.h"

bool TouchRecord::Beg(int newTag, const engine::Touch* touch) {
    if (!TouchHelper::TouchIsInMap(touch)) {
        tracking = false;
        return false;
    }
    tracking = true;
    tag = newTag;
    begin = current = TouchHelper::GetGlTouchPoint(touch);
    return true;
}

bool TouchRecord::Record(const engine::Touch* touch) {
    if (!tracking) {
        return false;
    }
    // A finger that slides off the screen leaves current at its last point there, and Distance
    // goes by that.
    if (TouchHelper::TouchIsInMap(touch)) {
        current = TouchHelper::GetGlTouchPoint(touch);
    }
    return true;
}

bool TouchRecord::End(const engine::Touch* /*touch*/) {
    const bool was = tracking;
    tracking = false;
    return was;
}

float TouchRecord::Distance() const {
    return TouchHelper::Distance(current, begin);
}
