/*
 * Checks the table of auras, circles that give a bonus to the points they cover. AddNode registers
 * one aura per owner, GetSum merges the bonuses of the auras covering a point, and DelNode and
 * Clear take them away. An owner is only an address used as a key, so plain local ints serve here.
 * Most tests use a table of their own and not the shared instance.
 */
#include "battle/PropertyTable.h"

#include <gtest/gtest.h>

#include "content/Item.h"

namespace {

using Table = CPropertyTable<Item>;

PropertyNode<Item> Aura(int radius, float x, float y, const Item& value) {
    return PropertyNode<Item>{radius, x, y, value};
}

Item Range(float value) {
    Item item;
    item.range = Unit(value, 0);
    return item;
}

TEST(PropertyTableTest, SumsTheAurasThatCoverAPointRimIncluded) {
    Table table;
    int first = 0;
    int second = 0;
    // The circles do not meet: the first reaches x = 100 and the second begins at x = 150, so each
    // point below is covered by one aura at most.
    table.AddNode(&first, Aura(100, 0, 0, Range(1)));
    table.AddNode(&second, Aura(50, 200, 0, Range(2)));

    EXPECT_FLOAT_EQ(table.GetSum({100, 0}).range.value, 1);    // on the first rim
    EXPECT_FLOAT_EQ(table.GetSum({101, 0}).range.value, 0);    // one pixel beyond
    EXPECT_FLOAT_EQ(table.GetSum({150, 0}).range.value, 2);    // on the second rim
    EXPECT_FLOAT_EQ(table.GetSum({60, 80}).range.value, 1);    // distance 100
    EXPECT_FLOAT_EQ(table.GetSum({400, 400}).range.value, 0);  // no aura: an empty bonus
}

TEST(PropertyTableTest, OverlappingAurasAddUnitsAndKeepTheLargerSplashAndMaxLevel) {
    Table table;
    Item a = Range(1);
    a.splash = Unit(3, 0);
    a.maxlevel = Unit(6, 0);
    a.speed = Unit(0, 10);
    Item b = Range(0.5f);
    b.splash = Unit(2, 0);
    b.maxlevel = Unit(9, 0);
    b.speed = Unit(0, 20);
    int owners[2] = {};
    table.AddNode(&owners[0], Aura(80, 0, 0, a));
    table.AddNode(&owners[1], Aura(80, 40, 0, b));

    // The point is 20 away from both centres. Splash is larger in the first aura and the maximum
    // level in the second, so simply keeping the first or the last one would fail.
    const Item sum = table.GetSum({20, 0});
    EXPECT_FLOAT_EQ(sum.range.value, 1.5f);
    EXPECT_FLOAT_EQ(sum.speed.percent, 30);
    EXPECT_FLOAT_EQ(sum.splash.value, 3);
    EXPECT_FLOAT_EQ(sum.maxlevel.value, 9);
}

// The sum keeps the first anti-stealth unit it meets, so the walk order shows: it is the order
// of registration, whatever the owners' addresses.
TEST(PropertyTableTest, AurasAreSummedInTheOrderTheirOwnersFirstRegistered) {
    Table table;
    // Elements of one array have rising addresses. Registering the second before the first sets
    // the two orders against each other: a walk by address would meet the 5 first.
    int owners[2] = {};
    Item low;
    low.anti_stealth = Unit(2, 0);
    Item high;
    high.anti_stealth = Unit(5, 0);
    table.AddNode(&owners[1], Aura(10, 0, 0, low));
    table.AddNode(&owners[0], Aura(10, 0, 0, high));
    EXPECT_FLOAT_EQ(table.GetSum({0, 0}).anti_stealth.value, 2);

    // Overwriting an aura keeps its place.
    table.AddNode(&owners[1], Aura(10, 0, 0, low));
    EXPECT_FLOAT_EQ(table.GetSum({0, 0}).anti_stealth.value, 2);
}

TEST(PropertyTableTest, AnOwnerHasOneAuraThatIsOverwrittenAndRemoved) {
    Table table;
    int owner = 0;
    int other = 0;
    table.AddNode(&owner, Aura(10, 0, 0, Range(1)));
    // The same owner again: radius, place and value are all replaced, and the count stays at 1.
    table.AddNode(&owner, Aura(30, 5, 6, Range(4)));
    ASSERT_EQ(table.GetCount(), 1u);
    const PropertyNode<Item>* node = table.GetNode(&owner);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->radius, 30);
    EXPECT_FLOAT_EQ(node->x, 5);
    EXPECT_FLOAT_EQ(node->y, 6);
    EXPECT_FLOAT_EQ(node->value.range.value, 4);

    table.DelNode(&other);  // nothing to remove
    EXPECT_EQ(table.GetCount(), 1u);
    table.AddNode(&other, Aura(10, 0, 0, Range(1)));
    table.DelNode(&owner);
    EXPECT_EQ(table.GetNode(&owner), nullptr);
    // The removed aura also covered this point, about 7.8 from its centre with radius 30; had it
    // stayed, the sum would be 5.
    EXPECT_FLOAT_EQ(table.GetSum({0, 0}).range.value, 1);
    table.Clear();
    EXPECT_EQ(table.GetCount(), 0u);
    EXPECT_FLOAT_EQ(table.GetSum({0, 0}).range.value, 0);
}

}  // namespace
