/*
 * Converts touches between screen, board and tile coordinates and does the angle, distance and
 * edge arithmetic. The functions keep nothing between calls: the tile size comes from ScaleValue,
 * the map position from CGData and the map's size from CMapData, asked for anew each time. A touch
 * can go from GetGlTouchPoint through ToMap to the Convert that answers a tile. GetAngle counts
 * clockwise while the two functions taking an angle count counter-clockwise, so its result cannot
 * be passed on to them unchanged.
 */
#include "foundation/TouchHelper.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/MapData.h"
#include "engine/touch/Touch.h"
#include "foundation/Numeric.h"
#include "foundation/ScaleValue.h"
#include "state/GData.h"

namespace {

int TileSize() {
    return ScaleValue(40);
}

// With a tile size of 40, 85 gives 2 and -0.5 gives 0 - 1 = -1; without the subtraction points
// just left of or below the board would fall into tile 0.
int TileOf(float c, int tile) {
    int cell = Numeric::ToInt(c) / tile;
    return c < 0 ? cell - 1 : cell;
}

// The angle in whole degrees as the game folds it: (angle + 360) mod 360, the remainder with
// the sign of the dividend, so angles from -360 up land in 0 to 359.
int FoldAngle(int angle) {
    // Widened to 64 bits so that adding 360 cannot overflow; -90 gives 270 and 450 gives 90.
    return static_cast<int>((std::int64_t{angle} + 360) % 360);
}

double Radians(int degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

engine::Point TouchHelper::GetGlTouchPoint(const engine::Touch* touch) {
    return touch->getLocation();
}

bool TouchHelper::TouchIsInMap(const engine::Touch* touch) {
    const engine::Point p = GetGlTouchPoint(touch);
    return p.x >= 0 && p.y >= 0 && p.x < float(ScaleValue(kDesignWidth)) &&
           p.y < float(ScaleValue(kDesignHeight));
}

bool TouchHelper::IsInMap(const Globaldef::Point& tile) {
    const CMapData& map = CMapData::Instance();
    return tile.x >= 0 && tile.x < map.GetWidth() && tile.y >= 0 && tile.y < map.GetHeight();
}

engine::Point TouchHelper::ToScreen(const engine::Point& point) {
    const CGData::MapPos pos = CGData::Instance().GetMapPos();
    return {point.x + pos.x, point.y + pos.y};
}

engine::Point TouchHelper::ToMap(const engine::Point& point) {
    // Undoes ToScreen as long as the map position has not changed between the two calls.
    const CGData::MapPos pos = CGData::Instance().GetMapPos();
    return {point.x - pos.x, point.y - pos.y};
}

Globaldef::Point TouchHelper::Convert(const engine::Point& point) {
    const int tile = TileSize();
    return {TileOf(point.x, tile), TileOf(point.y, tile)};
}

engine::Point TouchHelper::Convert(const Globaldef::Point& tile) {
    const double size = TileSize();
    return {static_cast<float>((tile.x + 0.5) * size), static_cast<float>((tile.y + 0.5) * size)};
}

float TouchHelper::GetAngle(const engine::Point& a, const engine::Point& b) {
    // Equal points would make the quotient 0 / 0, which is NaN.
    if (a == b) {
        return 0;
    }
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // For a vertical line this is plus or minus infinity, whose arctangent is 90 or -90 degrees.
    const float q = dy / dx;
    const double degrees = std::atan(double{q}) * 180 / std::numbers::pi;
    // The arctangent covers just the right half, so leftward directions are turned by 180: from
    // (0, 0) to (-1, 1) q is -1, degrees -45 and the result 225.
    return static_cast<float>(dx >= 0 ? -degrees : 180 - degrees);
}

float TouchHelper::Distance(const engine::Point& a, const engine::Point& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float sum = dx * dx + dy * dy;
    return static_cast<float>(std::sqrt(double{sum}));
}

engine::Point TouchHelper::GetAngleRangePoint(const engine::Point& p, int angle, int r) {
    const double theta = Radians(FoldAngle(angle));
    return {static_cast<float>(p.x + r * std::cos(theta)),
            static_cast<float>(p.y + r * std::sin(theta))};
}

engine::Point TouchHelper::GetAngleEdgePoint(const engine::Point& p, int angle) {
    // The design frame with its sides exchanged: 320 across, 480 up.
    const float right = float(ScaleValue(kDesignHeight));
    const float top = float(ScaleValue(kDesignWidth));
    const int a = FoldAngle(angle);
    switch (a) {
        case 0:
            return {right, p.y};
        case 90:
            return {p.x, top};
        case 180:
            return {0, p.y};
        case 270:
            return {p.x, 0};
        default:
            break;
    }
    const float t = static_cast<float>(std::tan(Radians(a)));
    const float x0 = (a < 90 || a > 270) ? right : 0.0f;
    const float y = (x0 - p.x) * t + p.y;
    // At scale 1 from (160, 240), 45 degrees meets the right side at y 400; 60 degrees would meet
    // it at about 517, above 480, so the top is hit instead at x about 298.6.
    if (a < 180 && y > top) {
        return {(top - p.y) / t + p.x, top};
    }
    if (a > 180 && y < 0) {
        return {(0 - p.y) / t + p.x, 0};
    }
    return {x0, y};
}
