// Calls objects every frame. Two kinds of entries, run in this order each frame:
//   1. updates: target->update(dt), by priority (lower first; equal priorities in the order
//      they were scheduled);
//   2. selectors: a member function of a target with an interval in seconds. Interval 0 calls
//      it every frame with dt; otherwise the time is accumulated and, when it reaches the
//      interval, the member gets the accumulated time once and the count starts again from 0.
//      Selectors run in the order they were scheduled.
// Targets are not owned: whoever schedules an object unschedules it before it goes (nodes do so
// in cleanup and in their destructor). Entries added during a frame first run in the next one;
// entries removed during a frame are not called again, not even later in the same frame.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

using SEL_SCHEDULE = void (Ref::*)(float);
#define schedule_selector(_SELECTOR) static_cast<engine::SEL_SCHEDULE>(&_SELECTOR)

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Scheduling a target again changes nothing.
    void scheduleUpdateForTarget(Ref* target, int priority, bool paused);
    void unscheduleUpdateForTarget(Ref* target);
    // Scheduling a selector again only changes its interval.
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    void unscheduleSelector(SEL_SCHEDULE selector, Ref* target);
    // Removes the target's update and every selector of it.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    bool isScheduledForUpdate(Ref* target) const;
    bool isScheduled(SEL_SCHEDULE selector, Ref* target) const;

    // Pausing holds both the update and the selectors of the target.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    void update(float dt);

private:
    struct UpdateEntry {
        Ref* target;
        int priority;
        bool dead = false;
    };
    struct Timer {
        Ref* target;
        SEL_SCHEDULE selector;
        float interval;
        float elapsed = 0;
        bool dead = false;
        unsigned addedInPass;
    };
    struct TargetState {
        bool paused = false;
        UpdateEntry* update = nullptr;
        std::vector<Timer*> timers;
    };

    TargetState& state(Ref* target, bool paused);
    void forgetIfUnused(Ref* target);
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void compact();

    std::vector<std::unique_ptr<UpdateEntry>> m_updates;       // sorted by priority
    std::vector<std::unique_ptr<UpdateEntry>> m_addedUpdates;  // during a frame, merged after it
    std::vector<std::unique_ptr<Timer>> m_timers;              // in scheduling order
    std::unordered_map<Ref*, TargetState> m_targets;
    unsigned m_pass = 0;
    bool m_updating = false;
    bool m_needsCompaction = false;
};

}  // namespace engine
