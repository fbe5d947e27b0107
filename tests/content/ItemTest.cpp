/*
 * Checks how item attributes are summed and how they are put into words. The sum tests cover units
 * that simply add, units that keep the larger or the first set value, timed effects, and the
 * prices and identity of whole items, with int results held at their limits. The describe tests
 * compare complete strings, which fixes the wording, the line order and the number format. They
 * also follow the effect counter, because it decides the colour of an item.
 */
#include "content/Item.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Operands at both ends of the int range show that sums stop at the limit instead of overflowing.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The colour of an item follows its number of counted effects: white up to one, green for two,
// orange from three on.
const ItemColor kWhite{255, 255, 255};
const ItemColor kGreen{0, 255, 0};
const ItemColor kOrange{255, 111, 0};

// The units that a sum adds plainly.
constexpr Unit BaseAttr::*kPlainUnits[] = {
    &BaseAttr::physical,       &BaseAttr::fire,
    &BaseAttr::water,          &BaseAttr::air,
    &BaseAttr::earth,          &BaseAttr::critical,
    &BaseAttr::speed,          &BaseAttr::range,
    &BaseAttr::money,          &BaseAttr::jewel,
    &BaseAttr::dropitem,       &BaseAttr::attack_fly,
    &BaseAttr::hire_price,     &BaseAttr::save,
    &BaseAttr::highland_range, &BaseAttr::highland_damage,
    &BaseAttr::beatback,       &BaseAttr::energydrain,
    &BaseAttr::maxenergy,      &BaseAttr::gatherenergy,
    &BaseAttr::init_gold,      &BaseAttr::init_life,
};

TEST(ItemSum, PlainUnitsAdd) {
    BaseAttr a, b;
    float n = 1.0f;
    for (Unit BaseAttr::*unit : kPlainUnits) {
        // Every unit gets numbers of its own, so a sum that mixes up two members is noticed. The
        // value becomes n + 10n = 11n and the percent -n + 100n = 99n, whole numbers that a float
        // holds exactly.
        a.*unit = Unit(n, -n);
        b.*unit = Unit(10 * n, 100 * n);
        n += 1.0f;
    }
    const BaseAttr sum = a + b;
    // Starts over so that n matches the unit again; in a failure message it tells which entry of
    // kPlainUnits is meant.
    n = 1.0f;
    for (Unit BaseAttr::*unit : kPlainUnits) {
        EXPECT_EQ((sum.*unit).value, 11 * n) << n;
        EXPECT_EQ((sum.*unit).percent, 99 * n) << n;
        EXPECT_EQ((a.*unit).value, n) << "operator+ leaves its left operand";
        n += 1.0f;
    }
}

TEST(ItemSum, MaxLevelAndSplashKeepTheLargerValue) {
    BaseAttr a, b;
    a.maxlevel = Unit(4, 7);
    b.maxlevel = Unit(6, 9);
    a.splash = Unit(3, 20);
    b.splash = Unit(2, 30);
    a += b;
    EXPECT_EQ(a.maxlevel.value, 6);
    // Only the value is compared. The percent stays that of the left operand, 7 here, although the
    // right one has 9.
    EXPECT_EQ(a.maxlevel.percent, 7);
    EXPECT_EQ(a.splash.value, 3);  // not 5
    EXPECT_EQ(a.splash.percent, 20);
}

