/*
 * Drives CTimerMgr with chosen frame times and compares the order of the callbacks it makes.
 * Client objects append their name and timer id to a shared log, and a hook on each lets a test
 * add or delete timers in the middle of a tick. A tick first advances the timers and collects the
 * due ones, then makes the calls, so a hook can still withdraw a call that was collected but not
 * made. Most tests call tick directly; the last one goes through the director's scheduler.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "foundation/TimerMgr.h"

namespace {

// Points at the running test's log. It is null outside SetUp and TearDown, so no callback may
// arrive there.
std::vector<std::string>* gCalls = nullptr;

// Logs the call before running the hook, so an entry is present even if the hook deletes the
// client's own timers. The manager is given a plain pointer to the client.
struct Client : TimeCallback {
    explicit Client(std::string name) : name(std::move(name)) {}
    void onTime(int id) override {
        gCalls->push_back(name + std::to_string(id));
        if (during) {
            during(id);
        }
    }
    std::string name;
    std::function<void(int)> during;
};

class TimerMgrTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }
    // The frames (1-based) in which `client` was called, over a sequence of frame times.
    std::vector<int> framesOf(const std::vector<float>& dts) {
        std::vector<int> frames;
        for (std::size_t i = 0; i < dts.size(); ++i) {
            const std::size_t before = calls.size();
            timers.tick(dts[i]);
            // A frame is listed once however many calls it made, so this tells when timers fired
            // but not how often within a frame.
            if (calls.size() > before) {
                frames.push_back(int(i) + 1);
            }
        }
        return frames;
    }
    std::vector<std::string> calls;
    CTimerMgr timers;
};

struct DtCase {
    std::vector<float> dts;
    std::vector<int> frames;
};

class TimerDtSequence : public TimerMgrTest, public ::testing::WithParamInterface<DtCase> {};

TEST_P(TimerDtSequence, FiresAtMostOncePerFrameCarryingTheExcess) {
    // With a single timer of 1 s, the listed frames are exactly those in which it fired.
    Client c("c");
    timers.addTimer(&c, 1, 1.0f);
    EXPECT_EQ(framesOf(GetParam().dts), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Table, TimerDtSequence,
                         ::testing::Values(
                             // Frames of 0.25 s: every fourth frame.
                             DtCase{std::vector<float>(12, 0.25f), {4, 8, 12}},
                             // 2.5 s fires once leaving 1.5; 0 s fires again leaving 0.5; then 0.4
                             // does not fire and 0.1 does.
                             DtCase{{2.5f, 0, 0.4f, 0.1f}, {1, 2, 4}},
                             // Fixed 1/64 s steps sum exactly: the 64th frame reaches 1 s.
                             DtCase{std::vector<float>(128, 1.0f / 64), {64, 128}}));

TEST_F(TimerMgrTest, DueTimersFireInOrderAfterEveryTimerWasAdvanced) {
    Client a("a"), b("b");
    timers.addTimer(&a, 2, 0.5f);
    // Id 1 is added after id 2 and must also be called after it: the order of adding counts, not
    // the id.
    timers.addTimer(&a, 1, 0.5f);
    timers.addTimer(&a, 1, 0.5f);  // the same id twice: two timers
    timers.addTimer(&b, 1, 0.5f);
    // a's first call deletes b's timer: b's call, collected in the same scan, is withdrawn.
    a.during = [&](int) {
        timers.delTimer(&b);
        a.during = nullptr;
    };
    timers.tick(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "a1", "a1"}));
}

TEST_F(TimerMgrTest, ObjectsAreWalkedInTheOrderTheyJoined) {
    Client a("a"), b("b");
    // b joins first although a is declared first. Each hook deletes the other client, so the one
    // entry left in the log tells which was called first.
    timers.addTimer(&b, 1, 0.5f);
    timers.addTimer(&a, 1, 0.5f);
    a.during = [&](int) { timers.delTimer(&b); };
    b.during = [&](int) { timers.delTimer(&a); };
    timers.tick(0.5f);
    // b comes first and deletes a, whose collected call is withdrawn.
    EXPECT_EQ(calls, std::vector<std::string>{"b1"});
}

TEST_F(TimerMgrTest, DeletingByIdRemovesTheFirstTimerAndItsCollectedCall) {
    Client a("a");
    timers.addTimer(&a, 7, 1.0f);
    timers.addTimer(&a, 7, 0.5f);
    timers.addTimer(&a, 8, 0.5f);
    // Two timers share id 7, and the one added first goes. Had the 0.5 s one been removed instead,
    // the tick below would log a8 alone.
    timers.delTimer(&a, 7);  // the 1.0 s one
    EXPECT_EQ(timers.TimerCount(&a), 2u);
    timers.tick(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "a8"}));
    calls.clear();
    // Both remaining timers are due in the next tick. a7 runs first and deletes id 8, whose call
    // was already collected.
    a.during = [&](int id) {
        if (id == 7) {
            timers.delTimer(&a, 8);
        }
    };
    timers.tick(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"a7"});
    timers.delTimer(&a, 7);
    EXPECT_EQ(timers.TimerCount(&a), 0u);
    // Deleting for a client without timers, with or without an id, has to be harmless.
    timers.delTimer(&a);  // nothing left: no effect
    timers.delTimer(&a, 3);
}

TEST_F(TimerMgrTest, ATimerAddedDuringTheCallsStartsCountingNextFrame) {
    Client a("a"), b("b");
    timers.addTimer(&a, 1, 0.5f);
    // b's timer joins after the scan of the first tick, so that tick's 0.5 s is not credited to
    // it. The second tick brings it to 0.5 s and it fires after a.
    a.during = [&](int) {
        timers.addTimer(&b, 1, 0.5f);
        a.during = nullptr;
    };
    timers.tick(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"a1"});
    timers.tick(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a1", "b1"}));
}

TEST_F(TimerMgrTest, AfterDelTimerNoCallComesInLaterFrames) {
    Client a("a");
    timers.addTimer(&a, 1, 0.25f);
    timers.tick(0.25f);
    timers.delTimer(&a);
    // One second is four times the deleted interval, so a timer left behind would certainly fire.
    timers.tick(1);
    EXPECT_EQ(calls, std::vector<std::string>{"a1"});
}

TEST_F(TimerMgrTest, RunsFromTheDirectorsStepAtUpdatePriorityOne) {
    struct Early : engine::Ref {
        void update(float) override { gCalls->push_back("priority 0"); }
    } early;
    auto* scheduler = engine::Director::sharedDirector()->getScheduler();
    // The test never schedules timers itself, so the manager must have registered on construction.
    EXPECT_TRUE(scheduler->isScheduledForUpdate(&timers));
    // early is registered after timers yet must be called first, which shows that priority decides
    // and not the order of registration.
    scheduler->scheduleUpdateForTarget(&early, 0, false);
    Client a("a");
    CTimerMgr::Instance();  // the process's own manager runs beside this one
    // The interval equals the step below, so one step is enough to make the timer due.
    timers.addTimer(&a, 1, 1.0f / 64);
    engine::Director::sharedDirector()->step(1.0f / 64);
    // early lives on the stack, so it must leave the scheduler before the test returns.
    scheduler->unscheduleUpdateForTarget(&early);
    EXPECT_EQ(calls, (std::vector<std::string>{"priority 0", "a1"}));
}

}  // namespace
