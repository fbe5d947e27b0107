// Board and screen geometry shared by every touch handler. Screen points are the engine's scene
// coordinates of the view (origin lower left, y upwards, 480 x 320 design units times the
// screen scale); board points are screen points minus the map position the hub keeps; a tile
// is 40 x 40 design units, tile (0, 0) at the board's lower-left corner.
#pragma once

#include "content/Globaldef.h"
#include "engine/base/Geometry.h"

namespace engine {
class Touch;
}

class TouchHelper {
public:
    // The touch's view location in screen coordinates (the engine's conversion).
    static engine::Point GetGlTouchPoint(const engine::Touch* touch);
    // Whether the touch lies on the screen rectangle (not only the board).
    static bool TouchIsInMap(const engine::Touch* touch);
    // Whether the tile lies on the loaded map; false for every tile while none is loaded.
    static bool IsInMap(const Globaldef::Point& tile);

    // Board point to screen point and back.
    static engine::Point ToScreen(const engine::Point& point);
    static engine::Point ToMap(const engine::Point& point);

    // The tile holding a board point, per axis: the coordinate truncated toward zero, divided
    // by the tile size (truncating), less 1 for a negative coordinate. Not clamped.
    static Globaldef::Point Convert(const engine::Point& point);
    // The board point at the tile's centre.
    static engine::Point Convert(const Globaldef::Point& tile);

    // The rotation in degrees, clockwise as the engine turns pictures, that turns a picture
    // facing +x to face from a towards b; from -90 up to 270, 0 when a equals b.
    static float GetAngle(const engine::Point& a, const engine::Point& b);
    static float Distance(const engine::Point& a, const engine::Point& b);
    // The point at distance r from p in the direction angle (degrees, counter-clockwise from
    // +x).
    static engine::Point GetAngleRangePoint(const engine::Point& p, int angle, int r);
    // Where the ray from p in the direction angle leaves the rectangle 320 x 480 design units
    // (the design frame's sides exchanged) times the screen scale.
    static engine::Point GetAngleEdgePoint(const engine::Point& p, int angle);
};
