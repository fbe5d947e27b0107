// Enemies walking their roads: placement, timing at the enemy's and the game's speed, the
// frames of each road, the end of the walk, freezing and slowing.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/Enemy.h"
#include "battle/Hp.h"
#include "engine/actions/Speed.h"
#include "state/GData.h"
#include "ui/FrameMgr.h"

namespace {

using battletest::BattleTest;

// The road: from (0, 2) right to (4, 2), then down to (4, 0): 4 steps, then 2.
class EnemyWalkTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LoadRoads({
            "......",
            "#####.",
            "....#.",
            "....#.",
        });
        info.speed = 1;
        info.hp = 100;
    }

    CEnemy* Spawn(float rate = 1, bool boss = false) {
        CEnemy* enemy = CEnemy::CreateInstance(1, 0, "grunt", boss, info, entry);
        board->addChild(enemy, 2);
        enemy->SetAcc(rate);
        return enemy;
    }

    const CFrameMgr::CharFrames& Grunt() { return CFrameMgr::Instance()->GetCharFrames("grunt"); }

    Globaldef::EnemyInfo info;
    Globaldef::Entry entry{{0, 2}, {4, 0}, false};
};

TEST_F(EnemyWalkTest, StartsOnTheFirstTileFacingDownWithItsBarAboveIt) {
    CEnemy* enemy = Spawn();
    EXPECT_TRUE(enemy->IsInMap());
    EXPECT_TRUE(enemy->IsRun());
    EXPECT_EQ(enemy->getPosition(), Centre(0, 2));
    EXPECT_EQ(enemy->getDisplayFrame(), Grunt().d.front());
    EXPECT_FLOAT_EQ(enemy->getScale(), 0.6667f);

    CHp* bar = enemy->GetHpBar();
    ASSERT_EQ(bar->getParent(), enemy);
    EXPECT_EQ(bar->GetHp(), 100);
    // Half the enemy's width; (bar 4 + enemy 30 + enemy 30) / 2 + 5 units at scale 2.
    EXPECT_EQ(bar->getPosition(), engine::Point(10, 42));
}

TEST_F(EnemyWalkTest, ABossIsDrawnFullSize) {
    EXPECT_FLOAT_EQ(Spawn(1, true)->getScale(), 1.0f);
}

struct WalkCase {
    float speed;
    float rate;
    float firstRoad;  // seconds to the corner
};

class EnemyWalkTiming : public EnemyWalkTest, public testing::WithParamInterface<WalkCase> {};

// Half a second a tile, divided by the enemy's speed and the game speed.
TEST_P(EnemyWalkTiming, WalksATileInHalfASecondAtSpeedOne) {
    info.speed = GetParam().speed;
    CEnemy* enemy = Spawn(GetParam().rate);
    const int corner = Frames(GetParam().firstRoad);
    step(corner - 1);
    EXPECT_LT(enemy->getPosition().x, Centre(4, 2).x);
    step();
    EXPECT_EQ(enemy->getPosition(), Centre(4, 2));
    step(corner / 2 - 1);
    EXPECT_TRUE(enemy->IsInMap());
    step();
    EXPECT_EQ(enemy->getPosition(), Centre(4, 0));
    EXPECT_FALSE(enemy->IsInMap());
}

INSTANTIATE_TEST_SUITE_P(Speeds, EnemyWalkTiming,
                         testing::Values(WalkCase{1, 1, 2}, WalkCase{1, 2, 1}, WalkCase{0.5f, 1, 4},
                                         WalkCase{2, 2, 0.5f}));

TEST_F(EnemyWalkTest, ShowsTheFramesOfTheRoadItWalks) {
    CEnemy* enemy = Spawn();
    ASSERT_NE(enemy->GetWalkFrames(), nullptr);
    EXPECT_EQ(*enemy->GetWalkFrames(), Grunt().r);
    step(Frames(2) - 1);
    EXPECT_EQ(*enemy->GetWalkFrames(), Grunt().r);
    step();
    EXPECT_EQ(*enemy->GetWalkFrames(), Grunt().d);
    // The frames run at 0.05 s each: the second down frame 0.05 s after the turn.
    step(Frames(0.05f));
    EXPECT_EQ(enemy->getDisplayFrame(), Grunt().d[1]);
}

// Every turn shows the new road's frames, also when the earlier turns run again as the walk's
// nested sequences move on.
TEST_F(EnemyWalkTest, EachTurnShowsTheFramesOfTheRoadAhead) {
    LoadRoads({
        ".###",
        ".#..",
        "##..",
    });
    entry = {{0, 0}, {3, 2}, false};
    CEnemy* enemy = Spawn();
    // 1 step right, 2 up, 2 right: the turns come after 0.5 s and 1.5 s.
    struct Check {
        int frame;
        const CFrameMgr::FrameList* frames;
    };
    // Checked a frame or two off the turns: nested sequences split their time in floats.
    const Check checks[] = {{1, &Grunt().r},  {31, &Grunt().r}, {34, &Grunt().u},
                            {94, &Grunt().u}, {98, &Grunt().r}, {159, &Grunt().r}};
    int frame = 0;
    for (const Check& check : checks) {
        step(check.frame - frame);
        frame = check.frame;
        EXPECT_EQ(*enemy->GetWalkFrames(), *check.frames) << "frame " << frame;
    }
    EXPECT_TRUE(enemy->IsInMap());
    step();
    EXPECT_FALSE(enemy->IsInMap());
}

TEST_F(EnemyWalkTest, TheEndOfTheWalkStopsEverythingAndLeavesTheMap) {
    CEnemy* enemy = Spawn();
    step(Frames(3));
    EXPECT_FALSE(enemy->IsInMap());
    EXPECT_TRUE(enemy->IsRun());
    EXPECT_EQ(enemy->numberOfRunningActions(), 0u);
    const engine::Point end = enemy->getPosition();
    step(10);
    EXPECT_EQ(enemy->getPosition(), end);
}

