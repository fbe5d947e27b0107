// An enemy's route: the tile path cut into straight roads. Consecutive roads share their corner
// tile (the end of one is the begin of the next).
#pragma once

#include <span>
#include <vector>

#include "content/Globaldef.h"

// One straight stretch of road, grown tile by tile.
class CRoad {
public:
    // Results of Add.
    enum { ADD_NOT_ADJACENT = 0, ADD_TURN = 1, ADD_ADDED = 2 };

    // Appends a tile next to the end tile. A turn (a step in another direction once the road
    // has a direction) and a tile that is not next to the end store nothing.
    int Add(int x, int y);

    // DIR_LEFT (towards -x), DIR_UP (+y), DIR_RIGHT (+x) or DIR_DOWN (-y); DIR_LEFT until the
    // road has two tiles.
    Globaldef::DIRECTION GetDirection() const { return m_direction; }
    // Steps from begin to end: the number of tiles minus 1, and 0 for a road without tiles.
    int GetDistance() const { return m_count > 0 ? m_count - 1 : 0; }
    int GetCount() const { return m_count; }
    // False for a road without tiles (the point is left as it was).
    bool GetBegPos(Globaldef::Point& p) const;
    bool GetEndPos(Globaldef::Point& p) const;
    // Steps from p to the end when p lies on the road before its end tile, else 0.
    int IsIn(const Globaldef::Point& p) const;

private:
    Globaldef::DIRECTION m_direction = Globaldef::DIR_LEFT;
    Globaldef::Point m_begin;
    Globaldef::Point m_end;
    int m_count = 0;
};

class Path {
public:
    // Replaces the roads with the given tiles cut at every turn; a tile that does not follow
    // its predecessor is dropped. The iteration cursor is not reset.
    void LoadPath(std::span<const Globaldef::Point> tiles);

    // Restarts the iteration: the first road, or null without roads.
    const CRoad* FirstRoad();
    // The following road, or null past the last.
    const CRoad* NextRoad();

    const std::vector<CRoad>& GetRoads() const { return m_roads; }
    // Total steps of the path.
    int GetDistance() const;
    // Steps left from p to the path's end; 0 on the last tile or off the path. A corner tile
    // counts on the road that begins there.
    int GetDistance(const Globaldef::Point& p) const;

private:
    std::vector<CRoad> m_roads;
    int m_cursor = 0;
};
