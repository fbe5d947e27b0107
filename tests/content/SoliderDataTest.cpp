/*
 * Checks how tower levels are worked out from their records and the bonuses on top. CSoliderData
 * combines a level's record with its own item, the items equipped for its kind in CGStorageData
 * and the summed skill bonus in CGData. It does so when built and again after ToggleItemUpdate, so
 * tests set their bonuses before Load or send that signal afterwards. The terrain tests at the end
 * apply the highland part of the hub's bonus to levels standing on land tiles.
 */
#include "content/SoliderData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ItemData.h"
#include "content/MapData.h"
#include "content/TerrainData.h"
#include "foundation/Ini.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "support/ContentFixture.h"
#include "support/MapFile.h"

using Globaldef::SoliderInfo;

namespace {

constexpr std::string_view kItems = R"(item1 {
name=scope, physical=10, critical_pc=5
}
item2 {
name=pricey, hire_price_pc=50, range=3
}
item3 {
name=splash, splash=3, physical_pc=10
}
)";

// Nine gun levels that differ by price; a tank and a tower with the odd keys; an assistant
// radar with and without its own item. Items: 1 "scope" (+10 physical, +5% critical),
// 2 "pricey" (+50% hire price, +3 range), 3 "splash" (splash 3, +10% physical).
std::string SoliderText() {
    // Most records carry a few keys only, so a key left out has to fall back to a default; the
    // tests lean on this for range and can_attack_fly.
    std::string text = "gun {\n";
    text +=
        "name=Gun, filename=gun1, animation=spin, effect=bullet, effect_type=bezier, "
        "speed=1.5, range=2.5, physical=15, fire=8, water=1, air=2, earth=3, critical=7, "
        "price=100, sell_price=50, maxlevel=6, xp=4, animate=true\n";
    for (int level = 2; level <= 9; ++level) {
        // Both maxlevel values, 0 for level 2 and 12 from level 3 on, lie outside the nine levels
        // and end up as 9.
        text += "name=Gun" + std::to_string(level) + ", price=" + std::to_string(100 * level) +
                ", maxlevel=" + (level == 2 ? "0" : "12") + "\n";
    }
    text += "}\ntank {\n";
    // The capital letters in Bezier, True and, in the next record, False are deliberate: these
    // spellings are not recognised and leave the default.
    text += "price=100, item=2, can_attack_fly=false, effect_type=Bezier, animate=True\n";
    text += "price=100, item=2, can_attack_fly=False, effect_type=light\n";
    text += "price=100, item=99\n";
    text += "}\ntower {\n";
    text += "price=100, sell_price=50\n";
    text += "price=100, sell_price=50\n";
    text += "}\nradar {\n";
    // The three radar records vary one thing at a time: an assistant with an item, one without,
    // and an ordinary tower with the same item.
    text += "price=100, physical=10, assistant=1, item=3\n";
    text += "price=100, physical=10, assistant=1\n";
    text += "price=100, physical=10, assistant=0, item=3\n";
    text += "}\n";
    return text;
}

class SoliderDataTest : public testsupport::ContentTest {
protected:
    void SetUp() override {
        AddRecords("soliders.txt", SoliderText());
        AddRecords("items.txt", kItems);
        Install();
        CIni ini("items.txt");
        items = std::make_unique<CItemData>(ini);
    }

    // The definitions of "soliders.txt" over the test's item table.
    std::unique_ptr<CSoliderData> Load() {
        // The ini is gone once Load returns, so a later rebuild has to work from what the
        // definitions kept of it.
        CIni ini("soliders.txt");
        return std::make_unique<CSoliderData>(ini, *items);
    }

    const SoliderInfo& Level(const CSoliderData& data, int kind, int level) {
        // Levels count from 1, so level 9 is index 8. Tests call this again after a rebuild
        // instead of holding on to an old reference.
        return data.GetSoliderInfo(kind)[static_cast<std::size_t>(level - 1)];
    }

    // Makes `bonus` the hub's summed skill bonus.
    static void SkillBonus(const Item& bonus) { CGData::Instance().SetItem(bonus); }

