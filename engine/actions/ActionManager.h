// Runs the actions of every node, once per frame, in a fixed order: nodes in the order they
// got their first action, each node's actions in the order they were started.
//
// Re-entrancy: an action's step or stop may start or remove actions anywhere and remove or
// release nodes. The manager keeps the node alive while it runs the node's actions, and an
// action removed during a pass is released only after the pass; actions added during a pass
// are first stepped in the next pass. It does not own the nodes: a node drops its actions when
// it is destroyed.
#pragma once

#include <cstddef>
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
        std::vector<Action*> actions;  // retained; null where removed
        bool paused = false;
        bool dead = false;  // dropped from the index, waiting to leave `elements_`
    };

    Element* find(Node* target);
    const Element* find(Node* target) const;
    void dropAction(Element& element, std::size_t index);
    void retire(Element& element);
    void releaseLater(Action* action);
    void compact();

    // By value, for a pass that reads them in order; indices change only in compact().
    std::vector<Element> elements_;
    std::unordered_map<Node*, std::size_t> index_;
    std::vector<Action*> released_;  // removed during the pass, released after it
    unsigned pass_ = 0;
    bool updating_ = false;
    bool needsCompaction_ = false;
};

}  // namespace engine
