/*
 * Keeps the running actions of all nodes in one flat array and steps them once per update(). A
 * record in m_elements names a node and its range in m_slots, and m_index leads from the node to
 * the record. While a pass runs, records keep their positions: removal only empties slots and
 * marks records dead, releases wait in m_released, and compact() closes the gaps outside the loop.
 * Adding, removing and compacting raise m_changes, which tells the pass that its cached pointers
 * may be stale.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <iterator>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The pass asks for the node and its actions this many records ahead of their use (the records
// and the lists themselves are read in order, which the processor foresees on its own).
constexpr std::size_t kObjectsAhead = 4;

bool isLive(const Action* a) {
    return a != nullptr;
}

}  // namespace

// Gives back the references still held, without calling stop() on the actions.
ActionManager::~ActionManager() {
    removeAllActions();
}

// The pointer holds only until m_elements grows or is compacted. Dead records are not found, since
// retire() takes them out of the index.
ActionManager::Element* ActionManager::find(Node* target) {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : &m_elements[it->second];
}

const ActionManager::Element* ActionManager::find(Node* target) const {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : &m_elements[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    Element* element = find(target);
    if (!element) {
        // The size before push_back is the new record's position. The record starts with no
        // capacity at the end of m_slots, so append() can grow it in place.
        m_index[target] = m_elements.size();
        m_elements.push_back({target, static_cast<std::uint32_t>(m_slots.size()), 0, 0, paused});
        element = &m_elements.back();
    }
    action->retain();
    // An action added during pass 7 is stamped 7 and skipped until the next pass. One added after
    // pass 7 has ended is stamped 6, which differs from the coming 8, so that pass steps it.
    action->m_addedInPass = m_updating ? m_pass : m_pass - 1;
    append(*element, action);
    // Comes last because an override may call back into the manager, after which the element
    // reference may no longer hold.
    action->startWithTarget(target);
}

void ActionManager::append(Element& element, Action* action) {
    ++m_changes;
    if (element.count == element.capacity) {
        if (element.first + element.capacity == m_slots.size()) {
            // The list ends the array: it grows in place.
            m_slots.push_back(nullptr);
            ++element.capacity;
        } else {
            // Moved to the end with room to grow; the old place is a hole until compact().
            const auto first = static_cast<std::uint32_t>(m_slots.size());
            // Doubling makes moves rarer as a list grows: a full list of 2 moves into 4 slots.
            const std::uint32_t capacity = std::max<std::uint32_t>(2, 2 * element.capacity);
            m_slots.resize(m_slots.size() + capacity, nullptr);
            // Taken after the resize, which may reallocate the array and invalidate earlier
            // iterators.
            const auto old = m_slots.begin() + element.first;
            std::copy(old, old + element.count, m_slots.begin() + first);
            std::fill(old, old + element.count, nullptr);
            element.first = first;
            element.capacity = capacity;
            m_needsCompaction = true;
        }
    }
    m_slots[element.first + element.count++] = action;
}

// A release may destroy the action while the pass is still inside its step, so during a pass it
// waits until the loop has ended.
void ActionManager::releaseLater(Action* action) {
    if (m_updating) {
        m_released.push_back(action);
    } else {
        action->release();
    }
}

void ActionManager::dropAction(Element& element, std::size_t index) {
    const std::span<Action*> actions = actionsOf(element);
    Action* action = actions[index];
    // Emptied rather than closed up, so the slot indexes a running pass uses still mean the same
    // actions.
    actions[index] = nullptr;
    m_needsCompaction = true;
    ++m_changes;
    if (std::none_of(actions.begin(), actions.end(), isLive)) {
        retire(element);
    }
    // Outside a pass this may run the action's destructor, so the records are brought in order
    // first.
    releaseLater(action);
}

void ActionManager::retire(Element& element) {
    // The node may already have a newer record, and a second erase would take that one out of the
    // index.
    if (!element.dead) {
        element.dead = true;
        m_index.erase(element.target);
        m_needsCompaction = true;
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    const auto holds = [this, action](const Element& e) {
        const std::span<Action*> actions = actionsOf(e);
        return std::find(actions.begin(), actions.end(), action) != actions.end();
    };
    Element* element = find(action->getTarget());
    if (!element || !holds(*element)) {
        // A stopped action has forgotten its target: search every node.
        auto it = std::find_if(m_elements.begin(), m_elements.end(),
                               [&holds](const Element& e) { return !e.dead && holds(e); });
        element = it == m_elements.end() ? nullptr : &*it;
    }
    if (element) {
        const std::span<Action*> actions = actionsOf(*element);
        dropAction(*element, std::size_t(std::find(actions.begin(), actions.end(), action) -
                                         actions.begin()));
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) {
        return;
    }
    const std::span<Action*> actions = actionsOf(*element);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // The slots keep the order of adding, so the oldest action with the tag goes and later
        // ones with the same tag stay.
        if (actions[i] && actions[i]->getTag() == tag) {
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
    const std::span<Action*> slots = actionsOf(*element);
    // A release may run code that changes m_slots, so the loop below walks a copy, and the record
    // is emptied and retired before the first release.
    const std::vector<Action*> actions(slots.begin(), slots.end());
    std::fill(slots.begin(), slots.end(), nullptr);
    ++m_changes;
    retire(*element);
    for (Action* action : actions) {
        if (action) {
            releaseLater(action);
        }
    }
}

void ActionManager::removeAllActions() {
    // The nodes are collected first because the releases in each removal may alter m_elements.
    std::vector<Node*> targets;
    for (const Element& e : m_elements) {
        if (!e.dead) {
            targets.push_back(e.target);
        }
    }
    for (Node* target : targets) {
        removeAllActionsFromTarget(target);
    }
    // A pass that is running keeps the places of the records until it ends.
    if (!m_updating) {
        compact();
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    if (const Element* element = find(target)) {
        for (Action* action : actionsOf(*element)) {
            if (action && action->getTag() == tag) {
                return action;
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    const Element* element = find(target);
    if (!element) {
        return 0;
    }
    const std::span<Action* const> actions = actionsOf(*element);
    return std::size_t(std::count_if(actions.begin(), actions.end(), isLive));
}

// The flag lives in the record, so a node without actions has nothing to pause. Its next addAction
// sets the flag from its own argument, which is ignored for a node that already has a record.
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
    if (m_needsCompaction) {
        compact();
    }
    m_updating = true;
    unsigned pass = ++m_pass;
    ++m_changes;
    // Records added by a step lie past this count and wait for the next pass.
    const std::size_t count = m_elements.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kObjectsAhead < count) {
            // The first and the last action: all of them for the usual one or two.
            const Element& ahead = m_elements[i + kObjectsAhead];
            __builtin_prefetch(ahead.target);
            if (ahead.count > 0) {
                __builtin_prefetch(m_slots[ahead.first]);
                __builtin_prefetch(m_slots[ahead.first + ahead.count - 1]);
            }
        }
        const Element* element = &m_elements[i];
        if (element->dead || element->paused) {
            continue;
        }
        // A step may drop the last other reference to the node; this one keeps it alive until its
        // actions have been gone through.
        RefPtr<Node> keepTarget(element->target);
        Action* const* actions = m_slots.data() + element->first;
        for (std::size_t j = 0; j < element->count; ++j) {
            Action* action = actions[j];
            if (!action || action->m_addedInPass == pass) {
                continue;
            }
            // Comparing the counter spares the usual step, which changes nothing, a fresh lookup.
            const unsigned changes = m_changes;
            const bool done = action->advance(dt);
            if (m_changes != changes) {
                // The step added or removed actions or nodes, which may have moved both
                // arrays: look the record up again. Its answer counts only while the action
                // is still in place.
                element = &m_elements[i];
                actions = m_slots.data() + element->first;
                pass = m_pass;
                if (element->dead) {
                    break;
                }
                // The step removed its own action, so its answer is dropped and stop() is not
                // called.
                if (actions[j] != action) {
                    continue;
                }
            }
            if (!done) {
                continue;
            }
            // Runs while the slot still holds the action, so the manager's reference keeps it
            // alive during the call.
            action->stop();
            // The stop may have removed it, or all of the node's actions, already.
            Element& e = m_elements[i];
            if (m_slots[e.first + j] == action) {
                dropAction(e, j);
            }
            element = &e;
            actions = m_slots.data() + element->first;
            pass = m_pass;
            if (element->dead) {
                break;
            }
        }
    }
    m_updating = false;
    std::vector<Action*> released;
    // With the flag cleared and the list swapped out, a release that removes further actions
    // releases them at once and leaves the vector walked here alone.
    released.swap(m_released);
    for (Action* action : released) {
        action->release();
    }
    if (m_needsCompaction) {
        compact();
    }
}

void ActionManager::compact() {
    m_needsCompaction = false;
    ++m_changes;
    // Packing into the spare array and swapping reuses the memory of both. Slots A, empty, B of
    // one node and C of the next become A, B, C, with the lists starting at 0 and 2.
    std::vector<Action*>& slots = m_spareSlots;
    slots.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        Element& e = m_elements[i];
        if (e.dead) {
            continue;
        }
        const std::span<Action*> actions = actionsOf(e);
        const auto first = static_cast<std::uint32_t>(slots.size());
        std::copy_if(actions.begin(), actions.end(), std::back_inserter(slots), isLive);
        e.first = first;
        // No spare room is left, so the next append to any list but the last one moves it to the
        // end.
        e.count = e.capacity = static_cast<std::uint32_t>(slots.size()) - first;
        // Live records slide down over dead ones and the index follows. As kept never passes i, no
        // unread record is overwritten.
        if (kept != i) {
            m_elements[kept] = e;
            m_index[e.target] = kept;
        }
        ++kept;
    }
    m_elements.resize(kept);
    m_slots.swap(slots);
}

}  // namespace engine