TEST(ItemSum, TimedEffects) {
    struct Case {
        Poison a, b, expected;
    };
    // The fields are chance, time and strength. Chances add, 10 + 5 = 15, the longer time wins,
    // and so does the strength further from zero: -50 beats -30 from either side. In the last row
    // the chance stops at kIntMax, and kIntMin wins because its magnitude is one more than that of
    // kIntMax, a magnitude that no int can hold.
    const Case cases[] = {
        {{10, 2, -30}, {5, 3, -50}, {15, 3, -50}},  // larger magnitude
        {{10, 4, -50}, {5, 3, -30}, {15, 4, -50}},
        {{0, 0, 40}, {0, 0, -40}, {0, 0, 40}},  // a tie keeps the left one
        {{kIntMax, 1, kIntMax}, {1, 1, kIntMin}, {kIntMax, 1, kIntMin}},
    };
    for (const Case& c : cases) {
        BaseAttr a, b;
        // Both members follow the same rule, so one row of the table serves for the two.
        a.monster_speed = a.poison = c.a;
        b.monster_speed = b.poison = c.b;
        a += b;
        for (const Poison& got : {a.monster_speed, a.poison}) {
            EXPECT_EQ(got.prob, c.expected.prob);
            EXPECT_EQ(got.time, c.expected.time);
            EXPECT_EQ(got.value, c.expected.value);
        }
    }
    // A freeze has no strength: its chances add to 15 and the longer time, 2.5, stays.
    const Dazzle freeze = Dazzle(10, 1.0f) + Dazzle(5, 2.5f);
    EXPECT_EQ(freeze.prob, 15);
    EXPECT_EQ(freeze.time, 2.5f);
    // The lower limit holds too: one below kIntMin stays kIntMin.
    EXPECT_EQ((Dazzle(kIntMin, 0) + Dazzle(-1, 0)).prob, kIntMin);
}

TEST(ItemSum, FirstNonZeroAntiStealthStays) {
    struct Case {
        Unit a, b, expected;
    };
    // The left unit counts as set when its value or its percent differs from zero, and then
    // nothing is taken from the right, as in the last row. The rows lie on both sides of the
    // tolerance: 5e-9 still passes for zero, 1e-6 does not.
    const Case cases[] = {
        {{0, 0}, {2, 0}, {2, 0}},           {{1, 0}, {2, 0}, {1, 0}},
        {{0, 1e-10f}, {2, 3}, {2, 1e-10f}},  // zero within the tolerance; its percent stays
        {{0, 0}, {5e-9f, 0}, {0, 0}},        // b is zero too
        {{0, 0}, {0, 1e-6f}, {0, 0}},        // b counts as set, but only its value is taken
        {{0, 1e-6f}, {3, 0}, {0, 1e-6f}},
    };
    for (const Case& c : cases) {
        BaseAttr a, b;
        a.anti_stealth = c.a;
        b.anti_stealth = c.b;
        a += b;
        EXPECT_EQ(a.anti_stealth.value, c.expected.value) << c.a.value << "+" << c.b.value;
        EXPECT_EQ(a.anti_stealth.percent, c.expected.percent) << c.a.value << "+" << c.b.value;
    }
}

TEST(ItemSum, PricesAddAndTheLeftItemKeepsItsIdentity) {
    Item a, b;
    a.buy_gold = 100;
    a.buy_jewel = 2;
    a.equip_type = 1;
    a.unlock_slot = 4;
    a.need_level = 1;
    a.name = "Scope";
    a.filename = "scope";
    a.physical = Unit(1, 0);
    b.buy_gold = 50;
    b.buy_jewel = kIntMax;
    b.equip_type = 2;
    b.unlock_slot = 5;
    b.need_level = 2;
    b.name = "Barrel";
    b.filename = "barrel";
    b.physical = Unit(2, 0);
    const Item sum = a + b;
    EXPECT_EQ(sum.buy_gold, 150);
    // 2 more than kIntMax does not fit an int, so the price stays at the limit.
    EXPECT_EQ(sum.buy_jewel, kIntMax);
    // The higher of the two levels, neither the sum 3 nor the left item's own 1.
    EXPECT_EQ(sum.need_level, 2);
    EXPECT_EQ(sum.equip_type, 1);
    EXPECT_EQ(sum.unlock_slot, 4);
    EXPECT_EQ(sum.name, "Scope");
    EXPECT_EQ(sum.filename, "scope");
    EXPECT_EQ(sum.physical.value, 3);
    // The sum is a new item; the left operand still has its old price.
    EXPECT_EQ(a.buy_gold, 100);
}

