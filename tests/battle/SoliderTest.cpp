// Towers: prices fixed at placement, the terrain bonus, the fire interval, the choice of targets
// and the falloff of a volley, turning, the animated levels, attack sounds, upgrades, selling
// and the auras of assistant towers.
#include "battle/Solider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SoliderFixture.h"
#include "battle/Enemy.h"
#include "battle/PropertyTable.h"
#include "battle/SoliderMgr.h"
#include "battle/Wave.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "state/GData.h"

namespace {

using Globaldef::Point;
using Globaldef::SOLIDER_GUN;
using Globaldef::SOLIDER_ML;
using Globaldef::SOLIDER_RADAR;
using Globaldef::SOLIDER_TANK;
using Globaldef::SOLIDER_TOWER;
using towertest::kFrame;

// The wall clock the attack sounds are spaced by, set by the tests.
std::uint32_t g_now = 100000;
// Stands in for the real clock, so time moves when a test adds milliseconds to g_now and not while
// the code runs.
std::uint32_t TestClock() {
    return g_now;
}

// Most tests place a tower one tile above the road at (3, 3) and enemies that stand still on the
// road, so that distances, frames and damage can be worked out by hand.
class SoliderTest : public towertest::SoliderFixture {
protected:
    void SetUp() override {
        SoliderFixture::SetUp();
        // The clock is set for the class and not for one tower, so the earlier one is kept and put
        // back in TearDown. Otherwise later tests would run on the frozen time.
        previousClock = CSolider::SetWallClock(TestClock);
        CGData::Instance().SetMoney(100000);
    }
    void TearDown() override {
        CSolider::SetWallClock(previousClock);
        SoliderFixture::TearDown();
    }

    // Builds a wave without delay and ticks it until everything has spawned. With groups of one
    // enemy, GetEnemy(i) is then the enemy of the i-th group.
    std::unique_ptr<CWave> Wave(std::initializer_list<GroupInfo> groups) {
        auto wave = std::make_unique<CWave>(board, 0.0f);
        for (const GroupInfo& group : groups) {
            wave->AddGroup(group);
        }
        Spawn(*wave, static_cast<int>(wave->GetTotal()));
        return wave;
    }

    // Frames as the battle scene runs them: the actions, then the towers, then the wave.
    void Run(CWave& wave, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The actions come first, so an animation started by a shot in this frame begins to
            // move in the next one.
            step();
            manager.tick(&wave, kFrame);
            wave.tick(kFrame);
        }
    }

    // Compares the sprite with the cached frame of that name, so the frame must have been loaded.
    static bool Shows(const engine::Sprite* sprite, const std::string& frame) {
        return sprite->isFrameDisplayed(
            engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame));
    }

    // Damage taken so far, counted from the group's full hit points.
    static int Lost(const CEnemy* enemy) { return enemy->GetInfo().hp - enemy->GetHp(); }

    CSoliderMgr manager;
    CSolider::WallClock previousClock = nullptr;
};

// The price of each level as this tower sees it: first the price of placing it, then the fees of
// levels 2 to 9.
std::vector<int> Prices(CSolider* solider) {
    std::vector<int> prices;
    for (const Globaldef::SoliderInfo& level : solider->GetRealSoliderInfos()) {
        prices.push_back(level.price);
    }
    return prices;
}

TEST_F(SoliderTest, EachTowerOfAKindRaisesThePricesOfTheNextByAFifthAndSellingGivesNothingBack) {
    CSolider* first = Build(manager, SOLIDER_GUN, {0, 0});
    EXPECT_EQ(Prices(first), (std::vector<int>{100, 50, 80, 120, 130, 140, 150, 160, 170}));
    CSolider* second = Build(manager, SOLIDER_GUN, {1, 0});
    // One earlier gun adds a fifth of the base: 100 becomes 120, 50 becomes 60, 80 becomes 96.
    EXPECT_EQ(Prices(second), (std::vector<int>{120, 60, 96, 144, 156, 168, 180, 192, 204}));
    first->OnSell();
    manager.DelSolider({0, 0});
    CSolider* third = Build(manager, SOLIDER_GUN, {2, 0});
    // Two earlier guns add two fifths of the base, 100 + 2 x 20 = 140, and not a fifth on top of
    // 120. The sold gun still counts.
    EXPECT_EQ(Prices(third).front(), 140);
    EXPECT_EQ(Prices(second).front(), 120);  // kept from its own placement
    EXPECT_EQ(Prices(Build(manager, SOLIDER_TANK, {3, 0})).front(), 200);  // a count per kind
}

