/*
 * Checks the rules for towers, enemies and bonuses: prices that rise with the towers built, damage
 * after resistances, drops, item bonuses, and the text form of road entries. Most tests run a
 * table of cases through one method, with expected values that pin down truncation and saturation
 * at the int limits. Damage and drops use lrand48, so the Draws fixture seeds it, records the
 * coming draws and lets a test derive chances that just fail or just succeed. Tower prices depend
 * on a shared SoliderCount and the bar state on the money in CGData, which PriceRise puts back
 * after its tests.
 */
#include "content/Globaldef.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

#include "foundation/Ini.h"
#include "state/GData.h"

namespace {

using Globaldef::DropItem;
using Globaldef::EnemyInfo;
using Globaldef::SoliderCount;
using Globaldef::SoliderInfo;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// SoliderInfo::GetPrice reads the shared counter, so towers or money left behind by one test would
// change prices and bar states in the next.
class PriceRise : public testing::Test {
protected:
    void SetUp() override { SoliderCount::Instance().Reset(); }
    void TearDown() override {
        SoliderCount::Instance().Reset();
        CGData::Instance().SetMoney(0.0f);
    }
};

TEST_F(PriceRise, EachBuiltTowerAddsAFifth) {
    struct Case {
        int built, price, expected;
    };
    // The price is price * (5 + built) / 5, cut toward zero: 33 with one tower is 39.6 and gives
    // 39, with two 46.2 and gives 46. A negative price grows the same way, -50 * 9 / 5 = -90.
    const Case cases[] = {{0, 100, 100}, {1, 100, 120}, {3, 100, 160}, {1, 33, 39},
                          {2, 33, 46},   {5, 7, 14},    {0, 0, 0},     {4, -50, -90}};
    for (const Case& c : cases) {
        // AddCount adds to what is there, so each case starts with a counter of its own.
        SoliderCount counts;
        EXPECT_EQ(counts.AddCount(Globaldef::SOLIDER_TANK, c.built), c.built);
        EXPECT_EQ(counts.GetPrice(Globaldef::SOLIDER_TANK, c.price), c.expected)
            << c.built << " built, price " << c.price;
        // Towers are counted by kind, so the tanks leave the price of a gun alone.
        EXPECT_EQ(counts.GetPrice(Globaldef::SOLIDER_GUN, c.price), c.price);
    }
}

TEST_F(PriceRise, HugeCountsSaturate) {
    SoliderCount counts;
    counts.AddCount(0, kIntMax);
    // The count stays at the limit instead of wrapping to a negative number, which would turn the
    // rise into a discount.
    EXPECT_EQ(counts.AddCount(0, 5), kIntMax);
    EXPECT_EQ(counts.GetPrice(0, 1000), kIntMax);
    EXPECT_EQ(counts.GetPrice(0, -1000), kIntMin);
}

TEST_F(PriceRise, KindsOutsideTheTableCountNothing) {
    SoliderCount counts;
    // Kinds 0 to 31 have a place in the table. Others are ignored without an error: nothing is
    // counted, and the price comes back without a rise.
    for (int kind : {-1, 32, 1000}) {
        EXPECT_EQ(counts.AddCount(kind, 3), 0) << kind;
        EXPECT_EQ(counts.GetCount(kind), 0) << kind;
        EXPECT_EQ(counts.GetPrice(kind, 100), 100) << kind;
    }
    EXPECT_EQ(counts.AddCount(31, 2), 2);
    EXPECT_EQ(counts.GetCount(31), 2);
    counts.Reset();
    EXPECT_EQ(counts.GetCount(31), 0);
}

TEST_F(PriceRise, TowerLevelPriceAndBarState) {
    SoliderInfo level;
    level.type = Globaldef::SOLIDER_ML;
    level.price = 100;
    // The tower goes into the shared counter, as a local one would not be seen by
    // level.GetPrice().
    SoliderCount::Instance().AddCount(Globaldef::SOLIDER_ML, 1);
    EXPECT_EQ(level.GetPrice(), 120);
    EXPECT_EQ(level.GetShowInfo(), 120);
    CGData::Instance().SetMoney(120.0f);
    EXPECT_EQ(level.GetShowIndex(), 0);  // exactly enough
    CGData::Instance().SetMoney(119.5f);
    // Index 0 means affordable and 1 too dear. The money is not rounded up first: 119.5 does not
    // pay for 120.
    EXPECT_EQ(level.GetShowIndex(), 1);
    EXPECT_TRUE(level.SupportTerrainData());
}

// Seeds lrand48 and remembers the draws that follow, so a test can tell which were taken.
class Draws : public testing::Test {
protected:
    void Seed(long seed, int n = 4) {
        srand48(seed);
        draws.clear();
        for (int i = 0; i < n; ++i) {
            draws.push_back(lrand48());
        }
        // Seeding again rewinds the generator, so the code under test gets the very draws just
        // recorded.
        srand48(seed);
    }
    // How many draws have been taken since Seed: the next draw's position in the sequence.
    int Taken() {
        // This takes a draw itself, so it gives the right count only once after a Seed. With the
        // default of four recorded draws it can report 0 to 3 taken; beyond that the next draw is
        // normally not found and the result is -1.
        const long next = lrand48();
        for (int i = 0; i < static_cast<int>(draws.size()); ++i) {
            if (draws[i] == next) {
                return i;
            }
        }
        return -1;
    }

