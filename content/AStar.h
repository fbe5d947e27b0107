// Grid A* search over board tiles. The caller supplies the passability test; the search picks
// its nodes in a fixed order (neighbours left, right, down, up, then the diagonals; among equal
// costs the node opened first; the goal as soon as it is offered; a cost lowered only when the
// new one is strictly smaller), so the same map always gives the same path.
//
// What keeps it fast: the open nodes sit in a binary heap; the node array is kept between
// searches, and a node marked by an older search reads as untouched, so a search costs only the
// nodes it reaches; a frame of wall nodes around the grid spares the bounds checks; a tile that
// fails the test is not tested again in the same search.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "content/Globaldef.h"

class CAStar {
public:
    enum DIRECTION_TYPE {
        DIRECTION_EIGHT = 0,  // eight neighbours, a diagonal step costs 14
        DIRECTION_FOUR = 1,   // four neighbours, a step costs 10
    };

    // Larger grids are refused (searches on them find nothing), which keeps every cost and
    // opening count in 32 bits.
    static constexpr int kMaxSide = 4096;

    explicit CAStar(DIRECTION_TYPE type = DIRECTION_FOUR);

    // Sizes the grid; a side below 1 or above kMaxSide gives an empty grid. The node array is
    // kept when the size does not change.
    void SetSize(int width, int height);
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // Finds a path from `from` to `to`; on success `out` holds its tiles in walking order, both
    // ends included, and on failure `out` is left as it was. `test(unsigned x, unsigned y)`
    // tells whether a tile may be entered and must answer the same for a tile throughout one
    // search. The start tile is never tested; the goal must pass. A search from a tile to
    // itself finds nothing.
    template <class Test>
    bool FindPath(const Globaldef::Point& from, const Globaldef::Point& to, Test test,
                  std::vector<Globaldef::Point>& out);

private:
    // A node's mark is 4 x the stamp of the search that last reached it plus its state. Stamps
    // only grow, so every mark of an older search is below the current base (untouched), and
    // the frame's mark is above every state.
    enum : std::uint32_t { MARK_OPEN = 1, MARK_CLOSED = 2, MARK_BLOCKED = 3 };
    static constexpr std::uint32_t kFrameMark = 0xffffffffu;

    struct Node {
        std::uint32_t mark = 0;
        int g = 0;        // cost from the start
        int parent = -1;  // index of the node it was reached from; -1 for the start
        int order = 0;    // opening order, while open
        std::int16_t x = 0;
        std::int16_t y = 0;
    };

    int Index(int x, int y) const { return (x + 1) + (y + 1) * m_stride; }
    bool Inside(const Globaldef::Point& p) const {
        return static_cast<unsigned>(p.x) < static_cast<unsigned>(m_width) &&
               static_cast<unsigned>(p.y) < static_cast<unsigned>(m_height);
    }
    void BeginSearch(const Globaldef::Point& goal);
    // The search loop over `kSteps` neighbours; true when the goal was reached.
    template <int kSteps, class Test>
    bool Search(const Globaldef::Point& from, Test& test);
    // The heap key of a node of tile (x, y) at cost g.
    std::uint64_t Key(int g, int x, int y, int order) const;
    void Open(Node& node, int index, int x, int y, int g, int parent);
    void Lower(Node& node, int x, int y, int g, int parent);
    int PopOpen();
    // Moves the hole at `slot` up or down to where `key` belongs and stores the key there.
    void SiftUp(int slot, std::uint64_t key);
    void SiftDown(int slot, std::uint64_t key);
    void TracePath(std::vector<Globaldef::Point>& out) const;

    DIRECTION_TYPE m_type;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;           // width of the framed array
    std::vector<Node> m_nodes;  // tile (x, y) at Index(x, y), with a frame of one node
    // The open nodes as a binary heap of keys: g + h in the high half, the opening order in
    // the low half, so the smallest key is the node that a front-to-back scan of the open
    // nodes in opening order, replacing its pick only on a strictly smaller cost, would take.
    // Each node opens at most once per search, so the arrays are sized for all of them.
    std::vector<std::uint64_t> m_open;
    int m_openCount = 0;
    std::vector<int> m_openedNode;  // by opening order: the node index
    std::vector<int> m_openedSlot;  // by opening order: its place in m_open
    int m_opened = 0;
    std::uint32_t m_base = 0;  // 4 x the current stamp
    int m_goal = 0;
    int m_goalX = 0;
    int m_goalY = 0;
};