TEST_F(SoliderTest, ATowerStandsOnItsTileCentreFacingLeftWithItsFirstStar) {
    CSolider* solider = Build(manager, SOLIDER_GUN, {3, 4});
    EXPECT_EQ(solider->getPosition(), Centre(Point{3, 4}));
    EXPECT_EQ(solider->GetPos(), (Point{3, 4}));
    EXPECT_EQ(solider->GetType(), SOLIDER_GUN);
    EXPECT_EQ(solider->GetLevel(), 1);
    EXPECT_EQ(solider->GetDirection(), Globaldef::DIR_LEFT);
    EXPECT_TRUE(Shows(solider, "gun_l_1.png"));
    ASSERT_EQ(solider->getChildrenCount(), 1u);
    auto* star = dynamic_cast<engine::Sprite*>(solider->getChildren().front());
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(Shows(star, "star1.png"));
    EXPECT_FLOAT_EQ(star->getScale(), 0.5f);
    // A child's position counts from its parent's lower-left corner, so (10, 10) is the tower's
    // centre and the star sits 34 right of it and 34 below.
    EXPECT_EQ(star->getPosition(), engine::Point(10 + 34, 10 - 34));  // a 20 x 20 tower
}

TEST_F(SoliderTest, OnLandTheLevelsGainTheHighlandBonus) {
    Item bonus;
    // The first number of a Unit is added and the second is a percentage: range 2 + 1 = 3, and
    // damage 100 raised by 50 % = 150.
    bonus.highland_range = Unit(1, 0);
    bonus.highland_damage = Unit(0, 50);
    CGData::Instance().SetItem(bonus);
    CSolider* land = Build(manager, SOLIDER_GUN, kLand);
    CSolider* plain = Build(manager, SOLIDER_GUN, {7, 4});
    EXPECT_FLOAT_EQ(land->GetRange(), 3);
    EXPECT_EQ(land->GetSoliderInfo().physical, 150);
    EXPECT_FLOAT_EQ(plain->GetRange(), 2);
    EXPECT_EQ(plain->GetSoliderInfo().physical, 100);
}

TEST_F(SoliderTest, FiresOncePerIntervalOfOneOverSpeedTimesGameSpeed) {
    for (int speed : {1, 2}) {
        CGData::Instance().SetAccRate(speed);
        // A new manager and tower for each game speed, so the fire timer starts from 0.
        CSoliderMgr towers;
        Build(towers, SOLIDER_GUN, {3, 3});
        // Enough hit points to outlast the shots, since a dead enemy would end the series.
        auto wave = Wave({Standing(3, 100000)});
        CEnemy* enemy = wave->GetEnemy(0);
        std::vector<int> shots;  // frame of each hit
        for (int frame = 1; frame <= 128; ++frame) {
            const int before = enemy->GetHp();
            towers.tick(wave.get(), kFrame);
            if (enemy->GetHp() != before) {
                shots.push_back(frame);
            }
        }
        // 64 frames make one second. At speed 1 the interval is 64 frames, halved to 32 by game
        // speed 2. The first shot also waits a whole interval.
        const std::vector<int> expected =
            speed == 1 ? std::vector<int>{64, 128} : std::vector<int>{32, 64, 96, 128};
        EXPECT_EQ(shots, expected) << "game speed " << speed;
        towers.DelSolider({3, 3});
    }
}