struct NoRoadCase {
    Globaldef::Entry entry;
};

class EnemyWithoutRoad : public EnemyWalkTest, public testing::WithParamInterface<NoRoadCase> {};

TEST_P(EnemyWithoutRoad, IsNeverPlacedNorInTheMap) {
    entry = GetParam().entry;
    CEnemy* enemy = Spawn();
    EXPECT_FALSE(enemy->IsInMap());
    EXPECT_EQ(enemy->getPosition(), engine::Point());
    EXPECT_EQ(enemy->numberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Entries, EnemyWithoutRoad,
                         testing::Values(NoRoadCase{{{0, 2}, {0, 2}, false}},    // same tile
                                         NoRoadCase{{{0, 2}, {5, 3}, false}},    // off the road
                                         NoRoadCase{{{0, 0}, {4, 0}, false}}));  // from grass

TEST_F(EnemyWalkTest, AFrozenEnemyStandsStillForTheFreezesGameTime) {
    CEnemy* enemy = Spawn();
    Item freeze;
    freeze.dazzle = Dazzle(100, 1.0f);
    step(Frames(0.5f));
    ASSERT_EQ(enemy->getPosition(), Centre(1, 2));
    enemy->ItemEffect(freeze);
    EXPECT_FLOAT_EQ(enemy->GetSpeed(), 0);
    const engine::SpriteFrame* shown = enemy->getDisplayFrame();
    // Frames as the battle runs them: the actions, then the enemy's step.
    for (int i = 0; i < Frames(1); ++i) {
        step();
        enemy->tick(battletest::kFrame);
    }
    EXPECT_EQ(enemy->getPosition(), Centre(1, 2));
    EXPECT_EQ(enemy->getDisplayFrame(), shown);
    EXPECT_FALSE(enemy->GetFreeze().IsActive());
    EXPECT_FLOAT_EQ(enemy->GetSpeed(), 1);
    step(Frames(0.5f));
    EXPECT_EQ(enemy->getPosition(), Centre(2, 2));
}

TEST_F(EnemyWalkTest, AFreezeLastsHalfTheTimeAtDoubleGameSpeed) {
    CGData::Instance().SetAccRate(2);
    CEnemy* enemy = Spawn(2);
    Item freeze;
    freeze.dazzle = Dazzle(100, 1.0f);
    enemy->ItemEffect(freeze);
    for (int i = 0; i < Frames(0.5f) - 1; ++i) {
        enemy->tick(battletest::kFrame);
    }
    EXPECT_TRUE(enemy->GetFreeze().IsActive());
    enemy->tick(battletest::kFrame);
    EXPECT_FALSE(enemy->GetFreeze().IsActive());
}

TEST_F(EnemyWalkTest, ASlowOfMinusThirtyWalksAtSevenTenthsUntilItEnds) {
    CEnemy* enemy = Spawn();
    Item slow;
    slow.monster_speed = ::Poison(100, 2.0f, -30);
    enemy->ItemEffect(slow);
    EXPECT_FLOAT_EQ(enemy->GetSpeed(), 0.7f);
    for (int i = 0; i < Frames(2); ++i) {
        enemy->tick(battletest::kFrame);
    }
    EXPECT_FLOAT_EQ(enemy->GetSpeed(), 1);
}

TEST_F(EnemyWalkTest, ASlowStopsTheEnemyAtMostAndNeverWalksItBack) {
    struct Case {
        int value;    // percent
        float speed;  // while the slow lasts
    } cases[] = {{50, 1.5f}, {-30, 0.7f}, {-99, 0.01f}, {-100, 0}, {-150, 0}, {-1000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        CEnemy* enemy = Spawn();
        step(Frames(0.5f));
        const engine::Point from = Centre(1, 2);
        ASSERT_EQ(enemy->getPosition(), from);
        Item slow;
        slow.monster_speed = ::Poison(100, 1.0f, c.value);
        enemy->ItemEffect(slow);
        EXPECT_NEAR(enemy->GetSpeed(), c.speed, 1e-6);
        // The slow's second, as the battle runs it: the actions, then the enemy's step.
        for (int i = 0; i < Frames(1) - 1; ++i) {
            step();
            enemy->tick(battletest::kFrame);
            ASSERT_GE(enemy->getPosition().x, from.x) << "frame " << i;
        }
        if (c.speed == 0) {
            EXPECT_EQ(enemy->getPosition(), from) << "stopped where it stood";
        } else {
            EXPECT_GT(enemy->getPosition().x, from.x);
        }
        step();
        enemy->tick(battletest::kFrame);
        EXPECT_FALSE(enemy->GetSlow().IsActive());
        EXPECT_FLOAT_EQ(enemy->GetSpeed(), 1) << "walks on once the slow is over";
        enemy->removeFromParentAndCleanup(true);
    }
}

TEST_F(EnemyWalkTest, ResistanceOneHundredKeepsEveryStatusOff) {
    info.water = info.light = info.earth = 100;
    CEnemy* enemy = Spawn();
    Item all;
    all.monster_speed = ::Poison(100, 2.0f, -30);
    all.dazzle = Dazzle(100, 1.0f);
    all.poison = ::Poison(100, 3.0f, 5);
    enemy->ItemEffect(all);
    EXPECT_FALSE(enemy->GetSlow().IsActive());
    EXPECT_FALSE(enemy->GetFreeze().IsActive());
    EXPECT_FALSE(enemy->GetBurn().IsActive());
    EXPECT_FLOAT_EQ(enemy->GetSpeed(), 1);
}

}  // namespace
