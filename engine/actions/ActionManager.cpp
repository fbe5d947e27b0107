#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    Element* element = find(target);
    if (!element) {
        elements_.push_back(std::make_unique<Element>());
        element = elements_.back().get();
        element->target = target;
        element->paused = paused;
        index_[target] = element;
    }
    action->retain();
    action->addedInPass_ = updating_ ? pass_ : pass_ - 1;
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::dropAction(Element& element, std::size_t index) {
    Action* action = element.actions[index];
    if (updating_) {
        element.actions[index] = nullptr;
        needsCompaction_ = true;
    } else {
        element.actions.erase(element.actions.begin() + std::ptrdiff_t(index));
    }
    action->release();
    const bool empty = std::none_of(element.actions.begin(), element.actions.end(),
                                    [](Action* a) { return a != nullptr; });
    if (empty) {
        retire(element);
    }
}

void ActionManager::retire(Element& element) {
    if (element.dead) {
        return;
    }
    element.dead = true;
    index_.erase(element.target);
    needsCompaction_ = true;
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    Element* element = find(action->getTarget());
    if (!element) {
        // A stopped action has forgotten its target: search every node.
        for (auto& e : elements_) {
            if (!e->dead &&
                std::find(e->actions.begin(), e->actions.end(), action) != e->actions.end()) {
                element = e.get();
                break;
            }
        }
    }
    if (!element) {
        return;
    }
    auto it = std::find(element->actions.begin(), element->actions.end(), action);
    if (it != element->actions.end()) {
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
    std::vector<Action*> actions;
    actions.swap(element->actions);
    if (updating_) {
        // Keep the slots the running pass may be looking at.
        element->actions.assign(actions.size(), nullptr);
        needsCompaction_ = true;
    }
    retire(*element);
    for (Action* action : actions) {
        if (action) {
            action->release();
        }
    }
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (auto& e : elements_) {
        if (!e->dead) {
            targets.push_back(e->target);
        }
    }
    for (Node* target : targets) {
        removeAllActionsFromTarget(target);
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    if (Element* element = find(target)) {
        for (Action* action : element->actions) {
            if (action && action->getTag() == tag) {
                return action;
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    Element* element = find(target);
    if (!element) {
        return 0;
    }
    return std::size_t(std::count_if(element->actions.begin(), element->actions.end(),
                                     [](Action* a) { return a != nullptr; }));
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
        Element* element = elements_[i].get();
        if (element->dead || element->paused) {
            continue;
        }
        RefPtr<Node> keepTarget(element->target);
        for (std::size_t j = 0; j < element->actions.size() && !element->dead; ++j) {
            Action* action = element->actions[j];
            if (!action || action->addedInPass_ == pass_) {
                continue;
            }
            RefPtr<Action> keepAction(action);
            action->step(dt);
            if (element->actions[j] != action || !action->isDone()) {
                continue;
            }
            action->stop();
            // The stop may have removed it, or all of the node's actions, already.
            if (j < element->actions.size() && element->actions[j] == action) {
                dropAction(*element, j);
            }
        }
    }
    updating_ = false;
    if (needsCompaction_) {
        compact();
    }
}

void ActionManager::compact() {
    needsCompaction_ = false;
    for (auto& e : elements_) {
        std::erase(e->actions, nullptr);
    }
    std::erase_if(elements_, [](const std::unique_ptr<Element>& e) { return e->dead; });
}

}  // namespace engine
