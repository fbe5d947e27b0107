/*
 * Runs engine actions on a node in a live scene and checks its place, opacity and visibility, and
 * how often callbacks fired, after an exact number of frames. A plain step() advances 1/64 s, so
 * durations such as 0.25, 0.5 and 1 are whole numbers of frames that add up without rounding,
 * which lets the tests compare floats exactly. Where a frame of another length matters,
 * director()->step(seconds) is called instead. The parameterized test at the end wraps a
 * CountingProbe in repeats and rates and limits how many rounds one enormous frame may cost.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/actions/BezierTo.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Speed.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"
#include "tests/engine/ActionProbe.h"

namespace {

using engine::Node;
using engine::Point;
using enginetest::CountingProbe;
using enginetest::EngineFixture;
using enginetest::StopProbe;

// Gives each test a fresh node in a running scene. The scene keeps the node alive, so the raw
// pointer stays good from frame to frame.
class ActionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = Node::create();
        runScene()->addChild(node);
    }
    Node* node = nullptr;
};

// 32 units in 32 frames make x the number of frames counted. If the first step took no time, x
// would still be 0 after it and the move would end a frame late.
TEST_F(ActionTest, FirstStepCountsItsWholeFrame) {
    auto* move = engine::MoveTo::create(0.5f, {32, 0});
    node->runAction(move);
    EXPECT_EQ(node->getPosition().x, 0);  // starting applies nothing
    step();
    EXPECT_EQ(node->getPosition().x, 1);
    step(30);
    // 1 + 30 frames are 31/64 s, one short of the end. The raw pointer may be used here because
    // the node still holds the action.
    EXPECT_FALSE(move->isDone());
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    step();  // the 32nd frame reaches 0.5 s
    EXPECT_EQ(node->getPosition().x, 32);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// The callback runs in the first frame's action pass, so the move it starts gets no time from that
// frame; x becomes 64 / 64 = 1 a frame later.
TEST_F(ActionTest, ActionsStartedDuringTheActionPassWaitForTheNextFrame) {
    Node* other = Node::create();
    node->getParent()->addChild(other);
    node->runAction(engine::CallFunc::create([&] {
        other->runAction(engine::MoveBy::create(1, {64, 0}));
    }));
    step();
    EXPECT_EQ(other->getPosition().x, 0);
    step();
    EXPECT_EQ(other->getPosition().x, 1);
}

TEST_F(ActionTest, MovesEndExactlyWhereTheySay) {
    node->setPosition(10, 10);
    node->runAction(engine::MoveBy::create(0.25f, {16, -8}));
    step(16);
    EXPECT_EQ(node->getPosition(), Point(26, 2));
    // The curve starts where the move ended, at (26, 2). The first point listed is the end, the
    // other two are the controls. At half time the weights are 1, 3, 3, 1 over 8, which gives 426
    // / 8 = 53.25 and 302 / 8 = 37.75.
    node->runAction(engine::BezierTo::create(0.25f, {{100, 0}, {30, 50}, {70, 50}}));
    step(8);
    // Half way along a symmetric curve: x in the middle, y at 3/4 of the control height.
    EXPECT_NEAR(node->getPosition().x, (26 * 1 + 3 * 30 + 3 * 70 + 100) / 8.0f, 1e-4);
    EXPECT_NEAR(node->getPosition().y, (2 + 3 * 50 + 3 * 50 + 0) / 8.0f, 1e-4);
    step(8);
    EXPECT_EQ(node->getPosition(), Point(100, 0));
}

// Both actions are half done after 32 of 64 frames; 255 / 2 = 127.5 is cut to 127.
TEST_F(ActionTest, SeveralActionsRunOnOneNodeAtOnce) {
    node->runAction(engine::MoveBy::create(1, {64, 0}));
    node->runAction(engine::FadeOut::create(1));
    step(32);
    EXPECT_EQ(node->getPosition().x, 32);
    EXPECT_EQ(node->getOpacity(), 127);
}

TEST_F(ActionTest, FadesAndHide) {
    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(0.5f));
    step();
    EXPECT_EQ(node->getOpacity(), 7);  // 255 / 32, truncated
    step(31);
    EXPECT_EQ(node->getOpacity(), 255);
    // Hide takes no time, so it must run in the very frame that ends the fade, the 32nd.
    node->runAction(
        engine::Sequence::create(engine::FadeOut::create(0.5f), engine::Hide::create()));
    step(31);
    EXPECT_TRUE(node->isVisible());
    step();
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, RepeatRunsEveryRoundToItsEndAndStopsEachOnce) {
    int stops = 0;
    int calls = 0;
    // One round is 16 frames: the callback and the probe take no time and share the frame in which
    // the move ends, so calls is already 1 after 16 frames.
    auto* round = engine::Sequence::create(
        engine::MoveBy::create(0.25f, {16, 0}),
        engine::Sequence::create(engine::CallFunc::create([&] { ++calls; }),
                                 StopProbe::create([&] { ++stops; })));
    node->runAction(engine::Repeat::create(round, 3));
    step(16);
    EXPECT_EQ(node->getPosition().x, 16);
    EXPECT_EQ(calls, 1);
    step(32);
    EXPECT_EQ(node->getPosition().x, 48);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // Each round's inner sequence stops its probe once when the round ends (the round's own
    // stop), and the last round is stopped by the repeat's stop.
    EXPECT_EQ(stops, 3);
}

TEST_F(ActionTest, RepeatForeverCarriesTheLeftoverIntoTheNextRound) {
    auto* fade = engine::FadeOut::create(0.5f);
    node->runAction(engine::RepeatForever::create(fade));
    // Exactly one round. The fade reaches its end and restarts within the same frame, so the node
    // shows 255 and not 0.
    step(32);
    EXPECT_EQ(node->getOpacity(), 255);  // a new round has started at 0
    director()->step(0.75f);             // one and a half rounds in one frame
    // 0.75 s finishes a round of 0.5 s and leaves 0.25 s, half of the next one.
    EXPECT_EQ(fade->getElapsed(), 0.25f);
    EXPECT_EQ(node->getOpacity(), 127);
}

TEST_F(ActionTest, SpeedAtRateZeroHoldsAndResumesFromThere) {
    auto* speed = engine::Speed::create(engine::MoveBy::create(1, {64, 0}), 0);
    node->runAction(speed);
    step(10);
    EXPECT_EQ(node->getPosition().x, 0);
    speed->setSpeed(2);
    // 8 frames at double rate are 0.25 s of the move, a quarter of 64.
    step(8);
    EXPECT_EQ(node->getPosition().x, 16);
    speed->setSpeed(0);
    step(100);
    EXPECT_EQ(node->getPosition().x, 16);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    speed->setSpeed(1);
    // 0.75 s is left, which takes 48 frames; the 8 more show that x does not run past 64.
    step(56);
    EXPECT_EQ(node->getPosition().x, 64);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    auto* a = engine::MoveBy::create(1, {64, 0});
    a->setTag(5);
    node->runAction(a);
    // Carries no tag 5, so it must outlive the stop below.
    node->runAction(engine::FadeOut::create(1));
    EXPECT_EQ(node->getActionByTag(5), a);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, StoppingAllActionsCallsNoStop) {
    int stops = 0;
    node->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, {1, 0}),
                                             StopProbe::create([&] { ++stops; })));
    step(5);
    node->stopAllActions();
    // Long enough for the sequence to finish had it still been running, so a late stop would be
    // counted.
    step(64);
    EXPECT_EQ(stops, 0);
}

TEST_F(ActionTest, AFrameOfManyRoundsPlaysEachOfThem) {
    node->runAction(engine::Repeat::create(engine::MoveBy::create(0.25f, {16, 0}), 3));
    // Three rounds fit in this frame, each moving on from where the last one ended: 16, 32, 48. If
    // the time past the first round were lost, x would be 16.
    director()->step(0.75f);
    EXPECT_EQ(node->getPosition().x, 48);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AHugeFrameKeepsTheRoundsPhase) {
    auto* fade = engine::FadeOut::create(0.5f);
    node->runAction(engine::RepeatForever::create(fade));
    // 2000 whole rounds and 0.25 s over. LongStepTest limits how many rounds are really played,
    // but the remainder must come out right all the same.
    director()->step(1000.25f);
    EXPECT_EQ(fade->getElapsed(), 0.25f);
    EXPECT_EQ(node->getOpacity(), 127);
}

TEST_F(ActionTest, AFrameOfNoTimeAtAnEndlessRateTakesNoTime) {
    int calls = 0;
    node->runAction(
        engine::Speed::create(engine::Sequence::create(engine::MoveTo::create(0.5f, {32, 0}),
                                                       engine::CallFunc::create([&] { ++calls; })),
                              std::numeric_limits<float>::infinity()));
    // Zero times infinity is NaN in floating point, so this frame has to count as no time instead
    // of passing the product on.
    director()->step(0);
    EXPECT_EQ(node->getPosition().x, 0);
    step();
    EXPECT_EQ(node->getPosition().x, 32);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// However much time one step carries, a repeated action plays a bounded number of rounds.
struct LongStep {
    // Also the last part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    float seconds;  // the frame's time
    // A function and not a finished action, because the table is built before a fixture has set
    // the engine up.
    std::function<engine::Action*(CountingProbe*)> make;
    long mostUpdates;  // the probe's updates in that frame
    bool ends;         // the action is done after the frame
};

// googletest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const LongStep& c, std::ostream* os) {
    *os << c.name;
}

class LongStepTest : public ActionTest, public ::testing::WithParamInterface<LongStep> {};

TEST_P(LongStepTest, CostsABoundedNumberOfRounds) {
    // Kept past the end of an action that finishes in the first frame.
    const engine::RefPtr<CountingProbe> probe = CountingProbe::create(0.5f);
    node->runAction(GetParam().make(probe.get()));
    // Every such frame is bounded, the first and the ones after it.
    for (int frame = 0; frame < 2; ++frame) {
        // Taken before each frame, so that the limit applies to one frame and not to the sum of
        // both.
        const long updates = probe->updates;
        const long starts = probe->starts;
        director()->step(GetParam().seconds);
        EXPECT_LE(probe->updates - updates, GetParam().mostUpdates) << frame;
        EXPECT_LE(probe->starts - starts, GetParam().mostUpdates) << frame;
    }
    EXPECT_EQ(node->numberOfRunningActions(), GetParam().ends ? 0u : 1u);
}

constexpr float kEndless = std::numeric_limits<float>::infinity();

// The probe lasts 0.5 s, so 1e9 s would be two billion rounds. A repeat of 1,000,000 rounds needs
// 500,000 s and therefore ends inside the first frame.
INSTANTIATE_TEST_SUITE_P(
    Table, LongStepTest,
    ::testing::Values(
        LongStep{"RepeatForeverOverAHugeFrame", 1e9f,
                 [](CountingProbe* p) { return engine::RepeatForever::create(p); }, 20, false},
        LongStep{"RepeatForeverAtAHugeRate", 1.0f / 64,
                 [](CountingProbe* p) {
                     // 1e12 / 64 is about 1.6e10 s in a single frame.
                     return engine::Speed::create(engine::RepeatForever::create(p), 1e12f);
                 },
                 20, false},
        LongStep{"RepeatForeverAtAnEndlessRate", 1.0f / 64,
                 [](CountingProbe* p) {
                     // An infinite time leaves no remainder to carry on from, yet the frame must
                     // still come to an end.
                     return engine::Speed::create(engine::RepeatForever::create(p), kEndless);
                 },
                 20, false},
        LongStep{"RepeatForeverOfASequence", 1e9f,
                 [](CountingProbe* p) {
                     return engine::RepeatForever::create(
                         engine::Sequence::create(p, engine::MoveBy::create(0.5f, {1, 0})));
                 },
                 20, false},
        LongStep{"RepeatOverAHugeFrame", 1e9f,
                 [](CountingProbe* p) { return engine::Repeat::create(p, 1000000); }, 20, true},
        LongStep{"RepeatInASequenceAtAHugeRate", 1.0f / 64,
                 [](CountingProbe* p) {
                     return engine::Speed::create(
                         engine::Sequence::create(engine::Repeat::create(p, 1000000),
                                                  engine::MoveBy::create(1, {1, 0})),
                         1e12f);
                 },
                 20, true},
        LongStep{"NestedRepeats", 1e9f,
                 [](CountingProbe* p) {
                     // The limit is 20 * 20, since either level may play up to 20 rounds.
                     return engine::Repeat::create(engine::Repeat::create(p, 1000), 1000);
                 },
                 400, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
