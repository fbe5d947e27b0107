// The range queries through which towers and magic find their targets.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleFixture.h"
#include "battle/Enemy.h"
#include "battle/PropertyTable.h"
#include "battle/Wave.h"
#include "state/GData.h"

namespace {

using battletest::BattleTest;
using battletest::kFrame;

// Enemies placed by the test around tile (5, 1); the tiles are 80 units wide.
class WaveRangeTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LoadRoads({
            "..........",
            "##########",
            "..........",
        });
        CGData::Instance().GetEntries() = {{{0, 1}, {9, 1}, false}};
        // A range of 1 is one tile, 80 units. Physical damage makes the tower look for walkers,
        // and a splash of 10 is more than any test places, so the count doesn't limit unless a
        // test lowers it.
        tower.range = 1;
        tower.physical = 10;
        tower.bonus.splash = Unit(10, 0);
    }

    // One enemy per entry of flies, spawned in that order (without walking) and placed at
    // the offsets from the tile's centre.
    void Place(const std::vector<engine::Point>& offsets, std::vector<int> flies = {}) {
        // Enemies without an entry become walkers (0); 1 means a flyer and a negative number a
        // stealthy walker.
        flies.resize(offsets.size(), 0);
        wave = std::make_unique<CWave>(board, 0);
        // One group for each enemy, so that each can have its own kind while its index still
        // follows the order of the list.
        for (int fly : flies) {
            GroupInfo group;
            group.count = 1;
            group.name = "grunt";
            group.enemy.speed = 1;
            group.enemy.hp = 10;
            group.enemy.fly = fly;
            group.enemy.stealth = fly < 0;
            // The negative number is only this helper's mark for stealth; the enemy itself has to
            // be a plain walker.
            if (fly < 0) {
                group.enemy.fly = 0;
            }
            wave->AddGroup(group);
        }
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            // A wave spawns at most one enemy a tick, hence one tick for each. The actions aren't
            // stepped, so nobody walks.
            wave->tick(kFrame);
        }
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            // Placed only after the last tick, so that all positions are exact when the query
            // runs.
            wave->GetEnemy(int(i))->setPosition(Centre(5, 1) + offsets[i]);
        }
    }

    // Keeps the order of the query's result, so the expectations check who comes first as well as
    // who is found.
    std::vector<int> Indexes(const std::vector<CEnemy*>& enemies) {
        std::vector<int> indexes;
        for (const CEnemy* enemy : enemies) {
            indexes.push_back(enemy->GetIndex());
        }
        return indexes;
    }
    std::vector<int> TowerTargets() { return Indexes(wave->GetEnemyInRange({5, 1}, tower)); }

    Globaldef::SoliderInfo tower;
    std::unique_ptr<CWave> wave;
};

TEST_F(WaveRangeTest, TakesTheEarliestSpawnedFirstUpToTheSplashCount) {
    // Enemy 1, at 200 units, is out of reach and takes up none of the splash count: the limit of 3
    // gives 0, 2 and 3.
    Place({{40, 0}, {200, 0}, {-40, 0}, {0, 10}, {0, -70}});
    EXPECT_EQ(TowerTargets(), (std::vector<int>{0, 2, 3, 4}));
    // The fraction is cut off, not rounded: 3.9 allows three targets, and 0.5 below allows none.
    tower.bonus.splash = Unit(3.9f, 0);
    EXPECT_EQ(TowerTargets(), (std::vector<int>{0, 2, 3}));
    tower.bonus.splash = Unit(1, 0);
    EXPECT_EQ(TowerTargets(), (std::vector<int>{0}));
    tower.bonus.splash = Unit(0.5f, 0);
    EXPECT_TRUE(TowerTargets().empty());
}

// The squared radius gets a tenth more, so the rim counts as inside.
TEST_F(WaveRangeTest, TheRimIsInsideAndAnythingBeyondIsNot) {
    // (48, 64) is exactly 80 units away, on the rim. The squared limit is 6400.1, while 80.01
    // squared is about 6401.6 and already outside.
    Place({{80, 0}, {0, 80.01f}, {48, 64}, {48.1f, 64}});
    EXPECT_EQ(TowerTargets(), (std::vector<int>{0, 2}));
    tower.range = 1.5f;
    EXPECT_EQ(TowerTargets(), (std::vector<int>{0, 1, 2, 3}));
}

struct KindCase {
    int physical;
    int fire;
    Item bonus;
    std::vector<int> expected;  // of a walker (0) and a flyer (1)
};

// A case replaces the fixture's whole bonus, so the splash must be set again: with a count below
// one the tower would find nobody whatever its damage.
Item WithSplash(Item item) {
    item.splash = Unit(10, 0);
    return item;
}

// Sets only the chances of the three effects; a chance above 0 is what lets the tower aim at both
// kinds.
Item Status(int slow, int burn, int freeze) {
    Item item;
    item.monster_speed.prob = slow;
    item.poison.prob = burn;
    item.dazzle.prob = freeze;
    return WithSplash(item);
}

class WaveRangeKinds : public WaveRangeTest, public testing::WithParamInterface<KindCase> {};

// Ground damage finds walkers, air damage flyers, and a slow, burn or freeze any enemy.
TEST_P(WaveRangeKinds, TheTowerFindsWhatItCanHit) {
    // Both stand 10 units from the centre, well in range, so only their kind decides who is found.
    Place({{10, 0}, {-10, 0}}, {0, 1});
    tower.physical = GetParam().physical;
    tower.fire = GetParam().fire;
    tower.bonus = GetParam().bonus;
    EXPECT_EQ(TowerTargets(), GetParam().expected);
}

