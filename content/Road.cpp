/*
 * Cuts a list of tiles into straight roads and measures distances along them. Path feeds tiles to
 * the last road until that road reports a turn, then starts another from the same corner.
 * Distances count steps, not tiles, so the shared corner is not counted twice.
 */
#include "content/Road.h"

using Globaldef::DIRECTION;
using Globaldef::Point;

int CRoad::Add(int x, int y) {
    if (m_count == 0) {
        m_begin = {x, y};
        m_end = {x, y};
        m_count = 1;
        return ADD_ADDED;
    }
    DIRECTION step;
    if (x == m_end.x) {
        if (y == m_end.y + 1) {
            step = Globaldef::DIR_UP;
        } else if (y == m_end.y - 1) {
            step = Globaldef::DIR_DOWN;
        } else {
            return ADD_NOT_ADJACENT;
        }
    } else if (x == m_end.x + 1) {
        step = Globaldef::DIR_RIGHT;  // the row is not compared for sideways steps
    } else if (x == m_end.x - 1) {
        step = Globaldef::DIR_LEFT;
    } else {
        return ADD_NOT_ADJACENT;
    }
    // The second tile fixes the direction; from then on any other step, even straight back, is a
    // turn.
    if (m_count == 1) {
        m_direction = step;
    } else if (step != m_direction) {
        return ADD_TURN;
    }
    m_end = {x, y};
    ++m_count;
    return ADD_ADDED;
}

bool CRoad::GetBegPos(Point& p) const {
    if (m_count == 0) {
        return false;
    }
    p = m_begin;
    return true;
}

bool CRoad::GetEndPos(Point& p) const {
    if (m_count == 0) {
        return false;
    }
    p = m_end;
    return true;
}

int CRoad::IsIn(const Point& p) const {
    // The end tile is left out so that a corner is matched by the road that begins there. A
    // one-tile road matches nothing, as its begin and end coincide.
    switch (m_direction) {
        case Globaldef::DIR_LEFT:
            return p.y == m_begin.y && m_end.x < p.x && p.x <= m_begin.x ? p.x - m_end.x : 0;
        case Globaldef::DIR_RIGHT:
            return p.y == m_begin.y && m_begin.x <= p.x && p.x < m_end.x ? m_end.x - p.x : 0;
        case Globaldef::DIR_UP:
            return p.x == m_begin.x && m_begin.y <= p.y && p.y < m_end.y ? m_end.y - p.y : 0;
        case Globaldef::DIR_DOWN:
            return p.x == m_begin.x && m_end.y < p.y && p.y <= m_begin.y ? p.y - m_end.y : 0;
        default:
            return 0;
    }
}

void Path::LoadPath(std::span<const Point> tiles) {
    m_roads.assign(1, CRoad());
    for (const Point& tile : tiles) {
        if (m_roads.back().Add(tile.x, tile.y) == CRoad::ADD_TURN) {
            // The corner is copied out first, since emplace_back may move the roads in memory.
            // Tiles (0,0), (1,0), (2,0), (2,1) give a road of 2 steps and one of 1 step starting
            // at (2,0).
            Point corner;
            m_roads.back().GetEndPos(corner);
            CRoad& next = m_roads.emplace_back();
            next.Add(corner.x, corner.y);
            next.Add(tile.x, tile.y);
        }
    }
}

const CRoad* Path::FirstRoad() {
    m_cursor = 0;
    if (m_roads.empty()) {
        return nullptr;
    }
    m_cursor = 1;
    return &m_roads.front();
}

const CRoad* Path::NextRoad() {
    if (m_cursor >= static_cast<int>(m_roads.size())) {
        return nullptr;
    }
    return &m_roads[m_cursor++];
}

int Path::GetDistance() const {
    int total = 0;
    for (const CRoad& road : m_roads) {
        total += road.GetDistance();
    }
    return total;
}

int Path::GetDistance(const Point& p) const {
    int total = 0;
    bool found = false;
    for (const CRoad& road : m_roads) {
        if (found) {
            total += road.GetDistance();
        } else if (const int steps = road.IsIn(p); steps != 0) {
            // The first road containing p supplies its remaining steps, and later roads add their
            // full length. In the example above, (1,0) gives 1 + 1 = 2.
            total = steps;
            found = true;
        }
    }
    return total;
}
