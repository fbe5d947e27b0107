// The road finder written the plain way, as the yardstick for CAStar: node array made and
// freed by every search, open and closed lists as linked lists, the open list scanned from
// front to back for each choice. The differential tests and the benchmark compare CAStar with
// it; it is not used by the game.
#pragma once

#include <cstdlib>
#include <iterator>
#include <list>
#include <memory>

#include "content/Globaldef.h"

namespace reference {

// A* over a caller-supplied grid of nodes, each cell chosen by the lowest g + h. The lists hold
// pointers into that array, so the array must outlive the finder. Steps cost 10 straight and 14
// diagonal, while h counts 10 per row and column left, so in eight directions h can exceed the
// true cost and the path found need not be the cheapest.
class RoadFinder {
public:
    enum DIRECTION_TYPE { DIRECTION_EIGHT = 0, DIRECTION_FOUR = 1 };
    enum RESULT { RESULT_FOUND = 0, RESULT_CONTINUE = 1 };

    struct Node {
        int x, y;
        int g, h;
        Node* parent;
        int state;  // 0 untouched, 1 open, 2 closed
    };

    RoadFinder(DIRECTION_TYPE type, int width, int height, Node* nodes)
        : m_type(type), m_width(width), m_height(height), m_nodes(nodes) {}

    // One whole search as the map runs it: a fresh node array for this search alone.
    template <class Test>
    static bool Search(DIRECTION_TYPE type, int width, int height, const Globaldef::Point& from,
                       const Globaldef::Point& to, Test test, std::list<Globaldef::Point>& out) {
        // The trailing () zeroes the nodes, and widening width first keeps the product out of int
        // arithmetic. The array is declared before the finder that borrows it, so it is freed
        // after it.
        std::unique_ptr<Node[]> nodes(new Node[static_cast<std::size_t>(width) * height]());
        RoadFinder finder(type, width, height, nodes.get());
        return finder.FindPath(from, to, test, out);
    }

    // Leaves out untouched unless a path is found. The start cell is never put to test, but the
    // goal is, so a blocked goal costs a search of every reachable cell before false comes back.
    template <class Test>
    bool FindPath(const Globaldef::Point& from, const Globaldef::Point& to, Test test,
                  std::list<Globaldef::Point>& out) {
        Reset(to);
        Node* start = GetNode(from.x, from.y);
        Node* goal = GetNode(to.x, to.y);
        if (start == nullptr || goal == nullptr) {
            return false;
        }
        if (!FindPath(start, goal, m_type, test)) {
            return false;
        }
        // Parents lead from the goal back to the start, whose parent stays null from Reset, so
        // pushing at the front gives the path in walking order with both ends included.
        out.clear();
        for (Node* n = goal; n != nullptr; n = n->parent) {
            out.push_front({n->x, n->y});
        }
        return true;
    }

    // Closes one cell per round, starting with start, which therefore can't be reopened or given a
    // parent. When start and goal are the same cell, the goal is already closed and the search
    // ends false.
    template <class Test>
    bool FindPath(Node* start, Node* goal, DIRECTION_TYPE type, Test& test) {
        Node* current = start;
        for (;;) {
            current->state = 2;
            m_closed.push_back(current);
            if (GetNeighbor(current, goal, type, test) == RESULT_FOUND) {
                return true;
            }
            if (m_open.empty()) {
                return false;
            }
            auto best = m_open.begin();
            for (auto it = std::next(best); it != m_open.end(); ++it) {
                // The strict comparison keeps the earliest entry on a tie, so the order in which
                // neighbours were pushed decides between equal sums.
                if ((*it)->g + (*it)->h < (*best)->g + (*best)->h) {
                    best = it;
                }
            }
            current = *best;
            m_open.erase(best);
        }
    }

    // Tries left, right, up, down, then the diagonals, and stops at the first call that reaches
    // the goal. This order settles ties, so changing it can change the path. A diagonal step
    // doesn't look at the two cells beside it.
    template <class Test>
    RESULT GetNeighbor(Node* current, Node* goal, DIRECTION_TYPE type, Test& test) {
        const int x = current->x;
        const int y = current->y;
        if (AddANeighbor(current, goal, GetNode(x - 1, y), 10, test) ||
            AddANeighbor(current, goal, GetNode(x + 1, y), 10, test) ||
            AddANeighbor(current, goal, GetNode(x, y - 1), 10, test) ||
            AddANeighbor(current, goal, GetNode(x, y + 1), 10, test)) {
            return RESULT_FOUND;
        }
        if (type == DIRECTION_EIGHT &&
            (AddANeighbor(current, goal, GetNode(x - 1, y - 1), 14, test) ||
             AddANeighbor(current, goal, GetNode(x - 1, y + 1), 14, test) ||
             AddANeighbor(current, goal, GetNode(x + 1, y - 1), 14, test) ||
             AddANeighbor(current, goal, GetNode(x + 1, y + 1), 14, test))) {
            return RESULT_FOUND;
        }
        return RESULT_CONTINUE;
    }

    template <class Test>
    bool AddANeighbor(Node* current, Node* goal, Node* neighbour, int cost, Test& test) {
        if (neighbour == nullptr || neighbour->state == 2) {
            return false;
        }
        if (!test(static_cast<unsigned>(neighbour->x), static_cast<unsigned>(neighbour->y))) {
            return false;
        }
        // The goal is accepted as soon as a neighbour touches it, without waiting to be the best
        // open cell.
        if (neighbour == goal) {
            neighbour->parent = current;
            neighbour->g = current->g + cost;
            neighbour->state = 2;
            m_closed.push_back(neighbour);
            return true;
        }
        if (neighbour->state == 1) {
            // A cheaper way in rewrites the open cell where it stands in the list. With g 28 from
            // two diagonals, arriving from a cell with g 10 by a straight step gives 20 and
            // replaces it.
            if (current->g + cost < neighbour->g) {
                neighbour->g = current->g + cost;
                neighbour->parent = current;
            }
            return false;
        }
        neighbour->parent = current;
        neighbour->g = current->g + cost;
        neighbour->state = 1;
        m_open.push_back(neighbour);
        return false;
    }

    // Index i is x + y * width, the same mapping GetNode uses: with width 5, i = 13 is cell (3,
    // 2), and for a goal at (1, 1) its h is 10 * (2 + 1) = 30.
    void Reset(const Globaldef::Point& goal) {
        for (int i = 0; i < m_width * m_height; ++i) {
            Node& n = m_nodes[i];
            n.x = i % m_width;
            n.y = i / m_width;
            n.g = 0;
            n.parent = nullptr;
            n.state = 0;
            n.h = 10 * (std::abs(n.x - goal.x) + std::abs(n.y - goal.y));
        }
        m_open.clear();
        m_closed.clear();
    }

    Node* GetNode(int x, int y) {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
            return nullptr;
        }
        return &m_nodes[x + y * m_width];
    }

private:
    std::list<Node*> m_open;
    std::list<Node*> m_closed;
    DIRECTION_TYPE m_type;
    int m_width;
    int m_height;
    Node* m_nodes;
};

}  // namespace reference
