#include "engine/director/Scheduler.h"

#include <algorithm>

#include "engine/base/RefPtr.h"

namespace engine {

Scheduler::TargetState& Scheduler::state(Ref* target, bool paused) {
    auto [it, inserted] = targets_.try_emplace(target);
    if (inserted) {
        it->second.paused = paused;
    }
    return it->second;
}

void Scheduler::forgetIfUnused(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end() && !it->second.update && it->second.timers.empty()) {
        targets_.erase(it);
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
    if (updating_) {
        addedUpdates_.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    auto pos = std::upper_bound(
        updates_.begin(), updates_.end(), entry->priority,
        [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    updates_.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdateForTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end() || !it->second.update) {
        return;
    }
    it->second.update->dead = true;
    it->second.update = nullptr;
    needsCompaction_ = true;
    forgetIfUnused(target);
    if (!updating_) {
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
            timer->interval = interval;
            return;
        }
    }
    timers_.push_back(std::make_unique<Timer>(
        Timer{target, selector, interval, 0, false, updating_ ? pass_ : pass_ - 1}));
    s.timers.push_back(timers_.back().get());
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) {
        return;
    }
    auto& timers = it->second.timers;
    for (auto t = timers.begin(); t != timers.end(); ++t) {
        if ((*t)->selector == selector) {
            (*t)->dead = true;
            timers.erase(t);
            needsCompaction_ = true;
            break;
        }
    }
    forgetIfUnused(target);
    if (!updating_) {
        compact();
    }
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) {
        return;
    }
    if (it->second.update) {
        it->second.update->dead = true;
    }
    for (Timer* timer : it->second.timers) {
        timer->dead = true;
    }
    targets_.erase(it);
    needsCompaction_ = true;
    if (!updating_) {
        compact();
    }
}

void Scheduler::unscheduleAll() {
    for (auto& e : updates_) {
        e->dead = true;
    }
    for (auto& e : addedUpdates_) {
        e->dead = true;
    }
    for (auto& t : timers_) {
        t->dead = true;
    }
    targets_.clear();
    needsCompaction_ = true;
    if (!updating_) {
        compact();
    }
}

bool Scheduler::isScheduledForUpdate(Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.update;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Ref* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) {
        return false;
    }
    return std::any_of(it->second.timers.begin(), it->second.timers.end(),
                       [selector](const Timer* t) { return t->selector == selector; });
}

void Scheduler::pauseTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) {
        it->second.paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) {
        it->second.paused = false;
    }
}

bool Scheduler::isTargetPaused(Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

void Scheduler::update(float dt) {
    updating_ = true;
    ++pass_;
    auto paused = [this](Ref* target) {
        auto it = targets_.find(target);
        return it == targets_.end() || it->second.paused;
    };
    for (std::size_t i = 0, n = updates_.size(); i < n; ++i) {
        UpdateEntry* e = updates_[i].get();
        if (!e->dead && !paused(e->target)) {
            RefPtr<Ref> keep(e->target);
            e->target->update(dt);
        }
    }
    for (std::size_t i = 0, n = timers_.size(); i < n; ++i) {
        Timer* t = timers_[i].get();
        if (t->dead || t->addedInPass == pass_ || paused(t->target)) {
            continue;
        }
        RefPtr<Ref> keep(t->target);
        if (t->interval <= 0) {
            (t->target->*(t->selector))(dt);
            continue;
        }
        t->elapsed += dt;
        if (t->elapsed >= t->interval) {
            const float elapsed = t->elapsed;
            t->elapsed = 0;
            (t->target->*(t->selector))(elapsed);
        }
    }
    updating_ = false;
    std::vector<std::unique_ptr<UpdateEntry>> added;
    added.swap(addedUpdates_);
    for (auto& entry : added) {
        if (!entry->dead) {
            insertUpdate(std::move(entry));
        }
    }
    if (needsCompaction_) {
        compact();
    }
}

void Scheduler::compact() {
    needsCompaction_ = false;
    std::erase_if(updates_, [](const std::unique_ptr<UpdateEntry>& e) { return e->dead; });
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->dead; });
}

}  // namespace engine
