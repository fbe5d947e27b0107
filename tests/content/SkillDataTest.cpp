/*
 * Checks how skill sections of an ini text become skills with numbered levels, and what is made of
 * them. The fixture installs one shared text, and each SkillDataTest case builds its own
 * CSkillData from it. Saved skill levels and battle results live in CGStorageData; GetTotalSkill
 * reads the levels, and GetDescribe depends on the results when a level waits for a difficulty.
 * Update then hands the total to CGData.
 */
#include "content/SkillData.h"

#include <gtest/gtest.h>

#include "foundation/Ini.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "support/ContentFixture.h"

using Globaldef::SKILL_BOMB;
using Globaldef::SKILL_ESTATES;
using Globaldef::SKILL_FLAME;
using Globaldef::SKILL_FREEZE;
using Globaldef::SKILL_LIFE;
using Globaldef::SKILL_NONE;

namespace {

// The sections differ in how they open: estates, terrain and flame start with a head record, while
// life, freeze and bomb go straight to level 1. The second estates level carries need_level=2 for
// the difficulty test, and energy_skill is left out so that a skill without a section can be
// checked.
constexpr std::string_view kSkills = R"(estates_skill {
pos=10|20
init_gold=10
init_gold=30, need_level=2
}
life_skill {
init_life=2, buy_gold=100, name=Life I
init_life=5, buy_gold=200
init_life=9, buy_gold=400
}
terrain_skill {
info=Stronger on high ground.\nEvery level helps., texture=hill.png
highland_damage_pc=10
highland_damage_pc=20
}
flame_skill {
texture=flame.png, icon=flame_icon, pos=3
physical=100, fire=80, range=2.5
}
freeze_skill {
dazzle_prob=100, dazzle_time=1.5, range=2
}
bomb_skill {
physical=120, range=1.75
}
)";

const ItemColor kGreen{0, 255, 0};
const ItemColor kYellow{255, 255, 0};

class SkillDataTest : public testsupport::ContentTest {
protected:
    void SetUp() override {
        AddRecords("skills.txt", kSkills);
        Install();
    }

    static void SetSaved(Globaldef::SKILL_TYPE skill, int level) {
        // Levels are stored as single bytes, so the 255 used below is the largest value that fits.
        CGStorageData::Instance().gameData.skills[skill] = static_cast<std::uint8_t>(level);
    }

    // Wins battle 8 of campaign 7 at a difficulty, which opens the next one.
    static void OpenAfter(int difficulty) {
        CGStorageData::Instance()
            .battleResult.GetCampaign(7, difficulty)
            ->SetResult(8, BattleResult(5, 0));
    }
};

TEST_F(SkillDataTest, HeadsAndLevels) {
    CIni ini("skills.txt");
    CSkillData data(ini);
    // A first record with only "pos" is a head.
    const CSkill& estates = data.GetSkill(SKILL_ESTATES);
    EXPECT_EQ(estates.GetPos(), (Globaldef::Point{10, 20}));
    EXPECT_EQ(estates.GetLevelCount(), 2);
    EXPECT_EQ(estates.GetLevel(1)->init_gold.value, 10.0f);
    // Level keys only: the first record is level 1.
    const CSkill& life = data.GetSkill(SKILL_LIFE);
    EXPECT_EQ(life.GetLevelCount(), 3);
    EXPECT_EQ(life.GetLevel(1)->name, "Life I");
    // The record has no filename, so the name stands in for it.
    EXPECT_EQ(life.GetLevel(1)->filename, "Life I");
    EXPECT_EQ(life.GetLevel(3)->buy_gold, 400);
    EXPECT_EQ(life.GetPos(), (Globaldef::Point{0, 0}));
    // Levels count from 1, and a number outside 1 to 3 gives null instead of the nearest level.
    for (int n : {0, 4, 255, -1}) {
        EXPECT_EQ(life.GetLevel(n), nullptr) << n;
    }

    const CSkill& flame = data.GetSkill(SKILL_FLAME);
    EXPECT_EQ(flame.GetTextureName(), "flame.png");
    EXPECT_EQ(flame.GetIconName(), "flame_icon");
    // A position with one number takes it as x and leaves y at 0.
    EXPECT_EQ(flame.GetPos(), (Globaldef::Point{3, 0}));
    EXPECT_EQ(flame.GetLevelCount(), 1);

    // A skill without a section, and values outside the nine, are empty skills.
    EXPECT_EQ(data.GetSkill(Globaldef::SKILL_ENERGY).GetLevelCount(), 0);
    EXPECT_EQ(data.GetSkill(9).GetLevelCount(), 0);
    EXPECT_EQ(data.GetSkill(-1).GetLevelCount(), 0);
}

TEST_F(SkillDataTest, EffectTexts) {
    CIni ini("skills.txt");
    CSkillData data(ini);
    EXPECT_EQ(CSkill::GetDescribe(SKILL_FLAME, data.GetSkill(SKILL_FLAME).GetLevel(1)),
              "Damage(G):100, Damage(A):80, Range:2.5\n");
    EXPECT_EQ(CSkill::GetDescribe(SKILL_BOMB, data.GetSkill(SKILL_BOMB).GetLevel(1)),
              "Damage(G):120, Range:1.75\n");
    // The record's dazzle_prob does not show in the text; only the time and the range do.
    EXPECT_EQ(CSkill::GetDescribe(SKILL_FREEZE, data.GetSkill(SKILL_FREEZE).GetLevel(1)),
              "Freeze Time:1.5 second, Range:2\n");
    EXPECT_EQ(CSkill::GetDescribe(SKILL_LIFE, data.GetSkill(SKILL_LIFE).GetLevel(2)),
              "+5 initial lives\n");
    EXPECT_EQ(CSkill::GetDescribe(SKILL_LIFE, nullptr), "");
}

