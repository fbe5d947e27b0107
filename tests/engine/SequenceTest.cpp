/*
 * Runs sequences on a node in a live scene and checks when each step starts, ends and is stopped.
 * Time advances in frames of 1/64 s, so 0.5 s takes 32 frames and positions can be compared
 * exactly. A probe action reports its stops back into the fixture, which lets the tests tell how
 * often an enclosing sequence or wrapper stops its inner steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Speed.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"
#include "tests/engine/ActionProbe.h"

namespace {

using engine::FiniteTimeAction;
using engine::Node;
using engine::Sequence;
using enginetest::EngineFixture;
using enginetest::StopProbe;

class SequenceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = Node::create();
        runScene()->addChild(node);
    }
    // A 0.5 s fade-in followed by a probe that logs the frame of each stop and the opacity it
    // found, wrapped `depth - 1` times as the first step of a sequence with a 0.5 s move.
    FiniteTimeAction* finishing(int depth) {
        // The fade must start from transparent, so that an opacity of 255 at a stop proves the
        // fade has been completed.
        node->setOpacity(0);
        FiniteTimeAction* chain =
            Sequence::create(engine::FadeIn::create(0.5f), StopProbe::create([this] {
                                 // One is added so that frames count from 1 and the end of the 0.5
                                 // s fade is frame 32.
                                 stopFrames.push_back(int(director()->getTotalFrames()) + 1);
                                 opacityAtStop.push_back(node->getOpacity());
                             }));
        // Depth 1 skips the loop and lasts 0.5 s; each further level adds 0.5 s, so depth 3 lasts
        // 1.5 s.
        for (int i = 1; i < depth; ++i) {
            chain = Sequence::create(chain, engine::MoveBy::create(0.5f, {1, 0}));
        }
        return chain;
    }
    Node* node = nullptr;
    std::vector<int> stopFrames;
    std::vector<int> opacityAtStop;
};

struct NestingCase {
    int depth;
    std::vector<int> frames;
};

class SequenceNesting : public SequenceTest, public ::testing::WithParamInterface<NestingCase> {};

// The finishing action sees one stop more per level of nesting: when each enclosing sequence
// moves on to its second step, and when the outermost one ends.
TEST_P(SequenceNesting, FinishingActionIsStoppedOncePerLevel) {
    node->runAction(finishing(GetParam().depth));
    // 200 frames are more than three seconds, well past the 96 that the deepest case needs.
    step(200);
    EXPECT_EQ(stopFrames, GetParam().frames);
    for (int opacity : opacityAtStop) {
        EXPECT_EQ(opacity, 255);  // the fade's final state comes first
    }
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// At depth 3 the innermost sequence ends at frame 32, the middle one at 64 and the outer one at
// 96, and each end stops the probe again.
INSTANTIATE_TEST_SUITE_P(Table, SequenceNesting,
                         ::testing::Values(NestingCase{1, {32}}, NestingCase{2, {32, 64}},
                                           NestingCase{3, {32, 64, 96}}));

TEST_F(SequenceTest, SplitsAtTheFirstStepsShare) {
    // The whole lasts 1 s with the split at 0.25. After 32 frames the second move has run a third
    // of its 0.75 s, hence 16 of its 48 units.
    node->runAction(Sequence::create(engine::MoveBy::create(0.25f, {16, 0}),
                                     engine::MoveBy::create(0.75f, {0, 48})));
    step(16);
    EXPECT_EQ(node->getPosition(), engine::Point(16, 0));
    step(16);
    EXPECT_EQ(node->getPosition(), engine::Point(16, 16));
    step(32);
    EXPECT_EQ(node->getPosition(), engine::Point(16, 48));
}

TEST_F(SequenceTest, ALongFrameFinishesTheFirstStepBeforeTheSecond) {
    std::vector<std::string> log;
    node->runAction(Sequence::create(
        Sequence::create(engine::MoveBy::create(0.5f, {8, 0}),
                         engine::CallFunc::create([&] { log.push_back("first ended"); })),
        Sequence::create(engine::MoveBy::create(0.5f, {0, 8}),
                         StopProbe::create([&] { log.push_back("second stopped"); }))));
    // A single frame longer than the 1 s total must still bring both moves to their ends and run
    // the callback between them.
    director()->step(2.5f);
    EXPECT_EQ(node->getPosition(), engine::Point(8, 8));
    EXPECT_EQ(log, (std::vector<std::string>{"first ended", "second stopped"}));
}

TEST_F(SequenceTest, AZeroLengthFirstStepRunsOnceInTheFirstFrame) {
    int calls = 0;
    node->runAction(Sequence::create(engine::CallFunc::create([&] { ++calls; }),
                                     engine::MoveBy::create(0.5f, {32, 0})));
    // The call takes no time, so the move gets the full frame: 32 units over 32 frames is 1 per
    // frame.
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition().x, 1);
    step(40);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, RemovalDuringTheFadeLeavesTheFinishingActionUncalled) {
    Node* parent = node->getParent();
    node->runAction(finishing(1));
    step(16);
    // Removal with cleanup comes halfway through the fade, before the probe has been started. The
    // node is not touched afterwards, as its parent may have held the last reference.
    parent->removeChild(node, true);
    step(64);
    EXPECT_TRUE(stopFrames.empty());
}

TEST_F(SequenceTest, ASpeedWrapperStopsTheWholeChainAtItsEnd) {
    // At double speed the 1 s chain takes 32 frames, so the stops of depth 2 fall at 16 and 32
    // instead of 32 and 64.
    auto* speed = engine::Speed::create(finishing(2), 2);
    node->runAction(speed);
    step(32);
    EXPECT_EQ(stopFrames, (std::vector<int>{16, 32}));
}

TEST_F(SequenceTest, RefusesAMissingStep) {
    EXPECT_EQ(Sequence::create(nullptr, engine::MoveBy::create(1, {})), nullptr);
    EXPECT_EQ(Sequence::create(engine::MoveBy::create(1, {}), nullptr), nullptr);
}

}  // namespace