// The last three show that an effect widens the search: physical damage alone misses the flyer,
// and a burn finds both without any damage.
INSTANTIATE_TEST_SUITE_P(Kinds, WaveRangeKinds,
                         testing::Values(KindCase{10, 0, WithSplash({}), {0}},
                                         KindCase{0, 10, WithSplash({}), {1}},
                                         KindCase{10, 10, WithSplash({}), {0, 1}},
                                         KindCase{0, 0, WithSplash({}), {}},
                                         KindCase{10, 0, Status(0, 0, 5), {0, 1}},
                                         KindCase{10, 0, Status(5, 0, 0), {0, 1}},
                                         KindCase{0, 0, Status(0, 5, 0), {0, 1}}));

TEST_F(WaveRangeTest, SkipsTheHiddenTheDeadAndThoseOffTheMap) {
    // All four share one spot, so only their state can tell them apart.
    Place({{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {-1, 0, 0, 0});
    EXPECT_TRUE(wave->GetEnemy(0)->IsInStealth());
    Item kill;
    kill.physical = Unit(1000, 0);
    // No tick follows, so the dead enemy still sits in its slot and the query itself has to pass
    // over it.
    wave->GetEnemy(1)->Hurt(kill);
    wave->GetEnemy(2)->SetRunFlag(false);
    EXPECT_EQ(TowerTargets(), (std::vector<int>{3}));
    // The circle query must skip the same enemies, even with flyers allowed and room for 100.
    EXPECT_EQ(Indexes(wave->GetEnemyInRange({5, 1}, 2, true, 100)), (std::vector<int>{3}));
    wave->GetEnemy(3)->OnSpriteEnd();
    EXPECT_TRUE(TowerTargets().empty());
}

// A stealthy enemy is seen only inside an anti-stealth aura, and checks at each of its steps.
TEST_F(WaveRangeTest, AStealthyEnemyIsFoundOnlyInsideAnAntiStealthAura) {
    Place({{0, 0}, {10, 0}}, {-1, -1});
    CEnemy* hidden = wave->GetEnemy(0);
    CEnemy* revealed = wave->GetEnemy(1);
    EXPECT_EQ(hidden->getColor(), (engine::Color3B{40, 40, 40}));
    EXPECT_EQ(hidden->getOpacity(), 64);
    EXPECT_TRUE(TowerTargets().empty());
    EXPECT_TRUE(wave->GetEnemyInRange({5, 1}, 2, true, 100).empty());

    // An aura whose rim passes a unit right of the first enemy.
    PropertyNode<Item> aura;
    // The aura's centre is 20 units from the first enemy, just beyond the radius of 19, and 10
    // from the second, which is inside.
    aura.radius = 19;
    aura.x = Centre(5, 1).x + 20;
    aura.y = Centre(5, 1).y;
    aura.value.anti_stealth = Unit(1, 0);
    CPropertyTable<Item>::Instance().AddNode(this, aura);
    // Adding the aura reveals nobody by itself; the enemies look for it during this tick.
    wave->tick(kFrame);
    EXPECT_TRUE(hidden->IsInStealth());
    EXPECT_FALSE(revealed->IsInStealth());
    EXPECT_EQ(revealed->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(revealed->getOpacity(), 255);
    EXPECT_EQ(TowerTargets(), std::vector<int>{1});
    EXPECT_EQ(Indexes(wave->GetEnemyInRange({5, 1}, 2, true, 100)), std::vector<int>{1});

    // Now 30 units from the aura's centre but still only 10 from the tower's, so it is stealth and
    // not distance that hides it after the tick.
    revealed->setPosition(Centre(5, 1) + engine::Point(-10, 0));
    wave->tick(kFrame);
    EXPECT_TRUE(revealed->IsInStealth());
    EXPECT_TRUE(TowerTargets().empty());
}

TEST_F(WaveRangeTest, TheCircleTakesFlyersOnlyWhenAskedAndStopsAtItsLimit) {
    // Two flyers, 0 and 3, the latter 300 units away: outside a radius of 1 tile (80 units) but
    // inside one of 4 (320).
    Place({{0, 0}, {20, 0}, {-20, 0}, {300, 0}}, {1, 0, 0, 1});
    EXPECT_EQ(Indexes(wave->GetEnemyInRange({5, 1}, 1, false, 100)), (std::vector<int>{1, 2}));
    EXPECT_EQ(Indexes(wave->GetEnemyInRange({5, 1}, 1, true, 100)), (std::vector<int>{0, 1, 2}));
    // The limit keeps the lowest indexes, not the nearest enemies, and a limit of 0 gives an empty
    // list.
    EXPECT_EQ(Indexes(wave->GetEnemyInRange({5, 1}, 1, true, 2)), (std::vector<int>{0, 1}));
    EXPECT_TRUE(wave->GetEnemyInRange({5, 1}, 1, true, 0).empty());
    EXPECT_EQ(Indexes(wave->GetEnemyInRange({5, 1}, 4, true, 100)), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(WaveRangeTest, AnEndedWaveFindsNothing) {
    // A wave without groups has ended from the start, so both forms of the query must cope with
    // having no enemies at all.
    wave = std::make_unique<CWave>(board, 0);
    EXPECT_TRUE(wave->IsEnd());
    EXPECT_TRUE(wave->GetEnemyInRange({5, 1}, tower).empty());
    EXPECT_TRUE(wave->GetEnemyInRange({5, 1}, 10, true, 100).empty());
}

}  // namespace
