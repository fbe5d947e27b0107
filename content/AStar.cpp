/*
 * Prepares the tile grid, starts each search and turns a finished one into a list of tiles, around
 * a search loop that is a template in the header. SetSize comes first, since an empty grid
 * contains no start or goal; FindPath then runs BeginSearch, the loop and, on success, TracePath.
 * The stages share the framed tile array: marks tell what this search has touched, and step
 * records lead back from the goal.
 */
#include "content/AStar.h"

#include <cstdlib>

CAStar::CAStar(DIRECTION_TYPE type) : m_type(type) {}

void CAStar::SetSize(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        width = 0;
        height = 0;
    }
    if (width == m_width && height == m_height && !m_tiles.empty()) {
        return;
    }
    m_width = width;
    m_height = height;
    m_stride = width + 2;
    // A 3 x 2 grid gets a stride of 5 and 20 tiles, with tile (0, 0) at index 6.
    const std::size_t framed =
        static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(height + 2);
    m_tiles.assign(framed, Tile{kFrameMark, 0, 0, kNoStep, 0, 0});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Tile& tile = m_tiles[Index(x, y)];
            tile.mark = 0;
            tile.x = static_cast<std::int16_t>(x);
            tile.y = static_cast<std::int16_t>(y);
        }
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    m_heap.assign(count, 0);
    m_openedTile.assign(count, nullptr);
    m_openedSlot.assign(count, 0);
    m_hx.assign(static_cast<std::size_t>(width), 0);
    m_hy.assign(static_cast<std::size_t>(height), 0);
    m_base = 0;
}

void CAStar::BeginSearch(const Globaldef::Point& goal) {
    // The largest base used is 0xfffffff8, whose goal mark 0xfffffffb still lies below the
    // frame's.
    if (m_base >= kFrameMark - 8) {
        // The stamps are spent: forget every old search, so that no old mark reads as touched.
        for (Tile& tile : m_tiles) {
            if (tile.mark != kFrameMark) {
                tile.mark = 0;
            }
        }
        m_base = 0;
    }
    // The base is thus at least 4 in a search, so a mark of 0 reads as untouched.
    m_base += 4;
    m_goal = Index(goal.x, goal.y);
    m_tiles[m_goal].mark = m_base + MARK_GOAL;
    // h = 10 x (|x - goal x| + |y - goal y|), split by column and row.
    for (int x = 0; x < m_width; ++x) {
        m_hx[x] = 10 * std::abs(x - goal.x);
    }
    for (int y = 0; y < m_height; ++y) {
        m_hy[y] = 10 * std::abs(y - goal.y);
    }
}

void CAStar::TracePath(std::vector<Globaldef::Point>& out) const {
    // Back from the goal run by run: first to count the tiles, then to fill them in from the
    // end.
    const auto back = [this](const Tile* tile) {
        // Three steps right are stored as 3 << 4 | 1 = 49, which unpacks to direction 1 and run 3,
        // a jump of three tiles.
        const int direction = tile->step & 15;
        return tile - (tile->step >> 4) * (kDx[direction] + kDy[direction] * m_stride);
    };
    const Tile* const goal = &m_tiles[m_goal];
    std::size_t count = 1;
    for (const Tile* tile = goal; tile->step != kNoStep; tile = back(tile)) {
        count += tile->step >> 4;
    }
    out.resize(count);
    Globaldef::Point* place = out.data() + count;
    *--place = {goal->x, goal->y};
    for (const Tile* tile = goal; tile->step != kNoStep; tile = back(tile)) {
        const int direction = tile->step & 15;
        // Each tile is worked out from the one after it, so the goal must be written first.
        for (int k = tile->step >> 4; k > 0; --k, --place) {
            place[-1] = {place->x - kDx[direction], place->y - kDy[direction]};
        }
    }
}