TEST_F(SoliderTest, WithNoTargetATowerStaysReadyAndFiresTheFrameOneComesIntoRange) {
    CSolider* solider = Build(manager, SOLIDER_GUN, {3, 3});
    auto empty = std::make_unique<CWave>(board, 0.0f);
    empty->AddGroup(Standing(8, 1000));  // not spawned yet
    // Nearly eight seconds without a target.
    for (int i = 0; i < 500; ++i) {
        manager.tick(empty.get(), kFrame);
    }
    // The timer stops at one full interval, so waiting does not save up several shots.
    EXPECT_FLOAT_EQ(solider->GetFireTimer(), 1);

    // The enemy out of range comes first in the wave, so the tower has to pass over it to find the
    // second, one tile away.
    auto wave = Wave({Standing(8, 1000), Standing(3, 1000)});  // only the second in range
    manager.tick(wave.get(), kFrame);
    EXPECT_EQ(Lost(wave->GetEnemy(0)), 0);
    EXPECT_EQ(Lost(wave->GetEnemy(1)), 100);
    // The interval is taken off the timer instead of setting it to 0: 1 + one frame - 1 leaves one
    // frame towards the next shot.
    EXPECT_FLOAT_EQ(solider->GetFireTimer(), kFrame);
}

TEST_F(SoliderTest, AVolleyHitsUpToTheSplashCountInSpawnOrderEachAtSixTenthsOfTheOneBefore) {
    Build(manager, SOLIDER_TANK, {3, 3});  // splash 3, range 3, physical 100, speed 1
    // Spawn order differs from distance on purpose: the fourth enemy is the nearest one, and the
    // last is out of range.
    auto wave = Wave({Standing(5, 1000), Standing(2, 1000), Standing(4, 1000), Standing(3, 1000),
                      Standing(8, 1000)});
    Run(*wave, 64);
    std::vector<int> lost;
    for (int i = 0; i < 5; ++i) {
        lost.push_back(Lost(wave->GetEnemy(i)));
    }
    // 100, then 100 x 0.6 = 60, then 60 x 0.6 = 36. With three targets used up, the nearest enemy
    // gets nothing.
    EXPECT_EQ(lost, (std::vector<int>{100, 60, 36, 0, 0}));
}

TEST_F(SoliderTest, FlyersAreTargetedWithAirDamageOrAStatusEffect) {
    struct Case {
        Globaldef::SOLIDER_TYPE kind;
        bool hitsFlyer;
    };
    // The gun has air damage; the tank ground damage only; the pulse tower ground damage and a
    // slow.
    for (const Case c :
         {Case{SOLIDER_GUN, true}, Case{SOLIDER_TANK, false}, Case{SOLIDER_TOWER, true}}) {
        CSoliderMgr towers;
        CSolider* solider = Build(towers, c.kind, {3, 3});
        // The last argument makes the enemy a flyer.
        auto wave = Wave({Standing(3, 1000, 1, 1)});
        for (int i = 0; i < 64; ++i) {
            towers.tick(wave.get(), kFrame);
        }
        CEnemy* flyer = wave->GetEnemy(0);
        // The pulse tower has no air damage, so its hit on a flyer shows as a slow and not as lost
        // hit points.
        const bool hit = Lost(flyer) > 0 || flyer->GetSlow().IsActive();
        EXPECT_EQ(hit, c.hitsFlyer) << c.kind;
        // After 64 frames a tower that fired is back at 0, and one that found no target waits at
        // the full interval of 1.
        EXPECT_FLOAT_EQ(solider->GetFireTimer(), c.hitsFlyer ? 0 : 1) << c.kind;
        towers.DelSolider({3, 3});
    }
}

