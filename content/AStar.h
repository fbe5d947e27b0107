// Grid A* search over board tiles. The caller supplies the passability test; the search picks
// its nodes in a fixed order (neighbours left, right, down, up, then the diagonals; among equal
// costs the node opened first; the goal as soon as it is offered; a cost lowered only when the
// new one is strictly smaller), so the same map always gives the same path.
//
// What keeps it fast:
// - The tile arrays are kept between searches, and a tile marked by an older search reads as
//   untouched, so a search costs only the tiles it reaches. A frame of wall tiles around the
//   grid spares the bounds checks. A tile that fails the test is not tested again.
// - The goal is tested once, before the search: a goal that fails can never be taken, so the
//   search ends at once; one that passes is marked so that its offer is found by the same
//   check that skips closed tiles.
// - The open nodes sit in a binary heap keyed by (g + h, opening order), so the smallest key is
//   the node a front-to-back scan of the open nodes would pick. The node to close next is
//   often one just opened (along a corridor, always): it goes straight to the next step when
//   its key beats the heap's top, without passing through the heap.
// - The loop makes no calls and keeps what it reads in locals, so that the compiler keeps them
//   in registers.
// - Every tile records its last step (direction and the length of the straight run of such
//   steps that ends there), so tracing the path back jumps a whole run at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/Globaldef.h"

class CAStar {
public:
    enum DIRECTION_TYPE {
        DIRECTION_EIGHT = 0,  // eight neighbours, a diagonal step costs 14
        DIRECTION_FOUR = 1,   // four neighbours, a step costs 10
    };

    // Larger grids are refused (searches on them find nothing), which keeps every cost and
    // opening count in 32 bits and every straight run in a step record.
    static constexpr int kMaxSide = 4096;

    explicit CAStar(DIRECTION_TYPE type = DIRECTION_FOUR);

    // Sizes the grid; a side below 1 or above kMaxSide gives an empty grid. The tile arrays are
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
    // A tile's mark is 4 x the stamp of the search that last reached it plus its state. Stamps
    // only grow, so every mark of an older search is below the current base (untouched), and
    // the frame's mark is above every state.
    enum : std::uint32_t { MARK_OPEN = 0, MARK_CLOSED = 1, MARK_BLOCKED = 2, MARK_GOAL = 3 };
    static constexpr std::uint32_t kFrameMark = 0xffffffffu;

    // Neighbour steps in the order they are offered; the first four are the side steps.
    static constexpr int kDx[8] = {-1, 1, 0, 0, -1, -1, 1, 1};
    static constexpr int kDy[8] = {0, 0, -1, 1, -1, 1, -1, 1};
    static constexpr int kCosts[8] = {10, 10, 10, 10, 14, 14, 14, 14};

    // A tile's last step: run << 4 | direction, the direction an index into the step tables
    // and the run the number of such steps in a row that end at the tile. The start has no
    // step.
    using Step = std::uint16_t;
    static constexpr Step kNoStep = 15;
    static Step Extend(Step last, int direction) {
        return (last & 15) == direction ? static_cast<Step>(last + 16)
                                        : static_cast<Step>(16 | direction);
    }

    // What the search knows of a tile; valid while its mark is of the current search.
    struct Tile {
        std::uint32_t mark;
        int g;                // cost from the start
        std::uint32_t order;  // opening order
        Step step;            // last step
        std::int16_t x;       // the tile's place, fixed
        std::int16_t y;
    };

    // The keys of the open nodes as a binary heap: g + h in the high half, the opening order
    // in the low half, so that the smallest is the node a front-to-back scan of the open nodes
    // in opening order, replacing its pick only on a strictly smaller cost, would take. Each
    // node's place is kept by opening order, so that a lowered cost can move its key up.
    class OpenHeap {
    public:
        OpenHeap(std::uint64_t* keys, std::uint32_t* slots) : m_keys(keys), m_slots(slots) {}
        bool Empty() const { return m_size == 0; }
        std::uint64_t Top() const { return m_keys[0]; }
        void Push(std::uint64_t key) { SiftUp(m_size++, key); }
        // A key of a node in the heap with a smaller cost.
        void Lower(std::uint64_t key) { SiftUp(m_slots[static_cast<std::uint32_t>(key)], key); }
        // Takes the top away and puts `key` in, or takes the top away when `key` is kNoKey.
        std::uint64_t ReplaceTop(std::uint64_t key);

    private:
        void SiftUp(std::uint32_t slot, std::uint64_t key);
        void Place(std::uint32_t slot, std::uint64_t key) {
            m_keys[slot] = key;
            m_slots[static_cast<std::uint32_t>(key)] = slot;
        }

        std::uint64_t* m_keys;
        std::uint32_t* m_slots;
        std::uint32_t m_size = 0;
    };

    static constexpr std::uint64_t kNoKey = ~std::uint64_t{0};
    static std::uint64_t Key(int f, std::uint32_t order) {
        return static_cast<std::uint64_t>(f) << 32 | order;
    }

