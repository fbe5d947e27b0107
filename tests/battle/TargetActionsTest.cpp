// The four steering actions of the effects.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "battle/ConnectToTarget.h"
#include "battle/FollowBy.h"
#include "battle/MoveToInPixels.h"
#include "battle/RotateToTarget.h"
#include "engine/base/RefPtr.h"
#include "engine/sprite/Sprite.h"
#include "ui/FrameMgr.h"

namespace {

using battletest::BattleTest;
using engine::Point;

// The degrees are those of a sprite's rotation, which grows clockwise while y points up, so a
// target above the origin has a negative angle.
struct AngleCase {
    Point q;
    float degrees;
};

class GetAngle : public testing::TestWithParam<AngleCase> {};

TEST_P(GetAngle, IsClockwiseFromTheRight) {
    EXPECT_FLOAT_EQ(RotateToTarget::getAngle(Point(0, 0), GetParam().q), GetParam().degrees);
}

// Straight left comes out as 180, not -180, and a target on the very same point gives 0, so there
// is an angle even where there is no direction.
INSTANTIATE_TEST_SUITE_P(Directions, GetAngle,
                         testing::Values(AngleCase{{0, 0}, 0}, AngleCase{{10, 0}, 0},
                                         AngleCase{{0, 10}, -90}, AngleCase{{-10, 0}, 180},
                                         AngleCase{{10, 10}, -45}, AngleCase{{10, -10}, 45},
                                         AngleCase{{-10, -10}, 135}, AngleCase{{0, -10}, 90}));

class TargetActionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        mover = engine::Sprite::create();
        aim = engine::Sprite::create();
        board->addChild(mover);
        board->addChild(aim);
    }

    engine::Sprite* mover = nullptr;
    engine::Sprite* aim = nullptr;
};

TEST_F(TargetActionTest, RotateTurnsAtOnceAndKeepsItsAngleCloseToTheTarget) {
    // The mover was never placed and stands at the origin, so the target lies up and to the right,
    // 45 degrees counter-clockwise.
    aim->setPosition(100, 100);
    mover->runAction(RotateToTarget::actionWithDuration(0.5f, aim));
    EXPECT_FLOAT_EQ(mover->getRotation(), -45);  // at its start
    aim->setPosition(100, 0);
    step();
    EXPECT_FLOAT_EQ(mover->getRotation(), 0);
    // The direction to (-10, 10) would be -135; this close, the angle of the step before is kept.
    aim->setPosition(-10, 10);  // within 10 units on both axes
    step();
    EXPECT_FLOAT_EQ(mover->getRotation(), 0);
    // One axis past 10 units is enough to turn again, although the other distance is 0.
    aim->setPosition(-11, 0);
    step();
    EXPECT_FLOAT_EQ(mover->getRotation(), 180);
    // Three steps are already spent, so these complete the 0.5 s, after which the mover must have
    // dropped the action.
    step(battletest::BattleTest::Frames(0.5f) - 3);
    EXPECT_EQ(mover->numberOfRunningActions(), 0u);
}

// The beam leaves 10 units above its point and spans to the target, scaled by its own width.
TEST_F(TargetActionTest, ConnectStretchesTheSpriteBetweenThePointAndTheTarget) {
    mover->setDisplayFrame(CFrameMgr::Instance()->GetFrame("spark"));  // 16 wide
    // The beam starts at (0, 20). Its centre goes to the midpoint (30, 35), and 16 units of width
    // stretch to a length of about 67, a scale of about 4.19.
    aim->setPosition(60, 50);
    mover->runAction(ConnectToTarget::actionWithDuration(0.2f, Point(0, 10), aim));
    EXPECT_EQ(mover->getPosition(), Point(30, 35));
    EXPECT_FLOAT_EQ(mover->getScaleX(), std::hypot(60.0f, 30.0f) / 16);
    EXPECT_FLOAT_EQ(mover->getRotation(), RotateToTarget::getAngle(Point(0, 20), Point(60, 50)));
    // Only 5 units from the start on both axes: the position still moves to the new midpoint, but
    // the angle stays the old one.
    aim->setPosition(5, 25);
    step();
    EXPECT_EQ(mover->getPosition(), Point(2.5f, 22.5f));
    EXPECT_FLOAT_EQ(mover->getRotation(), RotateToTarget::getAngle(Point(0, 20), Point(60, 50)));
}

TEST_F(TargetActionTest, FollowKeepsTheOffsetUntilTheFollowedNodeLeaves) {
    aim->setPosition(40, 40);
    FollowBy* follow = FollowBy::actionWithTarget(aim, Point(5, -5));
    // The mover lets go of a finished action, so this reference keeps it alive for the questions
    // asked after its end.
    engine::RefPtr<FollowBy> held(follow);
    mover->runAction(follow);
    EXPECT_EQ(mover->getPosition(), Point(45, 35));
    aim->setPosition(50, 60);
    step();
    EXPECT_EQ(mover->getPosition(), Point(55, 55));

    engine::RefPtr<engine::Sprite> kept(aim);
    aim->removeFromParentAndCleanup(true);
    // Counted after the board has let go, so the drop by one below can only be the reference held
    // by the action.
    const unsigned refs = aim->getReferenceCount();
    step();
    EXPECT_EQ(mover->numberOfRunningActions(), 0u);
    EXPECT_EQ(follow->getTarget(), nullptr);  // it forgot its node when it stopped
    held = nullptr;
    EXPECT_EQ(aim->getReferenceCount(), refs - 1);  // and lets the followed node go with it
}

TEST_F(TargetActionTest, MoveInPixelsGoesStraightToItsEnd) {
    mover->setPosition(10, 20);
    // 64 units on each axis in 32 frames are 2 a frame, so 16 steps reach exactly the middle, (42,
    // 52).
    mover->runAction(MoveToInPixels::actionWithDuration(0.5f, Point(74, 84)));
    step(16);
    EXPECT_EQ(mover->getPositionInPixels(), Point(42, 52));
    step(16);
    EXPECT_EQ(mover->getPositionInPixels(), Point(74, 84));
}

}  // namespace
