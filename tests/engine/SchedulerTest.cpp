/*
 * Drives a standalone scheduler by hand and compares the exact order of the calls it makes on
 * logging targets. A frame first runs the update entries and then the selectors, both of which
 * append to one shared log. The targets live on the stack and are declared before the scheduler,
 * so the scheduler is destroyed first and never outlives them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/director/Scheduler.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace {

using engine::Ref;
using engine::Scheduler;

// A scheduler target that logs its calls.
struct Probe : Ref {
    Probe(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    void update(float) override {
        log->push_back(name);
        if (onUpdate) {
            onUpdate();
        }
    }
    // Logs the time in whole 64ths of a second, which binary floats hold exactly: 0.0625 is
    // written as 4.
    void tick(float dt) { log->push_back(name + " tick " + std::to_string(int(dt * 64))); }
    void other(float) { log->push_back(name + " other"); }
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> onUpdate;
};

TEST(Scheduler, UpdatesRunByPriorityThenInOrderOfScheduling) {
    std::vector<std::string> log;
    Probe a(&log, "a"), b(&log, "b"), c(&log, "c"), d(&log, "d");
    Scheduler s;
    s.scheduleUpdateForTarget(&a, 1, false);
    s.scheduleUpdateForTarget(&b, 0, false);
    s.scheduleUpdateForTarget(&c, 1, false);
    s.scheduleUpdateForTarget(&d, -5, false);
    // Interval 0 means every frame. The tick comes last in the log although its target has an
    // update entry too, because selectors wait for all updates.
    s.scheduleSelector(schedule_selector(Probe::tick), &a, 0, false);
    s.update(1.0f / 64);
    EXPECT_EQ(log, (std::vector<std::string>{"d", "b", "a", "c", "a tick 1"}));
}

TEST(Scheduler, IntervalSelectorsGetTheAccumulatedTimeOnce) {
    std::vector<std::string> log;
    Probe a(&log, "a");
    Scheduler s;
    // Three frames give 0.046875 s, still short of 0.05. Were the 0.0125 s left over at frame 4
    // carried on, the second call would come at frame 7 instead of 8.
    s.scheduleSelector(schedule_selector(Probe::tick), &a, 0.05f, false);
    for (int i = 0; i < 8; ++i) {
        s.update(1.0f / 64);
    }
    // 4 frames make 0.0625 s >= 0.05; then the count starts again from 0.
    EXPECT_EQ(log, (std::vector<std::string>{"a tick 4", "a tick 4"}));
}

TEST(Scheduler, PausedTargetsAndRemovedEntriesAreSkipped) {
    std::vector<std::string> log;
    Probe a(&log, "a"), b(&log, "b");
    Scheduler s;
    s.scheduleUpdateForTarget(&a, 0, true);
    s.scheduleUpdateForTarget(&b, 0, false);
    s.scheduleSelector(schedule_selector(Probe::other), &b, 0, false);
    // Only b logs here, since a was scheduled as paused; the next update has the roles swapped,
    // and b's pause silences its selector as well as its update.
    s.update(1);
    s.resumeTarget(&a);
    s.pauseTarget(&b);
    s.update(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b other", "a"}));
    s.unscheduleAllForTarget(&a);
    s.resumeTarget(&b);
    s.unscheduleSelector(schedule_selector(Probe::other), &b);
    log.clear();
    s.update(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST(Scheduler, ChangesDuringAFrameApplyFromTheNextEntryOrFrame) {
    std::vector<std::string> log;
    Probe a(&log, "a"), b(&log, "b"), c(&log, "c");
    Scheduler s;
    s.scheduleUpdateForTarget(&a, 0, false);
    s.scheduleUpdateForTarget(&b, 0, false);
    // a removes b (not called this frame) and adds c (first called next frame).
    a.onUpdate = [&] {
        s.unscheduleUpdateForTarget(&b);
        s.scheduleUpdateForTarget(&c, -10, false);
        // Makes the change a one-time event. It stands last because it discards the closure being
        // run, captures included.
        a.onUpdate = nullptr;
    };
    s.update(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    s.update(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "a"}));
}

TEST(Scheduler, ATargetThatUnschedulesItselfInItsUpdateIsSafe) {
    std::vector<std::string> log;
    Probe a(&log, "a");
    Scheduler s;
    s.scheduleUpdateForTarget(&a, 0, false);
    s.scheduleSelector(schedule_selector(Probe::tick), &a, 0, false);
    // Removes the tick as well, so the selector pass later in the same frame must already skip it.
    a.onUpdate = [&] { s.unscheduleAllForTarget(&a); };
    s.update(1.0f / 64);
    s.update(1.0f / 64);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(s.isScheduledForUpdate(&a));
}

}  // namespace