    // Owned by the fixture so that it outlasts the definitions a test loads; ids equipped after
    // Load still have to find their items.
    std::unique_ptr<CItemData> items;
};

TEST_F(SoliderDataTest, LevelsAsReadWithoutBonuses) {
    const auto data = Load();
    ASSERT_EQ(data->GetSoliderInfo(Globaldef::SOLIDER_GUN).size(), 9u);
    // A kind without a section gives an empty list, as do the numbers outside the five kinds
    // below.
    EXPECT_TRUE(data->GetSoliderInfo(Globaldef::SOLIDER_ML).empty());
    EXPECT_TRUE(data->GetSoliderInfo(5).empty());
    EXPECT_TRUE(data->GetSoliderInfo(-1).empty());

    const SoliderInfo& gun = Level(*data, 0, 1);
    EXPECT_EQ(gun.name, "Gun");
    EXPECT_EQ(gun.filename, "gun1");
    EXPECT_EQ(gun.effect, "bullet");
    EXPECT_EQ(gun.effect_type, 1);
    EXPECT_EQ(gun.speed, 1.5f);
    EXPECT_EQ(gun.range, 2.5f);
    EXPECT_EQ(gun.physical, 15);
    EXPECT_EQ(gun.fire, 8);
    EXPECT_EQ(gun.water, 1);
    EXPECT_EQ(gun.air, 2);
    EXPECT_EQ(gun.earth, 3);
    EXPECT_EQ(gun.critical, 7);
    EXPECT_EQ(gun.price, 100);
    EXPECT_EQ(gun.sell_price, 50);
    EXPECT_EQ(gun.maxlevel, 6);
    EXPECT_EQ(gun.xp, 4);
    EXPECT_TRUE(gun.animate);
    EXPECT_TRUE(gun.can_attack_fly);  // no key
    EXPECT_FALSE(gun.assistant);
    EXPECT_EQ(gun.type, Globaldef::SOLIDER_GUN);
    // Without any bonus splash is 1, not 0.
    EXPECT_EQ(gun.bonus.splash.value, 1.0f);
    EXPECT_EQ(Level(*data, 0, 2).maxlevel, 9);  // 0 becomes the number of levels
    EXPECT_EQ(Level(*data, 0, 3).maxlevel, 9);  // and so does 12

    const SoliderInfo& tank = Level(*data, Globaldef::SOLIDER_TANK, 1);
    EXPECT_FALSE(tank.can_attack_fly);
    EXPECT_EQ(tank.effect_type, 0);  // letter case counts
    EXPECT_FALSE(tank.animate);
    // "False" with a capital is not read as false, so the default of true stays.
    EXPECT_TRUE(Level(*data, Globaldef::SOLIDER_TANK, 2).can_attack_fly);
    EXPECT_EQ(Level(*data, Globaldef::SOLIDER_TANK, 2).effect_type, 5);
    EXPECT_EQ(Level(*data, Globaldef::SOLIDER_TANK, 1).type, Globaldef::SOLIDER_TANK);
}

TEST_F(SoliderDataTest, HirePriceRaisesPriceAndSellPrice) {
    // A price change of 10 moves the sell price by 2 in the same direction: 50 becomes 52 or 48.
    const std::tuple<float, int, int> cases[] = {{10.0f, 110, 52}, {-10.0f, 90, 48}};
    for (const auto& [percent, price, sell] : cases) {
        Item bonus;
        bonus.hire_price = Unit(0.0f, percent);
        SkillBonus(bonus);
        const auto data = Load();
        EXPECT_EQ(Level(*data, Globaldef::SOLIDER_TOWER, 1).price, price) << percent;
        EXPECT_EQ(Level(*data, Globaldef::SOLIDER_TOWER, 1).sell_price, sell) << percent;
    }
}

TEST_F(SoliderDataTest, SaveLowersUpgradesOnly) {
    Item bonus;
    // Level 1 is the hire itself and keeps its 100. Upgrades pay four fifths: 200 becomes 160 and
    // 900 becomes 720.
    bonus.save = Unit(0.0f, -20.0f);
    SkillBonus(bonus);
    const auto data = Load();
    EXPECT_EQ(Level(*data, 0, 1).price, 100);
    EXPECT_EQ(Level(*data, 0, 2).price, 160);
    EXPECT_EQ(Level(*data, 0, 9).price, 720);
}