TEST_F(SkillDataTest, SkillScreenTexts) {
    CIni ini("skills.txt");
    CSkillData data(ini);
    ItemColor colour;
    const CSkill& life = data.GetSkill(SKILL_LIFE);
    EXPECT_EQ(life.GetDescribe(SKILL_LIFE, 1, colour),
              "Current:+2 initial lives\nNext:+5 initial lives\n");
    EXPECT_EQ(colour, kGreen);
    // Level 3 is the last, so there is no "Next" line.
    EXPECT_EQ(life.GetDescribe(SKILL_LIFE, 3, colour), "Current:+9 initial lives\n");
    EXPECT_EQ(colour, kGreen);
    // Unlocked at level 0 (255): no current level, and no level 256 either.
    EXPECT_EQ(life.GetDescribe(SKILL_LIFE, 255, colour), "");
    EXPECT_EQ(life.GetDescribe(SKILL_LIFE, 0, colour), "Next:+2 initial lives\n");

    // The info text stands for the level texts; "\n" pairs are line breaks.
    const CSkill& terrain = data.GetSkill(Globaldef::SKILL_TERRAIN);
    EXPECT_EQ(terrain.GetDescribe(Globaldef::SKILL_TERRAIN, 1, colour),
              "Stronger on high ground.\nEvery level helps.");
    EXPECT_EQ(colour, kGreen);
}

TEST_F(SkillDataTest, NextLevelWaitingForADifficulty) {
    CIni ini("skills.txt");
    CSkillData data(ini);
    const CSkill& estates = data.GetSkill(SKILL_ESTATES);
    ItemColor colour;
    // Level 2 needs difficulty 2. With nothing won it is still shut, so the text gains the extra
    // line and the colour turns yellow.
    EXPECT_EQ(estates.GetDescribe(SKILL_ESTATES, 1, colour),
              "Current:+10 initial gold\nNext:+30 initial gold\n(Available in HARD)");
    EXPECT_EQ(colour, kYellow);
    OpenAfter(0);
    // Winning difficulty 0 opens difficulty 1, which is still below the 2 that the level needs.
    estates.GetDescribe(SKILL_ESTATES, 1, colour);
    EXPECT_EQ(colour, kYellow);
    OpenAfter(1);
    // Winning difficulty 1 opens difficulty 2, so the extra line goes and the colour is green
    // again.
    EXPECT_EQ(estates.GetDescribe(SKILL_ESTATES, 1, colour),
              "Current:+10 initial gold\nNext:+30 initial gold\n");
    EXPECT_EQ(colour, kGreen);
}

TEST_F(SkillDataTest, TotalOfThePassiveSkillsCurrentLevels) {
    CIni ini("skills.txt");
    CSkillData data(ini);
    EXPECT_TRUE(data.GetTotalSkill().init_gold.IsZero());
    // 255 and 0 both stand for no current level and add nothing to the total.
    SetSaved(SKILL_ESTATES, 255);
    SetSaved(SKILL_LIFE, 0);
    SetSaved(SKILL_FLAME, 1);  // magic is not summed
    Item total = data.GetTotalSkill();
    EXPECT_TRUE(total.init_gold.IsZero());
    EXPECT_TRUE(total.physical.IsZero());

    SetSaved(SKILL_ESTATES, 2);
    SetSaved(SKILL_LIFE, 2);
    // Terrain has two levels. Level 9 adds nothing; it is not cut down to level 2.
    SetSaved(Globaldef::SKILL_TERRAIN, 9);  // past its last level
    total = data.GetTotalSkill();
    EXPECT_EQ(total.init_gold.value, 30.0f);  // the level's own value, lower levels not added
    EXPECT_EQ(total.init_life.value, 5.0f);
    EXPECT_TRUE(total.highland_damage.IsZero());

    // Until this call the total is only a return value; Update puts it into the hub, where the
    // tower definitions pick it up.
    data.Update();
    EXPECT_EQ(CGData::Instance().GetItem().init_life.value, 5.0f);
}

TEST_F(SkillDataTest, Conditions) {
    CIni ini("skills.txt");
    CSkillData data(ini);
    data.SetSkillCondition(SKILL_BOMB, "complete 1-8 in easy mode");
    // An index outside the nine skills has to be ignored without harm to the others.
    data.SetSkillCondition(12, "ignored");
    EXPECT_EQ(data.GetSkill(SKILL_BOMB).GetCondition(), "complete 1-8 in easy mode");
}

TEST(SkillNames, SectionNames) {
    EXPECT_EQ(SkillName(0), "estates_skill");
    EXPECT_EQ(SkillName(8), "bomb_skill");
    EXPECT_EQ(SkillName(9), "");
    EXPECT_EQ(LineBreaks("a\\nb\\n"), "a\nb\n");
    // The input is two backslashes and an n. The second backslash pairs with the n, so a doubled
    // backslash does not protect it.
    EXPECT_EQ(LineBreaks("\\\\n"), "\\\n");
}

TEST(SkillNames, TypesOfSectionNames) {
    for (int skill = 0; skill < CSkillData::kSkills; ++skill) {
        // The two functions have to stay inverse to each other for the whole range of skills.
        EXPECT_EQ(SkillTypeOf(SkillName(skill)), skill);
    }
    EXPECT_EQ(SkillTypeOf(""), SKILL_NONE);
    // Names have to match exactly: neither letter case nor a trailing blank is forgiven.
    EXPECT_EQ(SkillTypeOf("Flame_skill"), SKILL_NONE);
    EXPECT_EQ(SkillTypeOf("flame_skill "), SKILL_NONE);
}

}  // namespace