TEST(ItemDescribe, UnitLines) {
    // counted is what the call adds to the counter: 1 for a unit that writes something, even if it
    // writes both a value line and a percent line.
    struct Case {
        Unit unit;
        const char* text;
        int counted;
    };
    // A part that is zero writes no line, and a positive number carries its plus sign. Numbers
    // keep six significant digits, so 0.1234567 ends as 0.123457 and 2000000 turns into 2e+06.
    const Case cases[] = {
        {{10, 0}, "+10 range\n", 1},
        {{-5, 20}, "-5 range\n+20% range\n", 1},
        {{0, -7.5f}, "-7.5% range\n", 1},
        {{1.5f, 0.1f}, "+1.5 range\n+0.1% range\n", 1},
        {{2000000, 0}, "+2e+06 range\n", 1},
        {{0.1234567f, 0}, "+0.123457 range\n", 1},
        {{0, 0}, "", 0},
    };
    for (const Case& c : cases) {
        // Starting at 3 shows that a unit adds to the counter and does not set it.
        int counter = 3;
        EXPECT_EQ(c.unit.GetDescribe("range", &counter), c.text);
        EXPECT_EQ(counter, 3 + c.counted) << c.text;
        // The counter may be left out; the text is the same.
        EXPECT_EQ(c.unit.GetDescribe("range"), c.text);
    }
}

TEST(ItemDescribe, EveryAttributeInOrder) {
    Item item;
    item.name = "Everything";
    item.unlock_slot = 2;
    item.physical = Unit(1, 0);
    item.fire = Unit(0, -2);
    item.water = Unit(3, 0);
    item.air = Unit(4, 0);
    item.earth = Unit(5, 0);
    item.range = Unit(0.5f, 0);
    item.critical = Unit(0, 5);
    item.speed = Unit(0, 10);
    item.money = Unit(2, 0);
    item.jewel = Unit(0, 15);
    item.dropitem = Unit(0, 25);
    item.save = Unit(0, -20);
    item.highland_range = Unit(1, 0);
    item.highland_damage = Unit(0, 30);
    item.beatback = Unit(0, 5);
    item.energydrain = Unit(1, 0);
    item.maxenergy = Unit(50, 0);
    item.gatherenergy = Unit(0, 12.5f);
    item.init_gold = Unit(100, 0);
    item.init_life = Unit(-2, 0);
    item.maxlevel = Unit(6, 0);
    item.splash = Unit(3, 0);
    // The percent of attack_fly writes two lines, the skill and its damage, but counts as one
    // effect.
    item.attack_fly = Unit(0, 50);
    // The burn line shows the total, strength times time: 5 * 4 = 20.
    item.poison = Poison(30, 4, 5);
    item.dazzle = Dazzle(10, 1.5f);
    // Unlike a burn, the slowdown is not multiplied by its time: -30 stays -30% over 2 seconds.
    item.monster_speed = Poison(40, 2, -30);
    item.hire_price = Unit(0, -10);
    item.anti_stealth = Unit(1, 0);

    int counter = -1;
    // The qualified call gives the lines of the attributes alone, without the name and the unlock
    // line that Item puts in front.
    EXPECT_EQ(item.BaseAttr::GetDescribe(counter),
              "+1 damage to ground forces\n"
              "-2% damage to air forces\n"
              "+3 water damage\n"
              "+4 air damage\n"
              "+5 earth damage\n"
              "+0.5 range\n"
              "+5% critical strike\n"
              "+10% attack rating\n"
              "+2 extra gold from enemy\n"
              "+15% better chance to get jewels\n"
              "+25% better chance to get items\n"
              "-20% upgrade price\n"
              "+1 range in highland\n"
              "+30% damage in highland\n"
              "+5% chance to beat back enemies\n"
              "+1 energy when hits an enemy\n"
              "+50 max energy\n"
              "+12.5% energy gather rate\n"
              "+100 initial gold\n"
              "-2 initial lives\n"
              "tower max level: 6\n"
              "splash 3 enemies\n"
              "+ attack fly unit skill\n"
              "+50% remote attack damage\n"
              "30% chance +20 burn damage over 4 seconds\n"
              "10% chance to freeze enemy over 1.5 seconds\n"
              "40% chance -30% enemy speed over 2 seconds\n"
              "-10% hire price\n"
              "anti-stealth\n");
    // The counter is set anew, not added to, so the -1 leaves no trace: 28 attributes are filled
    // in and 28 are counted.
    EXPECT_EQ(counter, 28);

    // None of the three item colours, so a call that failed to set the colour would show.
    ItemColor colour{1, 2, 3};
    const std::string text = item.GetDescribe(colour);
    // The 31 characters take in the name, the line with a space, the unlock line and the first two
    // characters of the damage line.
    EXPECT_EQ(text.substr(0, 31), "Everything\n \nunlock 2th slot\n+1");
    EXPECT_EQ(colour, kOrange);
}

