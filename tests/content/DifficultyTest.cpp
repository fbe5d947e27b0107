/*
 * Checks how a table of difficulty rows is read and how a row scales a group of enemies. The table
 * goes as text through CIni into LevelConfig, which finds a row by difficulty, campaign and battle
 * and gives a neutral row where there is none. GroupInfo::SetLevel then applies a row to the group
 * in place, either one passed in or one looked up for the campaign and battle held in CGData, so
 * those two must be set before that second form is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/GroupInfo.h"
#include "content/LevelConfig.h"
#include "foundation/Ini.h"
#include "state/GData.h"
#include "support/ContentFixture.h"

namespace {

// Comparing floats with == works here because the factors in the tables, such as 1.5 and 0.25,
// have exact binary forms.
bool SameRow(const LevelData& a, const LevelData& b) {
    return a.hp == b.hp && a.speed == b.speed && a.count == b.count &&
           a.resistance == b.resistance && a.jewel == b.jewel && a.money == b.money;
}

class LevelConfigTest : public testsupport::ContentTest {
protected:
    // A table whose rows tell themselves apart by their resistance: normal row i has i,
    // nightmare row i has 100 + i.
    void SetUp() override {
        // A campaign takes eight rows, so nine normal rows fill campaign 1 and reach one battle
        // into campaign 2.
        std::string text = "normal {\n";
        for (int i = 0; i < 9; ++i) {
            text += "resistance=" + std::to_string(i) + "\n";
        }
        text += "}\nnightmare {\n";
        for (int i = 0; i < 11; ++i) {
            text += "resistance=" + std::to_string(100 + i) + "\n";
        }
        // These two follow nightmare rows 0 to 10, so they are rows 11 and 12: campaign 2, battles
        // 4 and 5.
        text += "hp=1.5\n";
        text += "hp=, speed=abc, count=2x, resistance=-10, jewel=0.25, money=3\n";
        text += "}\n";
        AddRecords("levels.txt", text);
        Install();
    }
};

TEST_F(LevelConfigTest, RowsByCampaignAndBattle) {
    CIni ini("levels.txt");
    LevelConfig config(ini);
    // The row index is (campaign - 1) * 8 + (battle - 1), here 8 + 2 = 10, and nightmare row 10
    // carries 110.
    EXPECT_EQ(config.GetConfig(1, 2, 3).resistance, 110);  // the eleventh row
    EXPECT_EQ(config.GetConfig(0, 1, 1).resistance, 0);
    EXPECT_EQ(config.GetConfig(0, 1, 9).resistance, 8);  // battle 9 runs into campaign 2
    EXPECT_EQ(config.GetConfig(0, 2, 1).resistance, 8);

    const LevelData neutral;
    // In turn: index -1, index 9 just past the nine normal rows, a difficulty without a section
    // here, two numbers that are no difficulty, and a campaign so low that multiplying it by eight
    // leaves the int range.
    for (const auto& [level, campaign, battle] :
         {std::tuple{0, 1, 0}, std::tuple{0, 2, 2}, std::tuple{2, 1, 1}, std::tuple{3, 1, 1},
          std::tuple{-1, 1, 1}, std::tuple{1, -2147483647, 1}}) {
        EXPECT_TRUE(SameRow(config.GetConfig(level, campaign, battle), neutral))
            << level << " " << campaign << " " << battle;
    }
}

TEST_F(LevelConfigTest, KeysAndTheirDefaults) {
    CIni ini("levels.txt");
    LevelConfig config(ini);
    // Row 11 holds only hp; row 12 has an empty hp, texts without numbers, a negative
    // resistance.
    LevelData onlyHp;
    onlyHp.hp = 1.5f;
    EXPECT_TRUE(SameRow(config.GetConfig(1, 2, 4), onlyHp));
    // An empty value keeps the default, so hp stays 1, while a text without a number gives 0 and
    // "2x" gives its leading 2.
    const LevelData& odd = config.GetConfig(1, 2, 5);
    EXPECT_EQ(odd.hp, 1.0f);
    EXPECT_EQ(odd.speed, 0.0f);
    EXPECT_EQ(odd.count, 2.0f);
    EXPECT_EQ(odd.resistance, -10);
    EXPECT_EQ(odd.jewel, 0.25f);
    EXPECT_EQ(odd.money, 3.0f);
}

TEST_F(LevelConfigTest, MissingFileGivesTheNeutralRowEverywhere) {
    CIni ini("absent.txt");
    LevelConfig config(ini);
    EXPECT_TRUE(SameRow(config.GetConfig(0, 1, 1), LevelData()));
    EXPECT_TRUE(SameRow(config.GetConfig(2, 7, 8), LevelData()));
}

// The five resistances get the same value, so one expected number can check them together.
GroupInfo Group(int count, int hp, int resistance) {
    GroupInfo group;
    group.count = count;
    group.enemy.hp = hp;
    group.enemy.physical = resistance;
    group.enemy.fire = resistance;
    group.enemy.water = resistance;
    group.enemy.light = resistance;
    group.enemy.earth = resistance;
    return group;
}

TEST(GroupInfoTest, ScalingByARow) {
    struct Case {
        int hp;
        float hpFactor;
        int count;
        float countFactor;
        int resistance;
        int added;
        int wantHp;
        int wantCount;
        int wantResistance;
    };
    // Resistance is added to, not multiplied, and is held at 100 from above but may stay negative:
    // -30 + 10 = -20. A small group can scale down to nothing, as 1 * 0.5 truncates to 0.
    const Case cases[] = {
        {7, 1.5f, 5, 1.5f, 90, 20, 11, 7, 100},  // 10.5 goes up, 7.5 is truncated
        {3, 0.5f, 1, 0.5f, 150, 0, 2, 0, 100},   // 1.5 goes up; over 100 is held at 100
        {100, 1.0f, 4, 1.0f, -30, 10, 100, 4, -20},
    };
    for (const Case& c : cases) {
        GroupInfo group = Group(c.count, c.hp, c.resistance);
        LevelData row;
        row.hp = c.hpFactor;
        row.count = c.countFactor;
        row.resistance = c.added;
        group.SetLevel(row);
        EXPECT_EQ(group.enemy.hp, c.wantHp) << c.hp;
        EXPECT_EQ(group.count, c.wantCount) << c.hp;
        for (int r : {group.enemy.physical, group.enemy.fire, group.enemy.water, group.enemy.light,
                      group.enemy.earth}) {
            EXPECT_EQ(r, c.wantResistance) << c.hp;
        }
    }
}

TEST(GroupInfoTest, DropsMoneySpeedAndCost) {
    GroupInfo group;
    group.enemy.jewel = {2, 500};
    group.enemy.items = {{5, 500}};
    group.enemy.money = 10.0f;
    group.enemy.speed = 2.0f;
    group.cost = 4.0f;
    group.interval = 1.5f;
    LevelData row;
    row.jewel = 1.5f;
    row.money = 1.25f;
    row.speed = 0.5f;
    row.hp = 2.0f;
    // The jewel chance follows its factor, 500 * 1.5 = 750, but the chances of the item drops and
    // the spawn interval stay as they were. The cost doubles from 4 to 8 under this row.
    group.SetLevel(row);
    EXPECT_EQ(group.enemy.jewel.id, 2);
    EXPECT_EQ(group.enemy.jewel.chance, 750);
    EXPECT_EQ(group.enemy.items[0].chance, 500);
    EXPECT_EQ(group.enemy.money, 12.5f);
    EXPECT_EQ(group.enemy.speed, 1.0f);
    EXPECT_EQ(group.cost, 8.0f);
    EXPECT_EQ(group.interval, 1.5f);
}

TEST(GroupInfoTest, HugeValuesStayInRange) {
    // The products leave the int range and so does the sum of the two resistances; the results
    // must end at the bounds instead of wrapping to negative numbers.
    GroupInfo group = Group(2000000000, 2000000000, 2147483647);
    LevelData row;
    row.hp = 1e30f;
    row.count = 1e30f;
    row.resistance = 2147483647;
    group.SetLevel(row);
    EXPECT_EQ(group.enemy.hp, 2147483647);
    EXPECT_EQ(group.count, 10000);
    EXPECT_EQ(group.enemy.physical, 100);
}

// A group never spawns more than the bound, whether the file or the difficulty asks for it.
TEST(GroupInfoTest, TheCountIsHeldAtItsBound) {
    struct Case {
        int count;
        float factor;
        int want;
        bool held;
    };
    // The flag is true only if the bound cut the count: 5000 * 2 lands exactly on 10000 and is not
    // held, 5001 * 2 = 10002 is. There is no lower bound, so -3 passes through.
    const Case cases[] = {
        {10000, 1.0f, 10000, false}, {10001, 1.0f, 10000, true}, {2147483647, 1.0f, 10000, true},
        {5, 1e20f, 10000, true},     {5000, 2.0f, 10000, false}, {5001, 2.0f, 10000, true},
        {-3, 1.0f, -3, false},
    };
    for (const Case& c : cases) {
        GroupInfo group = Group(c.count, 10, 0);
        LevelData row;
        row.count = c.factor;
        group.SetLevel(row);
        EXPECT_EQ(group.count, c.want) << c.count << " x " << c.factor;
        // SetLevel changes the group it is called on, so the return value is checked on a fresh
        // one; a second call on the first group would scale the count twice.
        GroupInfo again = Group(c.count, 10, 0);
        EXPECT_EQ(again.SetLevel(row), c.held) << c.count << " x " << c.factor;
    }
}

class GroupLevelTest : public testsupport::ContentTest {};

TEST_F(GroupLevelTest, TheHubsBattleChoosesTheRow) {
    Install();
    CGData::Instance().SetCampaign(2);
    CGData::Instance().SetBattle(3);
    // The row found for nightmare, campaign 2, battle 3 takes hp from 10 to 15, the count from 3
    // to 6 and the resistances from 0 to 20.
    GroupInfo group = Group(3, 10, 0);
    group.SetLevel(1);
    EXPECT_EQ(group.enemy.hp, 15);
    EXPECT_EQ(group.count, 6);
    EXPECT_EQ(group.enemy.fire, 20);

    GroupInfo other = Group(3, 10, 0);
    other.SetLevel(2);  // hell has no rows
    EXPECT_EQ(other.enemy.hp, 10);
    EXPECT_EQ(other.count, 3);
}

}  // namespace
