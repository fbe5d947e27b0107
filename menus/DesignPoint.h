// The screens place their parts at points of the 480 by 320 design frame; the view is that frame
// times the screen scale.
#pragma once

#include "engine/base/Geometry.h"
#include "foundation/ScaleValue.h"

// The view point of a design point.
inline engine::Point DesignPoint(int x, int y) {
    return engine::Point(float(ScaleValue(x)), float(ScaleValue(y)));
}