TEST_F(SoliderDataTest, SummedValuesRaiseEveryLevel) {
    Item bonus;
    bonus.physical = Unit(5.0f, 50.0f);
    bonus.speed = Unit(0.5f, 0.0f);
    bonus.range = Unit(0.0f, 20.0f);
    // A bonus maxlevel is a floor and not an addition: 6 is raised to 7.8 and cut to 7, where
    // adding would pass 13.
    bonus.maxlevel = Unit(7.8f, 0.0f);
    // A percent of 1 is enough to lift the can_attack_fly=false of the first tank record.
    bonus.attack_fly = Unit(0.0f, 1.0f);
    SkillBonus(bonus);
    const auto data = Load();
    const SoliderInfo& gun = Level(*data, 0, 1);
    EXPECT_EQ(gun.physical, 30);  // (15 + 5) x 1.5
    EXPECT_EQ(gun.speed, 2.0f);
    EXPECT_EQ(gun.range, 3.0f);
    EXPECT_EQ(gun.maxlevel, 7);  // 6 is below 7.8
    EXPECT_EQ(gun.bonus.physical.value, 5.0f);
    EXPECT_TRUE(Level(*data, Globaldef::SOLIDER_TANK, 1).can_attack_fly);
}

TEST_F(SoliderDataTest, TheLevelsOwnItemLeavesItsPriceAlone) {
    const auto data = Load();
    const SoliderInfo& tank = Level(*data, Globaldef::SOLIDER_TANK, 1);
    EXPECT_EQ(tank.price, 100);
    // The record has no range, so the whole 3 comes from the item.
    EXPECT_EQ(tank.range, 3.0f);  // but its other units count
    EXPECT_EQ(tank.bonus.hire_price.percent, 0.0f);
    EXPECT_EQ(tank.bonus.range.value, 3.0f);
    // An id that names no item is no item.
    EXPECT_EQ(Level(*data, Globaldef::SOLIDER_TANK, 3).range, 0.0f);

    // Equipped for the kind, the same item raises the price.
    CEquipUnit& unit = CGStorageData::Instance().equipUnits[Globaldef::SOLIDER_TANK];
    // The item now counts twice for the range, 3 + 3 = 6, but once for the price: 100 x 1.5 = 150.
    unit.ids[0] = 2;
    CGData::Instance().ToggleItemUpdate();
    EXPECT_EQ(Level(*data, Globaldef::SOLIDER_TANK, 1).price, 150);
    EXPECT_EQ(Level(*data, Globaldef::SOLIDER_TANK, 1).range, 6.0f);
}

TEST_F(SoliderDataTest, AssistantsKeepTheirItemApart) {
    const auto data = Load();
    const SoliderInfo& aura = Level(*data, Globaldef::SOLIDER_RADAR, 1);
    EXPECT_TRUE(aura.assistant);
    // An assistant hands its item on through bonus and keeps its own values. The ordinary tower in
    // the third record applies the same 10 percent to itself: 10 becomes 11.
    EXPECT_EQ(aura.physical, 10);  // its own item does not raise it
    EXPECT_EQ(aura.bonus.splash.value, 3.0f);
    EXPECT_EQ(aura.bonus.physical.percent, 10.0f);
    EXPECT_EQ(aura.bonus.name, "splash");

    const SoliderInfo& bare = Level(*data, Globaldef::SOLIDER_RADAR, 2);
    EXPECT_EQ(bare.bonus.physical.percent, 0.0f);
    // Without an item the bonus is neutral, which for splash again means 1.
    EXPECT_EQ(bare.bonus.splash.value, 1.0f);

    const SoliderInfo& plain = Level(*data, Globaldef::SOLIDER_RADAR, 3);
    EXPECT_FALSE(plain.assistant);
    EXPECT_EQ(plain.physical, 11);
}