TEST(ItemDescribe, LinesThatAreLeftOut) {
    BaseAttr attr;
    attr.splash = Unit(1, 50);      // one enemy is no splash
    attr.maxlevel = Unit(0, 10);    // percent alone says nothing
    attr.attack_fly = Unit(5, 0);   // only its percent enables the skill
    attr.poison = Poison(0, 4, 5);  // no chance, no line
    attr.dazzle = Dazzle(-1, 2);
    attr.monster_speed = Poison(0, 2, -30);
    attr.anti_stealth = Unit(1e-9f, 1e-10f);
    // Without any effect the counter must still be written, from -1 to 0.
    int counter = -1;
    EXPECT_EQ(attr.GetDescribe(counter), "");
    EXPECT_EQ(counter, 0);
}

TEST(ItemDescribe, ColourCountsEffects) {
    struct Case {
        const char* name;
        // Fills a fresh item with the effects of one case.
        void (*set)(Item&);
        const char* text;
        ItemColor colour;
    };
    // The colour depends on counted effects, not on lines: an unlock line beside one effect stays
    // white, while a price cut beside one effect makes two and green. Lines keep their fixed
    // order, so range comes before critical although it is set last. The weak burn totals -3 * 0.5
    // = -1.5.
    const Case cases[] = {
        {"two effects", [](Item& i) { i.physical = Unit(10, 0), i.critical = Unit(0, 5); },
         "Scope\n \n+10 damage to ground forces\n+5% critical strike\n", kGreen},
        {"three effects",
         [](Item& i) { i.physical = Unit(10, 0), i.critical = Unit(0, 5), i.range = Unit(1, 0); },
         "Scope\n \n+10 damage to ground forces\n+1 range\n+5% critical strike\n", kOrange},
        {"price rise does not count", [](Item& i) { i.hire_price = Unit(10, 0); },
         "Scope\n \n+10 hire price\n", kWhite},
        {"price cut counts", [](Item& i) { i.hire_price = Unit(-10, 0), i.physical = Unit(10, 0); },
         "Scope\n \n+10 damage to ground forces\n-10 hire price\n", kGreen},
        {"unlock line does not count", [](Item& i) { i.unlock_slot = 2, i.fire = Unit(0, 3); },
         "Scope\n \nunlock 2th slot\n+3% damage to air forces\n", kWhite},
        {"burn", [](Item& i) { i.poison = Poison(30, 4, 5); },
         "Scope\n \n30% chance +20 burn damage over 4 seconds\n", kWhite},
        {"weak burn", [](Item& i) { i.poison = Poison(30, 0.5f, -3); },
         "Scope\n \n30% chance -1.5 burn damage over 0.5 seconds\n", kWhite},
        {"faster enemies", [](Item& i) { i.monster_speed = Poison(5, 1, 20); },
         "Scope\n \n5% chance +20% enemy speed over 1 seconds\n", kWhite},
        {"nothing", [](Item&) {}, "Scope\n \n", kWhite},
    };
    for (const Case& c : cases) {
        Item item;
        item.name = "Scope";
        c.set(item);
        // Even an item without effects must replace this colour, with white.
        ItemColor colour{1, 2, 3};
        EXPECT_EQ(item.GetDescribe(colour), c.text) << c.name;
        EXPECT_EQ(colour, c.colour) << c.name;
    }
}

}  // namespace
