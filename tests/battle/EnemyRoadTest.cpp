// Re-planning an enemy's road from where it stands.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/EffectMarks.h"
#include "battle/Enemy.h"
#include "state/GData.h"
#include "ui/FrameMgr.h"

namespace {

using battletest::BattleTest;

class EnemyRoadTest : public BattleTest {
protected:
    CEnemy* Spawn(const Globaldef::Entry& entry) {
        Globaldef::EnemyInfo info;
        info.speed = 1;
        info.hp = 10;
        CEnemy* enemy = CEnemy::CreateInstance(1, 0, "grunt", false, info, entry);
        board->addChild(enemy, 2);
        enemy->SetAcc(1);
        return enemy;
    }
    // The straight road of ten tiles turned into a detour of 13 steps from tile 2 on.
    static void LoadDetour() {
        LoadRoads({
            "..######..",
            "..#....#..",
            "..#....#..",
            "###....###",
        });
    }
    const CFrameMgr::CharFrames& Grunt() { return CFrameMgr::Instance()->GetCharFrames("grunt"); }
};

// Between two tile centres on its road's line, only the rest of the road is walked: the
// enemy keeps its pace and arrives when it would have.
TEST_F(EnemyRoadTest, OnTheRoadsLineTheWalkGoesOnAtItsPace) {
    LoadRoads({"##########"});
    CEnemy* enemy = Spawn({{0, 0}, {9, 0}, false});
    step(48);  // 0.75 s: x = 40 + 120, on tile 2 left of its centre
    ASSERT_FLOAT_EQ(enemy->getPosition().x, 160);
    enemy->RenewRoad();
    step(Frames(3.75f) - 1);
    EXPECT_TRUE(enemy->IsInMap());
    step();
    EXPECT_EQ(enemy->getPosition(), Centre(9, 0));
    EXPECT_FALSE(enemy->IsInMap());
    EXPECT_FALSE(enemy->IsAngry());
}

// When the new road leaves the line, the enemy first goes back to its tile's centre, 40 units
// in half a second at most, showing the frames of that way, then turns.
TEST_F(EnemyRoadTest, OffTheNewRoadsLineItStepsBackToTheTileCentreFirst) {
    LoadRoads({
        "..#",
        "..#",
        "###",
    });
    CEnemy* enemy = Spawn({{0, 0}, {2, 2}, false});
    step(48);
    ASSERT_EQ(enemy->getPosition(), engine::Point(160, 40));
    enemy->RenewRoad();
    EXPECT_EQ(*enemy->GetWalkFrames(), Grunt().r);
    step(32);
    EXPECT_EQ(enemy->getPosition(), Centre(2, 0));
    EXPECT_EQ(*enemy->GetWalkFrames(), Grunt().u);
    step(64);
    EXPECT_EQ(enemy->getPosition(), Centre(2, 2));
    EXPECT_FALSE(enemy->IsInMap());
}

TEST_F(EnemyRoadTest, ALongDetourAngersAnEnemyOfALaterWave) {
    LoadRoads({"##########"});
    CGData::Instance().SetWave(1);
    CEnemy* enemy = Spawn({{0, 0}, {9, 0}, false});
    step(64);  // at the centre of tile 2
    LoadDetour();
    enemy->RenewRoad();
    EXPECT_TRUE(enemy->IsAngry());
    ASSERT_EQ(enemy->getChildrenCount(), 2u);  // the bar and the anger over the head
    EXPECT_NE(dynamic_cast<CHeadEffect*>(enemy->getChildren()[1]), nullptr);
    // It takes the detour all the same: 13 steps.
    step(Frames(6.5f));
    EXPECT_EQ(enemy->getPosition(), Centre(9, 0));
    EXPECT_FALSE(enemy->IsInMap());
}

TEST_F(EnemyRoadTest, TheFirstWaveNeverGetsAngry) {
    LoadRoads({"##########"});
    CEnemy* enemy = Spawn({{0, 0}, {9, 0}, false});
    step(64);
    LoadDetour();
    enemy->RenewRoad();
    EXPECT_FALSE(enemy->IsAngry());
}

TEST_F(EnemyRoadTest, WithoutANewRoadTheOldWalkGoesOn) {
    LoadRoads({"##########"});
    CEnemy* enemy = Spawn({{0, 0}, {9, 0}, false});
    step(64);
    LoadRoads({"###.######"});
    enemy->RenewRoad();
    step(Frames(3.5f));
    EXPECT_EQ(enemy->getPosition(), Centre(9, 0));
    EXPECT_FALSE(enemy->IsInMap());
}

}  // namespace
