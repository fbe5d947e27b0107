// Battle magic: what a learned skill level gives the magic, and what its casts pay and hurt.
#include "battle/Magic.h"

#include <gtest/gtest.h>

#include <memory>

#include "SoliderFixture.h"
#include "battle/Enemy.h"
#include "battle/EnergyPool.h"
#include "battle/Wave.h"
#include "state/GStorageData.h"

namespace {

using Globaldef::SKILL_BOMB;
using Globaldef::SKILL_FLAME;
using Globaldef::SKILL_FREEZE;

class MagicTest : public towertest::SoliderFixture {
protected:
    void SetUp() override {
        SoliderFixture::SetUp();
        // Comes after the base SetUp, which loads the energy file and clears the learned skills; a
        // learned energy skill would raise the maximum.
        CEnergyPool::Instance().Start();  // 100 of 300
    }
    void TearDown() override {
        CEnergyPool::Instance().Stop();
        SoliderFixture::TearDown();
    }

    static void Learn(Globaldef::SKILL_TYPE skill, int level) {
        CGStorageData::Instance().gameData.skills[skill] = static_cast<std::uint8_t>(level);
    }
    static float Energy() { return CEnergyPool::Instance().GetEnergy(); }
};

TEST_F(MagicTest, AMagicCarriesTheLearnedLevelOfItsSkill) {
    // Level 2 selects the second bomb record: cost 90.5, range 2.5, damage 400.
    Learn(SKILL_BOMB, 2);
    const CMagic bomb(SKILL_BOMB);
    EXPECT_TRUE(bomb.IsEnabled());
    EXPECT_FALSE(bomb.SupportTerrainData());
    EXPECT_FLOAT_EQ(bomb.GetRange(), 2.5f);
    EXPECT_EQ(bomb.GetShowInfo(), 90);  // a cost of 90.5
    EXPECT_FLOAT_EQ(bomb.GetItem().physical.value, 400);
    EXPECT_EQ(bomb.GetIconName(), "bomb_icon");
    EXPECT_EQ(bomb.GetTextureName(), "eff_bomb");
    // The skill's pos of 1|2 is added to the tile: (4 + 1, 3 + 2).
    EXPECT_EQ(bomb.AdjustPos({4, 3}), (Globaldef::Point{5, 5}));
}

TEST_F(MagicTest, AnUnlearnedSkillGivesADisabledMagicThatKeepsItsNames) {
    for (int saved : {0, 255, 3}) {  // locked, unlocked at level 0, past the skill's levels
        Learn(SKILL_BOMB, saved);
        const CMagic bomb(SKILL_BOMB);
        EXPECT_FALSE(bomb.IsEnabled()) << saved;
        // The names belong to the skill and not to a level, so they remain while range and cost
        // read 0.
        EXPECT_EQ(bomb.GetIconName(), "bomb_icon");
        EXPECT_FLOAT_EQ(bomb.GetRange(), 0);
        EXPECT_EQ(bomb.GetShowInfo(), 0);
    }
    const CMagic none(Globaldef::SKILL_NONE);
    EXPECT_FALSE(none.IsEnabled());
    EXPECT_EQ(none.GetIconName(), "");
}

TEST_F(MagicTest, TheIconIsGreyWhileThePoolCannotPay) {
    Learn(SKILL_BOMB, 2);
    const CMagic bomb(SKILL_BOMB);  // 90.5
    EXPECT_EQ(bomb.GetShowIndex(), 0);
    // Leaves 90, which equals the cost as shown but not the real 90.5: the comparison uses the
    // unrounded cost.
    CEnergyPool::Instance().Use(10);
    EXPECT_EQ(bomb.GetShowIndex(), 1);  // 90 < 90.5
}

TEST_F(MagicTest, CastsPayTheCostAndASecondOneEmptiesThePoolInsteadOfGoingBelow) {
    Learn(SKILL_FREEZE, 1);
    const CMagic freeze(SKILL_FREEZE);  // 50
    // The wave has no groups, so these casts only pay: 100, 50, 0. The third, without a tile or a
    // wave, finds the pool empty and leaves it at 0.
    CWave wave(board, 0);
    freeze.Cast({2, kRoadRow}, &wave);
    EXPECT_FLOAT_EQ(Energy(), 50);
    freeze.Cast({2, kRoadRow}, &wave);
    freeze.Cast();
    EXPECT_FLOAT_EQ(Energy(), 0);
}

TEST_F(MagicTest, ACastHurtsEveryEnemyInItsCircleFlyersIncluded) {
    Learn(SKILL_FLAME, 1);  // range 2, 100 damage to ground and air
    const CMagic flame(SKILL_FLAME);
    CWave wave(board, 0);
    // One group per enemy, so the enemy's index follows this list and not the column. The one in
    // column 6 flies.
    for (int x : {4, 1, 6, 2, 7}) {
        wave.AddGroup(Standing(x, 1000, 1, x == 6 ? 1 : 0));
    }
    Spawn(wave, 5);
    flame.Cast({4, kRoadRow}, &wave);
    EXPECT_FLOAT_EQ(Energy(), 70);
    // Within 2 tiles of column 4, the rim included: columns 2 to 6.
    std::vector<int> hp;
    for (int i = 0; i < 5; ++i) {
        hp.push_back(wave.GetEnemy(i)->GetHp());
    }
    // In spawn order: columns 4, 6 and 2 lie 0, 2 and 2 tiles away and lose 100; columns 1 and 7
    // lie 3 away and keep 1000.
    EXPECT_EQ(hp, (std::vector<int>{900, 1000, 900, 900, 1000}));
}

TEST_F(MagicTest, AFreezeCastFreezesTheEnemiesItHurts) {
    // At 100 % the freeze does not depend on chance, so a single cast settles the test.
    Learn(SKILL_FREEZE, 1);  // range 1.5, freeze 100 % for 2 s
    const CMagic freeze(SKILL_FREEZE);
    CWave wave(board, 0);
    wave.AddGroup(Standing(3, 1000));
    Spawn(wave, 1);
    freeze.Cast({3, kRoadRow}, &wave);
    EXPECT_TRUE(wave.GetEnemy(0)->GetFreeze().IsActive());
}

}  // namespace