    std::vector<long> draws;
};

using Damage = Draws;

TEST_F(Damage, TowerHitAfterResistances) {
    Seed(7);
    // The roll that GetDamage will get from this seed. A hit is critical if the roll is below the
    // tower's chance, so a chance of r just fails and r + 1 just succeeds.
    const int r = static_cast<int>(draws[0] % 100);
    struct Case {
        int fly, critical, physicalDamage, fireDamage, expected;
        bool crit;
    };
    // Ground enemy: physical resistance 20; flying: fire resistance 60.
    const Case cases[] = {
        {0, r, 50, 999, 40, false},  {0, r + 1, 50, 999, 80, true}, {0, 0, 50, 999, 40, false},
        {0, 100, 50, 999, 80, true}, {1, r, 999, 50, 20, false},    {2, r + 1, 999, 50, 40, true},
        {0, r, 33, 0, 26, false},    {0, r + 1, 33, 0, 52, true},
    };
    for (const Case& c : cases) {
        EnemyInfo enemy;
        enemy.physical = 20;
        enemy.fire = 60;
        enemy.fly = c.fly;
        SoliderInfo tower;
        tower.critical = c.critical;
        tower.physical = c.physicalDamage;
        tower.fire = c.fireDamage;
        // Starts as the opposite of the expected value, so the check fails if GetDamage leaves the
        // flag unwritten.
        bool crit = !c.crit;
        Seed(7);
        EXPECT_EQ(enemy.GetDamage(tower, &crit), c.expected) << c.fly << "/" << c.critical;
        EXPECT_EQ(crit, c.crit);
        // One draw is taken even at a chance of 0 or 100, so the chance does not shift the random
        // sequence for later code.
        EXPECT_EQ(Taken(), 1);
    }
}

TEST_F(Damage, FullResistanceAndExtremeValues) {
    EnemyInfo enemy;
    SoliderInfo tower;
    tower.physical = kIntMax;
    enemy.physical = 100;
    EXPECT_EQ(enemy.GetDamage(tower), 0);
    enemy.physical = kIntMin;  // no lower bound: the product leaves the int range
    // 100 - kIntMin is 2147483748, so not even the factor fits an int, let alone the product; the
    // result must saturate.
    EXPECT_EQ(enemy.GetDamage(tower), kIntMax);
    tower.critical = 100;
    EXPECT_EQ(enemy.GetDamage(tower), kIntMax);
    tower.physical = kIntMin;
    EXPECT_EQ(enemy.GetDamage(tower), kIntMin);
}

TEST_F(Damage, MagicHitUsesTheItemsValueParts) {
    Seed(11);
    const float r = static_cast<float>(draws[0] % 100);
    struct Case {
        int fly;
        float critical;
        int expected;
        bool crit;
    };
    // The damage is cut after doubling: 50.5 * 0.75 = 37.875 gives 37, and the critical hit 75.75
    // gives 75, not 2 * 37 = 74. The chance is compared with its fraction, so r + 0.5 beats a roll
    // of r.
    const Case cases[] = {
        {0, r, 37, false},       {0, r + 0.5f, 75, true}, {1, r, 12, false},
        {1, r + 0.5f, 25, true}, {0, 0.0f, 37, false},
    };
    for (const Case& c : cases) {
        EnemyInfo enemy;
        enemy.physical = 25;
        enemy.fire = 75;
        enemy.fly = c.fly;
        Item magic;
        magic.critical = Unit(c.critical, 90.0f);  // the percent part plays no part
        magic.physical = Unit(50.5f, 100.0f);
        magic.fire = Unit(50.5f, 100.0f);
        bool crit = !c.crit;
        Seed(11);
        EXPECT_EQ(enemy.GetDamage(magic, &crit), c.expected) << c.fly << "/" << c.critical;
        EXPECT_EQ(crit, c.crit);
        EXPECT_EQ(Taken(), 1);
    }
    EnemyInfo enemy;
    Item huge;
    // Converting a float outside the int range is undefined in C++, so the value has to be clamped
    // before the conversion.
    huge.physical.value = 1e30f;
    EXPECT_EQ(enemy.GetDamage(huge), kIntMax);
    huge.physical.value = -1e30f;
    EXPECT_EQ(enemy.GetDamage(huge), kIntMin);
}

using Drops = Draws;

TEST_F(Drops, ChanceRaisedByTheBonus) {
    Seed(3);
    const int r = static_cast<int>(draws[0] % 10000);
    ASSERT_GE(r, 3);
    // Succeeds only with the bonus: r >= chance, r < chance * 1.5.
    const int chance = r * 2 / 3 + 1;
    struct Case {
        int chance, bonus, expected, taken;
    };
    // Chances are in ten-thousandths. A chance of zero or less gives nothing and takes no draw,
    // whatever the bonus. A bonus of -100 also brings the chance to zero but still costs a draw,
    // so the test for zero looks at the chance before the bonus.
    const Case cases[] = {
        {chance, 0, 0, 1}, {chance, 50, 42, 1}, {r, 0, 0, 1},    {r + 1, 0, 42, 1},
        {10000, 0, 42, 1}, {0, 500, 0, 0},      {-5, 500, 0, 0}, {r + 1, -100, 0, 1},
    };
    for (const Case& c : cases) {
        Seed(3);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ((DropItem{42, c.chance}.Drop(c.bonus)), c.expected)
            << c.chance << " +" << c.bonus << "% against " << r;
        EXPECT_EQ(Taken(), c.taken);
    }
}

TEST_F(Drops, ItemDropsStopAtTheFirstSuccess) {
    EnemyInfo enemy;
    Seed(5);
    EXPECT_EQ(enemy.GetDropItem(100), 0);
    EXPECT_EQ(Taken(), 0);  // an empty list draws nothing

    enemy.items = {{7, 0}, {8, 1}, {0, 10000}, {9, 10000}, {10, 10000}};
    Seed(5);
    // Item 7 takes no draw, so the first draw belongs to item 8, whose chance of 1 is doubled to
    // 2.
    ASSERT_GE(draws[0] % 10000, 2);  // so that the chance of 1 fails even with +100%
    // 7 draws nothing, 8 fails, the id 0 succeeds as a failure, 9 drops, 10 is never tried.
    EXPECT_EQ(enemy.GetDropItem(100), 9);
    // The three draws are those of 8, of the id 0 and of 9.
    EXPECT_EQ(Taken(), 3);
}

TEST_F(Drops, JewelDropAndMoney) {
    EnemyInfo enemy;
    enemy.jewel = {3, 10000};
    enemy.money = 12.5f;
    Seed(9);
    EXPECT_EQ(enemy.GetDropJewel(0), 3);
    EXPECT_EQ(Taken(), 1);
    enemy.jewel.chance = 0;
    // No bonus can raise a chance of zero, as the bonus multiplies it.
    EXPECT_EQ(enemy.GetDropJewel(1000), 0);
    EXPECT_EQ(enemy.GetDropMoney(), 12.5f);
}

TEST(EnemyDefinition, CopiesOwnTheirDropList) {
    EnemyInfo a;
    a.items = {{1, 100}};
    EnemyInfo b = a;
    // Both a new entry and a changed one are tried on the copy; neither may reach the list of the
    // original.
    b.items.push_back({2, 200});
    b.items[0].chance = 5;
    EXPECT_EQ(a.items.size(), 1u);
    EXPECT_EQ(a.items[0].chance, 100);
}

TEST(TowerLevel, UpdateWithItem) {
    SoliderInfo base;
    base.speed = 2.0f;
    base.range = 3.0f;
    base.physical = 7;
    base.fire = 10;
    base.water = 1;
    base.air = 2;
    base.earth = 3;
    base.critical = 5;
    base.price = 100;
    base.sell_price = 60;
    base.xp = 4;

    SoliderInfo same = base;
    // An empty item is neutral: nothing is added and nothing is scaled.
    same.UpdateWithItem(Item());
    EXPECT_EQ(same.speed, 2.0f);
    EXPECT_EQ(same.physical, 7);
    EXPECT_EQ(same.price, 100);

    // A field becomes (field + value) * (1 + percent / 100), and integer fields are cut toward
    // zero afterwards, so 16.5 gives 16.
    Item item;
    item.speed = Unit(0.5f, 20.0f);      // (2 + 0.5) * 1.2
    item.range = Unit(0.0f, -50.0f);     // 3 * 0.5
    item.physical = Unit(0.0f, 50.0f);   // 10.5 truncated
    item.fire = Unit(2.5f, 0.0f);        // 12.5 truncated
    item.water = Unit(1.0f, 100.0f);     // (1 + 1) * 2
    item.air = Unit(-5.0f, 0.0f);        // -3
    item.earth = Unit(0.0f, -100.0f);    // 0
    item.critical = Unit(10.0f, 10.0f);  // 15 * 1.1 = 16.5
    // The hire price bonus works on price, 100 * 0.9 = 90, and leaves sell_price at 60.
    item.hire_price = Unit(0.0f, -10.0f);
    item.money = Unit(99.0f, 99.0f);  // no tower field takes it
    SoliderInfo raised = base;
    raised.UpdateWithItem(item);
    EXPECT_FLOAT_EQ(raised.speed, 3.0f);
    EXPECT_FLOAT_EQ(raised.range, 1.5f);
    EXPECT_EQ(raised.physical, 10);
    EXPECT_EQ(raised.fire, 12);
    EXPECT_EQ(raised.water, 4);
    EXPECT_EQ(raised.air, -3);
    EXPECT_EQ(raised.earth, 0);
    EXPECT_EQ(raised.critical, 16);
    EXPECT_EQ(raised.price, 90);
    EXPECT_EQ(raised.sell_price, 60);
    EXPECT_EQ(raised.xp, 4);
}

TEST(Bonus, GetResultOnIntegers) {
    struct Case {
        int x;
        float value, percent;
        int expected;
    };
    // The value is added before the percentage applies: (100 + 20) * 1.1 = 132, where the other
    // order would give 130. Fractions are cut, 13.3 to 13, and results outside the int range stop
    // at its limits. The last case matters because kIntMax has no exact float form; the nearest
    // float is 2147483648, one too large for an int.
    const Case cases[] = {
        {100, 20, 10, 132},     {10, 2.5f, 0, 12},       {10, 0, 33, 13},
        {3, 0, -50, 1},         {5, -10, 0, -5},         {12345, 0, -100, 0},
        {-7, 0, -100, 0},       {42, 0, 0, 42},          {0, 3e9f, 0, kIntMax},
        {1, 0, 1e30f, kIntMax}, {-1, 0, 1e30f, kIntMin}, {kIntMax, 0, 0, kIntMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Unit(c.value, c.percent).GetResult(c.x), c.expected)
            << c.x << " with {" << c.value << ", " << c.percent << "}";
    }
    // NaN compares false with both limits, so a plain clamp lets it through; it has to come out as
    // 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Unit(nan, 0).GetResult(5), 0);
}

TEST(Bonus, GetResultOnFloats) {
    EXPECT_FLOAT_EQ(Unit(0.5f, 20.0f).GetResult(2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Unit(0.0f, -50.0f).GetResult(3.0f), 1.5f);
    // Compared exactly, as a neutral bonus must return a float unchanged, with its fraction.
    EXPECT_EQ(Unit().GetResult(2.25f), 2.25f);
}

TEST(RoadEntry, WritesItsTiles) {
    Globaldef::Entry entry;
    EXPECT_EQ(entry.from, (Globaldef::Point{0, 0}));
    EXPECT_FALSE(entry.fly);
    entry.from = {3, -1};
    entry.to = {12, 7};
    entry.fly = true;
    std::ostringstream os;
    os << entry;
    // The fly flag is not written although it is set, so reading this line back would give a road
    // entry that does not fly.
    EXPECT_EQ(os.str(), "\tfrom=3|-1, to=12|7\n");
}

TEST(RoadEntryLoad, ReadsTilesAndTheFlyFlag) {
    struct Case {
        const char* line;
        Globaldef::Point from, to;
        bool fly;
    };
    // Only the exact word "true" sets the flag, with spaces around it allowed; "True" and "true1"
    // do not. A missing half of a tile reads as 0, so "7" is {7, 0} and "|5" is {0, 5}.
    const Case cases[] = {
        {"from=3|4, to=10|2, fly=true", {3, 4}, {10, 2}, true},
        {"from=3|4, to=10|2", {3, 4}, {10, 2}, false},
        {"from=3|4, to=10|2, fly=True", {3, 4}, {10, 2}, false},
        {"from=3|4, to=10|2, fly=true1", {3, 4}, {10, 2}, false},
        {"from=7, to=|5, fly= true ", {7, 0}, {0, 5}, true},
        {"fly=false", {0, 0}, {0, 0}, false},
    };
    Globaldef::Entry entry;  // reused: every field is overwritten
    for (const Case& c : cases) {
        const CRecord record(c.line);
        entry.Load(&record);
        EXPECT_EQ(entry.from, c.from) << c.line;
        EXPECT_EQ(entry.to, c.to) << c.line;
        EXPECT_EQ(entry.fly, c.fly) << c.line;
        // Fills the entry with values that no case expects, so a field that Load skips is caught
        // in the next round.
        entry = Globaldef::Entry{{9, 9}, {9, 9}, true};
    }
    // A null record leaves the entry as it is, here with the nines from the end of the loop.
    entry.Load(nullptr);
    EXPECT_EQ(entry.from, (Globaldef::Point{9, 9}));
    EXPECT_TRUE(entry.fly);
}

}  // namespace