template <class Test>
bool CAStar::FindPath(const Globaldef::Point& from, const Globaldef::Point& to, Test test,
                      std::vector<Globaldef::Point>& out) {
    if (!Inside(from) || !Inside(to)) {
        return false;
    }
    BeginSearch(to);
    const bool found = m_type == DIRECTION_FOUR ? Search<4>(from, test) : Search<8>(from, test);
    if (found) {
        TracePath(out);
    }
    return found;
}

template <int kSteps, class Test>
bool CAStar::Search(const Globaldef::Point& from, Test& test) {
    static constexpr int kCosts[8] = {10, 10, 10, 10, 14, 14, 14, 14};
    static constexpr int kDx[8] = {-1, 1, 0, 0, -1, -1, 1, 1};
    static constexpr int kDy[8] = {0, 0, -1, 1, -1, 1, -1, 1};
    const std::uint32_t base = m_base;
    const int goal = m_goal;
    int offsets[kSteps];
    for (int i = 0; i < kSteps; ++i) {
        offsets[i] = kDx[i] + kDy[i] * m_stride;
    }

    int current = Index(from.x, from.y);
    m_nodes[current].g = 0;
    m_nodes[current].parent = -1;
    m_nodes[current].mark = base + MARK_CLOSED;
    for (;;) {
        const int x = m_nodes[current].x;
        const int y = m_nodes[current].y;
        const int currentG = m_nodes[current].g;
        for (int i = 0; i < kSteps; ++i) {
            const int index = current + offsets[i];
            Node& node = m_nodes[index];
            if (node.mark >= base + MARK_CLOSED) {
                continue;  // closed, failed the test in this search, or the frame
            }
            const bool open = node.mark == base + MARK_OPEN;
            // An open node passed the test when it was opened.
            if (!open &&
                !test(static_cast<unsigned>(x + kDx[i]), static_cast<unsigned>(y + kDy[i]))) {
                node.mark = base + MARK_BLOCKED;
                continue;
            }
            const int g = currentG + kCosts[i];
            if (index == goal) {
                node.g = g;
                node.parent = current;
                node.mark = base + MARK_CLOSED;
                return true;
            }
            if (!open) {
                Open(node, index, x + kDx[i], y + kDy[i], g, current);
            } else if (g < node.g) {
                Lower(node, x + kDx[i], y + kDy[i], g, current);
            }
        }
        if (m_openCount == 0) {
            return false;
        }
        current = PopOpen();
    }
}

inline std::uint64_t CAStar::Key(int g, int x, int y, int order) const {
    const int f = g + 10 * (std::abs(x - m_goalX) + std::abs(y - m_goalY));
    return (static_cast<std::uint64_t>(f) << 32) | static_cast<std::uint32_t>(order);
}

inline void CAStar::Open(Node& node, int index, int x, int y, int g, int parent) {
    const int order = m_opened++;
    node.mark = m_base + MARK_OPEN;
    node.g = g;
    node.parent = parent;
    node.order = order;
    m_openedNode[order] = index;
    SiftUp(m_openCount++, Key(g, x, y, order));
}

inline void CAStar::Lower(Node& node, int x, int y, int g, int parent) {
    node.g = g;
    node.parent = parent;
    // The node keeps its opening order; only its cost falls.
    SiftUp(m_openedSlot[node.order], Key(g, x, y, node.order));
}

inline int CAStar::PopOpen() {
    const int index = m_openedNode[static_cast<std::uint32_t>(m_open[0])];
    if (--m_openCount > 0) {
        SiftDown(0, m_open[m_openCount]);
    }
    m_nodes[index].mark = m_base + MARK_CLOSED;
    return index;
}

inline void CAStar::SiftUp(int slot, std::uint64_t key) {
    while (slot > 0) {
        const int parent = (slot - 1) / 2;
        const std::uint64_t above = m_open[parent];
        if (above <= key) {
            break;
        }
        m_open[slot] = above;
        m_openedSlot[static_cast<std::uint32_t>(above)] = slot;
        slot = parent;
    }
    m_open[slot] = key;
    m_openedSlot[static_cast<std::uint32_t>(key)] = slot;
}