    std::ptrdiff_t Index(int x, int y) const {
        return (x + 1) + static_cast<std::ptrdiff_t>(y + 1) * m_stride;
    }
    bool Inside(const Globaldef::Point& p) const {
        return static_cast<unsigned>(p.x) < static_cast<unsigned>(m_width) &&
               static_cast<unsigned>(p.y) < static_cast<unsigned>(m_height);
    }
    void BeginSearch(const Globaldef::Point& goal);
    // The search loop over `kSteps` neighbours; true when the goal was reached.
    template <int kSteps, class Test>
    bool Search(const Globaldef::Point& from, Test& test);
    void TracePath(std::vector<Globaldef::Point>& out) const;

    DIRECTION_TYPE m_type;
    int m_width = 0;
    int m_height = 0;
    std::ptrdiff_t m_stride = 0;  // width of the framed arrays
    // Tile (x, y) at Index(x, y), with a frame of one tile.
    std::vector<Tile> m_tiles;
    // By opening order (each node opens at most once in a search): the heap of keys, the
    // node's tile and its place in the heap.
    std::vector<std::uint64_t> m_heap;
    std::vector<Tile*> m_openedTile;
    std::vector<std::uint32_t> m_openedSlot;
    std::vector<int> m_hx;     // by column: the column's share of h
    std::vector<int> m_hy;     // by row: the row's share
    std::uint32_t m_base = 0;  // 4 x the current stamp
    std::ptrdiff_t m_goal = 0;
};

template <class Test>
bool CAStar::FindPath(const Globaldef::Point& from, const Globaldef::Point& to, Test test,
                      std::vector<Globaldef::Point>& out) {
    if (!Inside(from) || !Inside(to) || from == to ||
        !test(static_cast<unsigned>(to.x), static_cast<unsigned>(to.y))) {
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
    const std::uint32_t open = m_base + MARK_OPEN;
    const std::uint32_t closed = m_base + MARK_CLOSED;
    const std::uint32_t blocked = m_base + MARK_BLOCKED;
    const std::uint32_t goal = m_base + MARK_GOAL;
    const std::ptrdiff_t stride = m_stride;
    const int* const hx = m_hx.data();
    const int* const hy = m_hy.data();
    Tile* const tiles = m_tiles.data();
    Tile** const openedTile = m_openedTile.data();
    OpenHeap heap(m_heap.data(), m_openedSlot.data());
    std::uint32_t opened = 0;

    Tile* current = &tiles[Index(from.x, from.y)];
    current->g = 0;
    current->step = kNoStep;
    current->mark = closed;
    for (;;) {
        const int x = current->x;
        const int y = current->y;
        const int g = current->g;
        const Step step = current->step;
        // The smallest key of the nodes opened now: that node skips the heap when it is the
        // one to close next.
        std::uint64_t best = kNoKey;
#pragma GCC unroll 8
        for (int i = 0; i < kSteps; ++i) {
            Tile& tile = current[kDx[i] + kDy[i] * stride];
            const std::uint32_t mark = tile.mark;
            if (mark >= closed) {
                // Closed, failed the test in this search, the frame, or the goal.
                if (mark == goal) {
                    tile.g = g + kCosts[i];
                    tile.step = Extend(step, i);
                    tile.mark = closed;
                    return true;
                }
                continue;
            }
            const int cost = g + kCosts[i];
            if (mark == open) {
                if (cost < tile.g) {
                    tile.g = cost;
                    tile.step = Extend(step, i);
                    heap.Lower(Key(cost + hx[x + kDx[i]] + hy[y + kDy[i]], tile.order));
                }
                continue;
            }
            // An open node passed the test when it was opened.
            if (!test(static_cast<unsigned>(x + kDx[i]), static_cast<unsigned>(y + kDy[i]))) {
                tile.mark = blocked;
                continue;
            }
            tile.mark = open;
            tile.g = cost;
            tile.order = opened;
            tile.step = Extend(step, i);
            openedTile[opened] = &tile;
            const std::uint64_t key = Key(cost + hx[x + kDx[i]] + hy[y + kDy[i]], opened++);
            if (key < best) {
                if (best != kNoKey) {
                    heap.Push(best);
                }
                best = key;
            } else {
                heap.Push(key);
            }
        }
        if (!heap.Empty() && heap.Top() < best) {
            best = heap.ReplaceTop(best);
        } else if (best == kNoKey) {
            return false;
        }
        // The key's low half is the opening order, which finds the tile.
        current = openedTile[static_cast<std::uint32_t>(best)];
        current->mark = closed;
    }
}

inline void CAStar::OpenHeap::SiftUp(std::uint32_t slot, std::uint64_t key) {
    while (slot > 0) {
        const std::uint32_t parent = (slot - 1) / 2;
        if (m_keys[parent] <= key) {
            break;
        }
        Place(slot, m_keys[parent]);
        slot = parent;
    }
    Place(slot, key);
}

inline std::uint64_t CAStar::OpenHeap::ReplaceTop(std::uint64_t key) {
    const std::uint64_t top = m_keys[0];
    if (key == kNoKey) {
        key = m_keys[--m_size];
        if (m_size == 0) {
            return top;
        }
    }
    std::uint32_t slot = 0;
    for (;;) {
        std::uint32_t child = 2 * slot + 1;
        if (child >= m_size) {
            break;
        }
        if (child + 1 < m_size && m_keys[child + 1] < m_keys[child]) {
            ++child;
        }
        if (key <= m_keys[child]) {
            break;
        }
        Place(slot, m_keys[child]);
        slot = child;
    }
    Place(slot, key);
    return top;
}
