#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The pass asks for memory ahead of its use, in two stages: a node's action list first, then
// (once that has arrived) the node and its actions themselves.
constexpr std::size_t kListAhead = 8;
constexpr std::size_t kObjectsAhead = 4;

bool isLive(const Action* a) {
    return a != nullptr;
}

}  // namespace

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(Node* target) {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &elements_[it->second];
}

const ActionManager::Element* ActionManager::find(Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &elements_[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    Element* element = find(target);
    if (!element) {
        index_[target] = elements_.size();
        elements_.push_back({target, {}, paused, false});
        element = &elements_.back();
    }
    action->retain();
    action->addedInPass_ = updating_ ? pass_ : pass_ - 1;
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::releaseLater(Action* action) {
    if (updating_) {
        released_.push_back(action);
    } else {
        action->release();
    }
}

void ActionManager::dropAction(Element& element, std::size_t index) {
    Action* action = element.actions[index];
    element.actions[index] = nullptr;
    needsCompaction_ = true;
    if (std::none_of(element.actions.begin(), element.actions.end(), isLive)) {
        retire(element);
    }
    releaseLater(action);
}

void ActionManager::retire(Element& element) {
    if (!element.dead) {
        element.dead = true;
        index_.erase(element.target);
        needsCompaction_ = true;
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    Element* element = find(action->getTarget());
    if (!element || std::find(element->actions.begin(), element->actions.end(), action) ==
                        element->actions.end()) {
        // A stopped action has forgotten its target: search every node.
        element = nullptr;
        for (Element& e : elements_) {
            if (!e.dead &&
                std::find(e.actions.begin(), e.actions.end(), action) != e.actions.end()) {
                element = &e;
                break;
            }
        }
    }
    if (element) {
        auto it = std::find(element->actions.begin(), element->actions.end(), action);
        dropAction(*element, std::size_t(it - element->actions.begin()));
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) {
        return;
    }
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            dropAction(*element, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) {
        return;
    }
    // The slots stay (null) for a pass that may be looking at them.
    std::vector<Action*> actions(element->actions.size(), nullptr);
    actions.swap(element->actions);
    retire(*element);
    for (Action* action : actions) {
        if (action) {
            releaseLater(action);
        }
    }
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (const Element& e : elements_) {
        if (!e.dead) {
            targets.push_back(e.target);
        }
    }
    for (Node* target : targets) {
        removeAllActionsFromTarget(target);
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    if (const Element* element = find(target)) {
        for (Action* action : element->actions) {
            if (action && action->getTag() == tag) {
                return action;
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    const Element* element = find(target);
    return element ? std::size_t(
                         std::count_if(element->actions.begin(), element->actions.end(), isLive))
                   : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) {
        element->paused = false;
    }
}

void ActionManager::update(float dt) {
    if (needsCompaction_) {
        compact();
    }
    updating_ = true;
    ++pass_;
    const std::size_t count = elements_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kListAhead < count) {
            __builtin_prefetch(elements_[i + kListAhead].actions.data());
        }
        if (i + kObjectsAhead < count) {
            const Element& ahead = elements_[i + kObjectsAhead];
            __builtin_prefetch(ahead.target);
            for (Action* a : ahead.actions) {
                __builtin_prefetch(a);
            }
        }
        if (elements_[i].dead || elements_[i].paused) {
            continue;
        }
        RefPtr<Node> keepTarget(elements_[i].target);
        // Callbacks may add nodes and so move `elements_`: look the element up again after
        // every call.
        for (std::size_t j = 0; j < elements_[i].actions.size() && !elements_[i].dead; ++j) {
            Action* action = elements_[i].actions[j];
            if (!action || action->addedInPass_ == pass_) {
                continue;
            }
            action->step(dt);
            if (elements_[i].actions[j] != action || !action->isDone()) {
                continue;
            }
            action->stop();
            // The stop may have removed it, or all of the node's actions, already.
            Element& element = elements_[i];
            if (j < element.actions.size() && element.actions[j] == action) {
                dropAction(element, j);
            }
        }
    }
    updating_ = false;
    std::vector<Action*> released;
    released.swap(released_);
    for (Action* action : released) {
        action->release();
    }
    if (needsCompaction_) {
        compact();
    }
}

void ActionManager::compact() {
    needsCompaction_ = false;
    std::erase_if(elements_, [](const Element& e) { return e.dead; });
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        std::erase(elements_[i].actions, nullptr);
        index_[elements_[i].target] = i;
    }
}

}  // namespace engine