TEST_F(SoliderTest, TurnsToTheFirstTargetByTheSectorOfItsAngle) {
    struct Case {
        float dx;  // target minus tower
        float dy;
        Globaldef::DIRECTION facing;
        const char* frame;
    };
    // The c in these notes is twice the angle, cut to a whole number: 22.6 degrees gives 45 and
    // still faces right, 23.03 degrees gives 46 and faces down right. The second and third cases
    // stand on either side of that border.
    const Case cases[] = {
        {80, -80, Globaldef::DIR_DOWN_RIGHT, "gun_dr_1.png"},      // 45 degrees below: c = 90
        {240, -100, Globaldef::DIR_RIGHT, "gun_r_1.png"},          // 22.6 degrees: c = 45
        {100, -42.5f, Globaldef::DIR_DOWN_RIGHT, "gun_dr_1.png"},  // 23.03 degrees: c = 46
        {0, -80, Globaldef::DIR_DOWN, "gun_d_1.png"},
        {-80, -80, Globaldef::DIR_DOWN_LEFT, "gun_dl_1.png"},
        {-80, 0, Globaldef::DIR_LEFT, "gun_l_1.png"},
        {-80, 80, Globaldef::DIR_UP_LEFT, "gun_ul_1.png"},
        {0, 80, Globaldef::DIR_UP, "gun_u_1.png"},
        {80, 80, Globaldef::DIR_UP_RIGHT, "gun_ur_1.png"},
        {80, 0, Globaldef::DIR_RIGHT, "gun_r_1.png"},
    };
    // One enemy serves every case. It does not move, so its position is read once, and it has hit
    // points to spare.
    auto wave = Wave({Standing(3, 100000)});
    const engine::Point target = wave->GetEnemy(0)->getPosition();
    for (const Case& c : cases) {
        CSoliderMgr towers;
        CSolider* solider = Build(towers, SOLIDER_GUN, {3, 3});
        // The range is counted from the tile, the turn from where the sprite stands.
        solider->setPosition(target.x - c.dx, target.y - c.dy);
        // One interval, so that the tower fires once: the turn comes with the shot.
        for (int i = 0; i < 64; ++i) {
            towers.tick(wave.get(), kFrame);
        }
        EXPECT_EQ(solider->GetDirection(), c.facing) << c.dx << "," << c.dy;
        EXPECT_TRUE(Shows(solider, c.frame)) << c.frame;
        towers.DelSolider({3, 3});
    }
}

TEST_F(SoliderTest, AShotPlaysTheDirectionsFramesOnceAndReturnsToTheFirst) {
    CSolider* solider = Build(manager, SOLIDER_GUN, {3, 3});
    auto wave = Wave({Standing(3, 100000)});  // straight below
    // The shot falls in the last of these frames, turning the tower downwards and showing the
    // first frame of that direction.
    Run(*wave, 64);
    EXPECT_TRUE(Shows(solider, "gun_d_1.png"));
    // 20 frames are 20 / 64 = 0.31 s, just past the 0.3 s at which the second frame takes over.
    Run(*wave, 20);  // 0.31 s into the turn
    EXPECT_TRUE(Shows(solider, "gun_d_2.png"));
    // 40 frames after the shot is 0.63 s, so the animation has ended and the next shot, due at 64,
    // has not yet restarted it.
    Run(*wave, 20);  // past its 0.6 s
    EXPECT_TRUE(Shows(solider, "gun_d_1.png"));
}

TEST_F(SoliderTest, AnAnimatedLevelLoopsItsFramesAndNeverTurns) {
    CSolider* solider = Build(manager, SOLIDER_ML, {3, 3});
    auto wave = Wave({Standing(3, 100000)});  // straight below
    for (int shot = 0; shot < 3; ++shot) {
        Run(*wave, 64);
        // The enemy is straight below, yet the tower keeps the direction it was built with.
        EXPECT_EQ(solider->GetDirection(), Globaldef::DIR_LEFT);
    }
    // Three shots of 100, so the missing turn does not mean that it held its fire.
    EXPECT_EQ(Lost(wave->GetEnemy(0)), 300);
    // 3.16 s into a loop of three frames of 0.3 s: its second frame.
    Run(*wave, 10);
    // 202 frames are 3.16 s. Three loops of 0.9 s take 2.7, which leaves 0.46 s, within the second
    // frame's 0.3 to 0.6. The shots did not restart the loop.
    EXPECT_TRUE(Shows(solider, "ml_l_2.png"));
}

