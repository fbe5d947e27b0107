// The plain records and enumerations that the content definitions, the battle and the menus
// pass around. Every user includes this one header.
#pragma once

#include <cstdint>

namespace Globaldef {

// A board tile: x counted rightwards from the left edge, y upwards from the bottom row.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const Point& a, const Point& b) { return !(a == b); }
    // Ordered by x, then y.
    friend bool operator<(const Point& a, const Point& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    }
};

// Tower kinds; the names are the sections of the tower definition file.
enum SOLIDER_TYPE {
    SOLIDER_GUN = 0,
    SOLIDER_TANK = 1,
    SOLIDER_TOWER = 2,
    SOLIDER_ML = 3,
    SOLIDER_RADAR = 4,
    SOLIDER_NONE = 5,
};

// Skills: 0 to 5 are passive bonuses, 6 to 8 battle magic.
enum SKILL_TYPE {
    SKILL_ESTATES = 0,
    SKILL_LIFE = 1,
    SKILL_TERRAIN = 2,
    SKILL_TOPOGRAPHY = 3,
    SKILL_ENERGY = 4,
    SKILL_GATHER = 5,
    SKILL_FLAME = 6,
    SKILL_FREEZE = 7,
    SKILL_BOMB = 8,
    SKILL_NONE = 9,
};

// Facing of character sprites and of straight roads.
enum DIRECTION {
    DIR_LEFT = 0,
    DIR_UP = 1,
    DIR_RIGHT = 2,
    DIR_DOWN = 3,
    DIR_UP_LEFT = 4,
    DIR_UP_RIGHT = 5,
    DIR_DOWN_LEFT = 6,
    DIR_DOWN_RIGHT = 7,
};

}  // namespace Globaldef