TEST_F(SoliderDataTest, EquipmentCountsItsOpenSlotsOnly) {
    CEquipUnit& unit = CGStorageData::Instance().equipUnits[Globaldef::SOLIDER_GUN];
    unit.ids[0] = 1;
    unit.ids[1] = 0;
    unit.ids[2] = 77;  // names no item
    unit.ids[3] = 1;   // beyond the three open slots
    const auto data = Load();
    // Only slot 0 counts, 15 + 10 = 25: the ids 0 and 77 add nothing, and slot 3 is not open.
    EXPECT_EQ(Level(*data, 0, 1).physical, 25);

    // A damaged save that counts more than five slots uses the five.
    unit.count = 9;
    unit.ids[4] = 1;
    CGData::Instance().ToggleItemUpdate();
    // Slots 0, 3 and 4 now hold the scope, so 15 + 3 x 10 = 45. The count is limited while
    // reading; the save itself keeps its 9.
    EXPECT_EQ(Level(*data, 0, 1).physical, 45);
    EXPECT_EQ(unit.count, 9);
}

TEST_F(SoliderDataTest, OnlyTheEquipmentSignalRebuilds) {
    const auto data = Load();
    Item bonus;
    bonus.physical = Unit(10.0f, 0.0f);
    SkillBonus(bonus);
    // Changing the hub's bonus alone leaves the values of Load in place, so whoever changes it has
    // to send the signal as well.
    EXPECT_EQ(Level(*data, 0, 1).physical, 15);
    CGData::Instance().ToggleItemUpdate();
    EXPECT_EQ(Level(*data, 0, 1).physical, 25);
}

TEST(SoliderNames, SectionNames) {
    EXPECT_EQ(SoliderName(0), "gun");
    EXPECT_EQ(SoliderName(4), "radar");
    EXPECT_EQ(SoliderName(5), "");
    EXPECT_EQ(SoliderName(-1), "");
}

class TerrainDataTest : public testsupport::ContentTest {
protected:
    void SetUp() override {
        // The rows run from the top down while y counts up, so the 1 in the first row of the third
        // layer is tile 0|1 of a map 3 wide and 2 high.
        const testsupport::MapFileSpec map =
            testsupport::MapFileSpec::FromRows({"...", "..."}, {"...", "..."}, {"1..", "..."});
        package.addEnciphered("terrain.map", map.Bytes());
        Install();
        ASSERT_TRUE(CMapData::Instance().Load("terrain.map"));
        Item bonus;
        bonus.highland_damage = Unit(0.0f, 50.0f);
        // The value is added before the percentage applies: a range of 2 becomes (2 + 1) x 1.5 =
        // 4.5.
        bonus.highland_range = Unit(1.0f, 50.0f);
        CGData::Instance().SetItem(bonus);
    }
};

TEST_F(TerrainDataTest, LandTilesRaiseRangeAndDamage) {
    SoliderInfo level;
    level.physical = 15;
    level.fire = 3;
    level.range = 2.0f;
    std::vector<SoliderInfo> onLand{level};
    CTerrainData::Instance().UpdateSoliderInfo({0, 1}, onLand);
    // Damage is cut to whole numbers: 15 x 1.5 = 22.5 gives 22, and 3 x 1.5 = 4.5 gives 4.
    EXPECT_EQ(onLand[0].physical, 22);
    EXPECT_EQ(onLand[0].fire, 4);
    EXPECT_EQ(onLand[0].range, 4.5f);
    EXPECT_EQ(CTerrainData::Instance().GetRange({0, 1}, 2.0f), 4.5f);

    // Two tiles on the map without land, then two outside it. Tiles outside have to be accepted
    // and change nothing.
    for (const Globaldef::Point& tile : {Globaldef::Point{1, 1}, Globaldef::Point{0, 0},
                                         Globaldef::Point{-1, 1}, Globaldef::Point{0, 5}}) {
        std::vector<SoliderInfo> elsewhere{level};
        CTerrainData::Instance().UpdateSoliderInfo(tile, elsewhere);
        EXPECT_EQ(elsewhere[0].physical, 15);
        EXPECT_EQ(elsewhere[0].range, 2.0f);
        EXPECT_EQ(CTerrainData::Instance().GetRange(tile, 2.0f), 2.0f);
    }
}

}  // namespace