TEST_F(SoliderTest, AttackSoundsAreTheKindsAndAtMostOneEveryTwoSecondsPerTower) {
    CSolider* gun = Build(manager, SOLIDER_GUN, {0, 0});
    gun->PlayAttackSound();
    g_now += 1500;
    gun->PlayAttackSound();  // 1.5 s later: none
    g_now += 499;
    gun->PlayAttackSound();  // 1.999 s after the first: none
    // Exactly 2000 ms after the sound that played. The two silent calls in between did not restart
    // the wait.
    g_now += 1;
    gun->PlayAttackSound();
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"gun1", "gun1"}));

    struct Case {
        Globaldef::SOLIDER_TYPE kind;
        int level;
        std::vector<std::string> played;
    };
    // The gun changes its sound with its branch: levels 3, 5 and 8 stand for the common levels,
    // the first branch and the second. The radar's level 7 attacks without a sound.
    const Case cases[] = {
        {SOLIDER_GUN, 3, {"gun1"}},   {SOLIDER_GUN, 5, {"gun2"}},
        {SOLIDER_GUN, 8, {"gun3"}},   {SOLIDER_TANK, 1, {"tank"}},
        {SOLIDER_TOWER, 1, {"wave"}}, {SOLIDER_ML, 1, {"rocket_launch"}},
        {SOLIDER_RADAR, 7, {}},
    };
    int x = 1;
    for (const Case& c : cases) {
        // A new tower for each case, because the clock stands still here and a tower that has just
        // sounded would stay silent. Column 0 is taken by the gun above.
        CSolider* solider = Build(manager, c.kind, {x++, 0});
        // Sets any level directly, without going through those before it.
        solider->OnUpgradeClick(nullptr, c.level);
        // Drops whatever building and upgrading recorded, so that the attack sound is checked
        // alone.
        TakeSounds();
        solider->PlayAttackSound();
        EXPECT_EQ(TakeSounds(), c.played) << c.kind << " level " << c.level;
    }
}

TEST_F(SoliderTest, AnUpgradePaysTheLevelsPriceAndShowsItsPictureAndStar) {
    struct Case {
        int level;
        const char* picture;
        const char* star;
        float paid;
    };
    // Stars start again with each group of three levels: 4 and 7 show one, 8 two, 6 three. The
    // picture changes with the branch and not with each level.
    const Case cases[] = {
        {2, "gun_l_1.png", "star2.png", 50},    {3, "gun_l_1.png", "star3.png", 80},
        {4, "heavy_l_1.png", "star1.png", 120}, {6, "heavy_l_1.png", "star3.png", 140},
        {7, "rapid_l_1.png", "star1.png", 150}, {8, "rapid_l_1.png", "star2.png", 160}};
    CSolider* solider = Build(manager, SOLIDER_GUN, {3, 4});
    // Fetched once, because an upgrade changes the picture of the same star sprite and does not
    // make another.
    auto* star = static_cast<engine::Sprite*>(solider->getChildren().front());
    for (const Case& c : cases) {
        const float before = CGData::Instance().GetMoney();
        solider->OnUpgradeClick(nullptr, c.level);
        EXPECT_EQ(solider->GetLevel(), c.level);
        EXPECT_FLOAT_EQ(before - CGData::Instance().GetMoney(), c.paid) << c.level;
        EXPECT_TRUE(Shows(solider, c.picture)) << c.level;
        EXPECT_TRUE(Shows(star, c.star)) << c.level;
    }
}

TEST_F(SoliderTest, SellingPaysTheCurrentLevelsSellPrice) {
    CGData::Instance().SetMoney(1000);
    CSolider* solider = Build(manager, SOLIDER_GUN, {3, 4});
    solider->OnUpgradeClick(nullptr, 2);  // 950
    solider->OnSell();
    // 1000 - 50 for level 2 leaves 950, and that level sells for 90. Build itself leaves the gold
    // unchanged.
    EXPECT_FLOAT_EQ(CGData::Instance().GetMoney(), 1040);
}

