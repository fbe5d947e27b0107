// The auras of the running battle: each assistant tower projects its level's bonus over a circle
// of the board, and whatever stands inside the circle gains the bonus. The table holds one aura
// per owner (the assistant tower); towers, the drag preview and hidden enemies ask it for the sum
// of the auras that cover a point, computed afresh at every use so that a new, upgraded or
// removed aura takes effect at once.
//
// The auras are kept in the order their owners first registered: the sum of bonuses is not
// commutative in every attribute (the first anti-stealth unit stays, ties of timed effects keep
// the left one), so an order by address would make the sum depend on the allocator.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "foundation/TouchHelper.h"

// One aura: a circle of the board and its bonus.
template <class T>
struct PropertyNode {
    int radius = 0;  // board pixels
    float x = 0.0f;  // centre, board pixels
    float y = 0.0f;
    T value;
};

template <class T>
class CPropertyTable {
public:
    // The one table of the process.
    static CPropertyTable& Instance() {
        static CPropertyTable table;
        return table;
    }

    // Stores the owner's aura, or overwrites it in place when the owner has one.
    void AddNode(const void* owner, const PropertyNode<T>& node) {
        if (PropertyNode<T>* found = Find(owner)) {
            *found = node;
        } else {
            m_nodes.emplace_back(owner, node);
        }
    }
    // Erases the owner's aura; nothing when it has none.
    void DelNode(const void* owner) {
        std::erase_if(m_nodes, [owner](const Entry& entry) { return entry.first == owner; });
    }
    void Clear() { m_nodes.clear(); }

    // The owner's aura, or null.
    const PropertyNode<T>* GetNode(const void* owner) const {
        return const_cast<CPropertyTable*>(this)->Find(owner);
    }
    std::size_t GetCount() const { return m_nodes.size(); }

    // The sum of the bonuses of every aura whose circle holds the board point (the rim
    // included); an empty bonus where none does.
    T GetSum(const engine::Point& point) const {
        T sum{};
        for (const Entry& entry : m_nodes) {
            const PropertyNode<T>& node = entry.second;
            if (TouchHelper::Distance(point, engine::Point(node.x, node.y)) <=
                static_cast<float>(node.radius)) {
                sum += node.value;
            }
        }
        return sum;
    }

private:
    using Entry = std::pair<const void*, PropertyNode<T>>;

    PropertyNode<T>* Find(const void* owner) {
        for (Entry& entry : m_nodes) {
            if (entry.first == owner) {
                return &entry.second;
            }
        }
        return nullptr;
    }

    std::vector<Entry> m_nodes;
};
