// The screens lay their parts out in the 480 by 320 design frame, in design units; the view is
// that frame times the screen scale, in view points (the engine's points). Layout values stay
// design units until one of these two turns them into view points.
#pragma once

#include "engine/base/Geometry.h"
#include "foundation/ScaleValue.h"

// A length of the design frame in view points.
inline float DesignLength(int designUnits) {
    return float(ScaleValue(designUnits));
}

// A point of the design frame, in design units. It becomes its view point wherever a view point
// is asked for; no view point becomes a DesignPoint, so a place that takes one cannot be handed
// view points by mistake.
struct DesignPoint {
    int x = 0;
    int y = 0;

    constexpr DesignPoint(int px, int py) : x(px), y(py) {}

    engine::Point ToView() const { return engine::Point(DesignLength(x), DesignLength(y)); }
    operator engine::Point() const { return ToView(); }
};