TEST_F(SoliderTest, AnAssistantNeverFiresAndCountsItsOwnAura) {
    CSolider* radar = Build(manager, SOLIDER_RADAR, {3, 3});
    // The table is keyed by the tower that projects the aura.
    const PropertyNode<Item>* aura = CPropertyTable<Item>::Instance().GetNode(radar);
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->radius, 160);  // range 2 before its own aura
    EXPECT_EQ(engine::Point(aura->x, aura->y), Centre(Point{3, 3}));
    // The tower stands in its own aura, 2 + 1 = 3, but the radius above was taken before the aura
    // was in the table.
    EXPECT_FLOAT_EQ(radar->GetRange(), 3);
    EXPECT_TRUE(radar->IsAssistant());

    auto wave = Wave({Standing(3, 1000)});
    Run(*wave, 200);
    EXPECT_EQ(Lost(wave->GetEnemy(0)), 0);
    // The timer does not even run, unlike that of an attacking tower without a target, which fills
    // up to 1.
    EXPECT_FLOAT_EQ(radar->GetFireTimer(), 0);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(SoliderTest, NeighboursSeeAnAuraWhileItStandsAndTheRimCounts) {
    CSolider* radar = Build(manager, SOLIDER_RADAR, {3, 3});  // radius 160: two tiles
    // Two tiles away is exactly the radius of 160, and the rim belongs to the aura.
    CSolider* rim = Build(manager, SOLIDER_GUN, {5, 3});
    // Two tiles across and one up is about 179 units, just outside.
    CSolider* beyond = Build(manager, SOLIDER_GUN, {5, 4});
    EXPECT_FLOAT_EQ(rim->GetRange(), 3);
    EXPECT_FLOAT_EQ(beyond->GetRange(), 2);
    // Index 8 is level 9, whose own range is 2.5.
    EXPECT_FLOAT_EQ(rim->GetRealSoliderInfos()[8].range, 3.5f);  // every level raised

    radar->OnSell();
    // OnSell pays out, and removing the tower from the manager is a separate step.
    manager.DelSolider(radar->GetPos());
    EXPECT_EQ(CPropertyTable<Item>::Instance().GetCount(), 0u);
    // The range falls back at once, without a tick or a new placement of the neighbour.
    EXPECT_FLOAT_EQ(rim->GetRange(), 2);
}

TEST_F(SoliderTest, UpgradesOfAnAssistantOverwriteItsAuraAndAnAttackingLevelDropsIt) {
    CSolider* radar = Build(manager, SOLIDER_RADAR, {3, 3});
    radar->OnUpgradeClick(nullptr, 2);
    radar->OnUpgradeClick(nullptr, 3);
    radar->OnUpgradeClick(nullptr, 4);  // the command aura: range +2 around range 2.5
    const PropertyNode<Item>* aura = CPropertyTable<Item>::Instance().GetNode(radar);
    ASSERT_NE(aura, nullptr);
    // The radius is worked out while the level 3 aura of +1 still counts: (2.5 + 1) x 80 = 280.
    // The new aura then replaces it under the same key.
    EXPECT_EQ(aura->radius, 280);  // 2.5 + 1 of its own earlier aura, in board units
    EXPECT_FLOAT_EQ(aura->value.range.value, 2);
    // 2.5 + 2: the new bonus takes the place of the old +1 and is not added to it.
    EXPECT_FLOAT_EQ(radar->GetRange(), 4.5f);

    CSolider* sentry = Build(manager, SOLIDER_RADAR, {6, 4});
    sentry->OnUpgradeClick(nullptr, 7);  // an attacking level
    EXPECT_EQ(CPropertyTable<Item>::Instance().GetNode(sentry), nullptr);
    // The entry left is the first radar's.
    EXPECT_EQ(CPropertyTable<Item>::Instance().GetCount(), 1u);
}

TEST_F(SoliderTest, AnAssistantBuiltInsideAnotherAuraProjectsItsWiderRange) {
    Build(manager, SOLIDER_RADAR, {3, 3});
    // One tile from the first radar, well inside its radius of 160.
    CSolider* second = Build(manager, SOLIDER_RADAR, {4, 3});
    const PropertyNode<Item>* aura = CPropertyTable<Item>::Instance().GetNode(second);
    ASSERT_NE(aura, nullptr);
    // (2 + 1) x 80 = 240. Built on its own, it would have had 160.
    EXPECT_EQ(aura->radius, 240);  // 2 tiles and 1 of the first radar's aura
}

TEST_F(SoliderTest, ATowerLeavesTheAuraTableWhenItGoes) {
    CSolider* radar = Build(manager, SOLIDER_RADAR, {3, 3});
    ASSERT_NE(CPropertyTable<Item>::Instance().GetNode(radar), nullptr);
    // Clears the board without asking the manager, so the aura can go only through the end of the
    // tower itself.
    board->removeAllChildrenWithCleanup(true);
    step();  // the end of the frame lets go of the tower
    // Asked by count, since the tower behind the radar pointer is gone by now.
    EXPECT_EQ(CPropertyTable<Item>::Instance().GetCount(), 0u);
}

}  // namespace
