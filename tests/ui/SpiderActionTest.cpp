/*
 * Runs a fade followed by a CSpiderAction that calls a member of a Box node, and checks when, how
 * often and with what argument the call arrives. The fixture puts one Box in a running scene, and
 * each test starts an action on a node, steps whole frames and reads what the node logged. In
 * these tests 0.5 seconds lasts 32 steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Speed.h"
#include "engine/scene/Node.h"
#include "foundation/Fund.h"
#include "support/EngineFixture.h"
#include "ui/SpiderAction.h"

namespace {

using engine::Node;
using engine::Sequence;

// A node whose members the finishing actions call; it logs the frame of each call.
struct Box : Node {
    static Box* make() { return engine::autoreleased(new Box); }
    void OnShow() {
        // The frame total is read while the frame is still running, so one is added: a call during
        // the 32nd step logs 32.
        shows.push_back(int(engine::Director::sharedDirector()->getTotalFrames()) + 1);
    }
    void AnimationEnd(int button) {
        ends.push_back(button);
        // Read inside the call, before any removal, to show the state the fade had left by then.
        opacityAtEnd = getOpacity();
        if (removeOnEnd) {
            removeFromParentAndCleanup(true);
        }
    }
    std::vector<int> shows;
    std::vector<int> ends;
    // Stays -1 until the call, so it can't pass for the faded-out value 0.
    int opacityAtEnd = -1;
    bool removeOnEnd = false;
};

using Show = fund::BindMember0<Box, void (Box::*)()>;
using End = fund::BindMember1<Box, void (Box::*)(int), int>;

class SpiderActionTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
        box = Box::make();
        scene->addChild(box);
    }
    // Binds the current box, so call it only after SetUp has made one.
    engine::FiniteTimeAction* showing() {
        return Sequence::create(engine::FadeIn::create(0.5f),
                                CSpiderAction<Show>::CreateInstance(Show(box, &Box::OnShow)));
    }
    engine::Scene* scene = nullptr;
    Box* box = nullptr;
};

TEST_F(SpiderActionTest, CallsTheMemberOnceInTheFrameTheFadeEnds) {
    box->runAction(showing());
    step(31);
    EXPECT_TRUE(box->shows.empty());
    // Steps well past the end, so a repeated call would add a second entry.
    step(40);
    EXPECT_EQ(box->shows, std::vector<int>{32});
}

TEST_F(SpiderActionTest, PassesTheStoredArgumentAfterTheFinalState) {
    box->runAction(
        Sequence::create(engine::FadeOut::create(0.5f),
                         CSpiderAction<End>::CreateInstance(End(box, &Box::AnimationEnd, 2))));
    step(32);
    EXPECT_EQ(box->ends, std::vector<int>{2});
    EXPECT_EQ(box->opacityAtEnd, 0);
}

TEST_F(SpiderActionTest, RemovingTheParentDuringTheFadeLeavesTheMemberUncalled) {
    Node* parent = Node::create();
    scene->addChild(parent);
    Box* inner = Box::make();
    parent->addChild(inner);
    inner->runAction(
        Sequence::create(engine::FadeIn::create(0.5f),
                         CSpiderAction<Show>::CreateInstance(Show(inner, &Box::OnShow))));
    // Removing the parent drops the tree's hold on inner; this reference keeps its log readable
    // until the release below.
    inner->retain();
    step(10);
    parent->removeFromParentAndCleanup(true);
    step(40);
    EXPECT_TRUE(inner->shows.empty());
    inner->release();
}

TEST_F(SpiderActionTest, AMemberThatRemovesItsBoxEndsCleanly) {
    box->removeOnEnd = true;
    // The box removes itself from the scene during the call, yet its log is read afterwards.
    box->retain();
    box->runAction(
        Sequence::create(engine::FadeOut::create(0.5f),
                         CSpiderAction<End>::CreateInstance(End(box, &Box::AnimationEnd, 1))));
    step(40);
    EXPECT_EQ(box->ends, std::vector<int>{1});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    box->release();
}

struct NestCase {
    int depth;
    std::vector<int> frames;
};

class SpiderNesting : public SpiderActionTest, public ::testing::WithParamInterface<NestCase> {};

// Each enclosing sequence adds one call: when it moves on to its second step, and when the
// outermost one ends. The enemies' walk builds its legs this way.
TEST_P(SpiderNesting, CallsTheMemberOncePerEnclosingStop) {
    engine::FiniteTimeAction* chain = showing();
    for (int i = 1; i < GetParam().depth; ++i) {
        // The chain so far becomes the first step of a new sequence. Depth 1 skips the loop; depth
        // 3 wraps twice, giving calls at 32, 64 and 96.
        chain = Sequence::create(chain, engine::MoveTo::create(0.5f, {float(i), 0}));
    }
    box->runAction(engine::Speed::create(chain, 1));
    step(200);
    EXPECT_EQ(box->shows, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Table, SpiderNesting,
                         ::testing::Values(NestCase{1, {32}}, NestCase{2, {32, 64}},
                                           NestCase{3, {32, 64, 96}}));

}  // namespace
