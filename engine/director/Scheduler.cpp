/*
 * Runs the per-frame updates and timed selectors while letting those calls schedule and unschedule
 * entries themselves. The vectors own the entries, and m_targets indexes them by target for
 * lookups and the pause state. Removal marks an entry dead and takes it out of the index at once,
 * but compact() frees it only outside the loops of update(), so the pointers those loops hold stay
 * valid.
 */
#include "engine/director/Scheduler.h"

#include <algorithm>

#include "engine/base/RefPtr.h"

namespace engine {

// The paused argument counts only for a target not yet known; one that already has entries keeps
// its current pause state.
Scheduler::TargetState& Scheduler::state(Ref* target, bool paused) {
    auto [it, inserted] = m_targets.try_emplace(target);
    if (inserted) {
        it->second.paused = paused;
    }
    return it->second;
}

void Scheduler::forgetIfUnused(Ref* target) {
    auto it = m_targets.find(target);
    // An index entry left behind would keep the pause state and the address of an object that may
    // be gone, and a new object at that address would inherit them.
    if (it != m_targets.end() && !it->second.update && it->second.timers.empty()) {
        m_targets.erase(it);
    }
}

void Scheduler::scheduleUpdateForTarget(Ref* target, int priority, bool paused) {
    if (!target) {
        return;
    }
    TargetState& s = state(target, paused);
    if (s.update) {
        return;
    }
    auto entry = std::make_unique<UpdateEntry>(UpdateEntry{target, priority});
    s.update = entry.get();
    // Inserting into m_updates during the loop would shift entries, and one already called could
    // move to a later index and be called twice.
    if (m_updating) {
        m_addedUpdates.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    // Searching for the first greater priority puts equals in scheduling order: adding 0 to 0, 0,
    // 5 inserts at index 2.
    auto pos = std::upper_bound(
        m_updates.begin(), m_updates.end(), entry->priority,
        [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    m_updates.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdateForTarget(Ref* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end() || !it->second.update) {
        return;
    }
    it->second.update->dead = true;
    it->second.update = nullptr;
    m_needsCompaction = true;
    forgetIfUnused(target);
    if (!m_updating) {
        compact();
    }
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    if (!target || !selector) {
        return;
    }
    TargetState& s = state(target, paused);
    for (Timer* timer : s.timers) {
        if (timer->selector == selector) {
            // The time gathered so far is kept: with 0.8 s elapsed, a change from 1 s to 0.5 s
            // makes the timer due on its next frame.
            timer->interval = interval;
            return;
        }
    }
    // A timer added during pass 7 is tagged 7 and skipped until pass 8, even if an update adds it
    // before the selector loop starts.
    m_timers.push_back(std::make_unique<Timer>(
        Timer{target, selector, interval, 0, false, m_updating ? m_pass : m_pass - 1}));
    s.timers.push_back(m_timers.back().get());
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        return;
    }
    auto& timers = it->second.timers;
    for (auto t = timers.begin(); t != timers.end(); ++t) {
        if ((*t)->selector == selector) {
            (*t)->dead = true;
            // Only the index loses the timer here; m_timers still owns it until compact().
            timers.erase(t);
            m_needsCompaction = true;
            break;
        }
    }
    forgetIfUnused(target);
    if (!m_updating) {
        compact();
    }
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        return;
    }
    if (it->second.update) {
        it->second.update->dead = true;
    }
    for (Timer* timer : it->second.timers) {
        timer->dead = true;
    }
    m_targets.erase(it);
    m_needsCompaction = true;
    if (!m_updating) {
        compact();
    }
}

void Scheduler::unscheduleAll() {
    for (auto& e : m_updates) {
        e->dead = true;
    }
    for (auto& e : m_addedUpdates) {
        e->dead = true;
    }
    for (auto& t : m_timers) {
        t->dead = true;
    }
    m_targets.clear();
    m_needsCompaction = true;
    if (!m_updating) {
        compact();
    }
}

bool Scheduler::isScheduledForUpdate(Ref* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second.update;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Ref* target) const {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) {
        return false;
    }
    return std::any_of(it->second.timers.begin(), it->second.timers.end(),
                       [selector](const Timer* t) { return t->selector == selector; });
}

void Scheduler::pauseTarget(Ref* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) {
        it->second.paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end()) {
        it->second.paused = false;
    }
}

bool Scheduler::isTargetPaused(Ref* target) const {
    auto it = m_targets.find(target);
    return it != m_targets.end() && it->second.paused;
}

void Scheduler::update(float dt) {
    m_updating = true;
    ++m_pass;
    auto paused = [this](Ref* target) {
        auto it = m_targets.find(target);
        // A target no longer in the index counts as paused, so it is not called.
        return it == m_targets.end() || it->second.paused;
    };
    for (std::size_t i = 0, n = m_updates.size(); i < n; ++i) {
        UpdateEntry* e = m_updates[i].get();
        if (!e->dead && !paused(e->target)) {
            // The callback may drop the last other reference to its target; this one delays the
            // deletion until the call has returned.
            RefPtr<Ref> keep(e->target);
            e->target->update(dt);
        }
    }
    // The size is read once because selectors may append timers while the loop runs.
    for (std::size_t i = 0, n = m_timers.size(); i < n; ++i) {
        Timer* t = m_timers[i].get();
        if (t->dead || t->addedInPass == m_pass || paused(t->target)) {
            continue;
        }
        RefPtr<Ref> keep(t->target);
        if (t->interval <= 0) {
            (t->target->*(t->selector))(dt);
            continue;
        }
        t->elapsed += dt;
        // With an interval of 0.5 and frames of 0.2, the call comes on the third frame with 0.6,
        // and the extra 0.1 is not carried over. A single frame of 2 s gives one call, not four.
        if (t->elapsed >= t->interval) {
            const float elapsed = t->elapsed;
            t->elapsed = 0;
            (t->target->*(t->selector))(elapsed);
        }
    }
    m_updating = false;
    std::vector<std::unique_ptr<UpdateEntry>> added;
    added.swap(m_addedUpdates);
    for (auto& entry : added) {
        // An entry scheduled and unscheduled within the same frame is already dead and is freed
        // together with this local vector.
        if (!entry->dead) {
            insertUpdate(std::move(entry));
        }
    }
    if (m_needsCompaction) {
        compact();
    }
}

void Scheduler::compact() {
    m_needsCompaction = false;
    std::erase_if(m_updates, [](const std::unique_ptr<UpdateEntry>& e) { return e->dead; });
    std::erase_if(m_timers, [](const std::unique_ptr<Timer>& t) { return t->dead; });
}

}  // namespace engine
