// Runs the actions of every node, once per frame, in a fixed order: nodes in the order they
// got their first action, each node's actions in the order they were started.
//
// Re-entrancy: an action's step or stop may start or remove actions anywhere and remove or
// release nodes. The manager keeps the node alive while it runs the node's actions, and an
// action removed during a pass is released only after the pass; actions added during a pass
// are first stepped in the next pass. It does not own the nodes: a node drops its actions when
// it is destroyed.
//
// Layout: the nodes' records sit in one array and their action lists side by side in another,
// in the order of the pass, so that a frame reads both front to back. Removed actions leave
// holes that are closed between passes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target and keeps it until it is done or removed. `paused` only
    // applies when the target has no actions yet.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, Node* target) const;
    std::size_t numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // One frame: steps every action of every target that is not paused; stops and drops the
    // ones that are done.
    void update(float dt);

private:
    struct Element {
        Node* target = nullptr;
        // The node's actions: m_slots[first, first + count), retained; null where removed. The
        // list may grow in place up to `capacity` slots.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        std::uint32_t capacity = 0;
        bool paused = false;
        bool dead = false;  // dropped from the index, waiting to leave `m_elements`
    };

    Element* find(Node* target);
    const Element* find(Node* target) const;
    std::span<Action*> actionsOf(const Element& element) {
        return {m_slots.data() + element.first, element.count};
    }
    std::span<Action* const> actionsOf(const Element& element) const {
        return {m_slots.data() + element.first, element.count};
    }
    void append(Element& element, Action* action);
    void dropAction(Element& element, std::size_t index);
    void retire(Element& element);
    void releaseLater(Action* action);
    void compact();

    // Indices into both arrays change only in compact().
    std::vector<Element> m_elements;
    std::vector<Action*> m_slots;
    std::vector<Action*> m_spareSlots;  // compact() builds the closed-up lists here
    std::unordered_map<Node*, std::size_t> m_index;
    std::vector<Action*> m_released;  // removed during the pass, released after it
    unsigned m_pass = 0;
    // Grows on every change to the records and the lists, so that a pass knows when a step
    // has changed them under it.
    unsigned m_changes = 0;
    bool m_updating = false;
    bool m_needsCompaction = false;
};

}  // namespace engine
