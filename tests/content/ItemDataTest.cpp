/*
 * Checks how an item table is built from ini text: numbered sections become items, their keys
 * become attributes, and a list of ids is offered to the saved shop stock. Load parses the text
 * and constructs the table, which fills the stock as a side effect, so a test can look at the
 * returned table as well as at Shop(). The last test leaves Load aside and reads the table through
 * an installed package and CItemData::Instance.
 */
#include "content/ItemData.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "foundation/Ini.h"
#include "state/GStorageData.h"
#include "support/TestPackage.h"

namespace {

// The item table offers its shop ids to the process-wide saved shop stock: each test starts and
// ends with an empty stock.
class ItemTable : public testing::Test {
protected:
    void SetUp() override { Shop() = CShopItems(); }
    void TearDown() override { Shop() = CShopItems(); }

    // Returns a reference, so assigning to it or adding ids changes the very stock that a table
    // under construction sees.
    static CShopItems& Shop() { return CGStorageData::Instance().shopItems; }

    // A test that needs goods in the stock has to add them before this call, because the
    // constructor already offers the initial ids. The ini object ends here, so the table must hold
    // its own data: tests read names and call InitShop later.
    static CItemData Load(const std::string& text) {
        CIni ini = CIni::FromText(text);
        return CItemData(ini);
    }
};

TEST_F(ItemTable, SectionsUpToTheFirstGap) {
    // There is no item3, so reading ends at 2 and the item4 section is never reached.
    const CItemData table = Load(
        "item1 {\nname=Scope, buy_gold=100\n}\n"
        "item2 {\nname=Barrel\n}\n"
        "item4 {\nname=Never\n}\n");
    EXPECT_EQ(table.MaxId(), 2);
    ASSERT_NE(table.GetItem(1), nullptr);
    EXPECT_EQ(table.GetItem(1)->name, "Scope");
    EXPECT_EQ(table.GetItem(1)->buy_gold, 100);
    EXPECT_EQ(table.GetItem(2)->name, "Barrel");
    // 0 is no item id, 3 is the gap, 4 stands in the text but behind the gap, and 65535 is the
    // largest id that the 16-bit parameter can carry.
    for (int id : {0, 3, 4, 65535}) {
        EXPECT_EQ(table.GetItem(static_cast<std::uint16_t>(id)), nullptr) << id;
    }
}

TEST_F(ItemTable, SectionWithoutARecordIsAnEmptyItem) {
    // An empty section still holds its number, so item3 behind it is reached. Of several records
    // in a section only the first one counts.
    const CItemData table = Load(
        "item1 {\nname=A\n}\n"
        "item2 {\n}\n"
        "item3 {\nname=C\nname=second record, not read\n}\n");
    ASSERT_EQ(table.MaxId(), 3);
    EXPECT_EQ(table.GetItem(2)->name, "");
    // The default of one enemy comes from reading a record. Without a record splash stays at 0.
    EXPECT_EQ(table.GetItem(2)->splash.value, 0.0f);
    EXPECT_EQ(table.GetItem(3)->name, "C");
}

TEST_F(ItemTable, PictureAndSplashDefaults) {
    const CItemData table = Load(
        "item1 {\nname=Scope\n}\n"
        "item2 {\nname=Barrel, filename=\n}\n"
        "item3 {\nname=Drum, filename=drum_icon, splash=0.5, splash_pc=20\n}\n"
        "item4 {\nname=Mortar, splash=3\n}\n");
    ASSERT_EQ(table.MaxId(), 4);
    // A missing filename and an empty one both fall back to the item's name.
    EXPECT_EQ(table.GetItem(1)->filename, "Scope");
    EXPECT_EQ(table.GetItem(2)->filename, "Barrel");
    EXPECT_EQ(table.GetItem(3)->filename, "drum_icon");
    EXPECT_EQ(table.GetItem(1)->splash.value, 1.0f);  // missing reads as one enemy
    // 0.5 is raised to the minimum of 1, while the percent beside it is kept as written. The 3 of
    // item4 is above the minimum and passes unchanged.
    EXPECT_EQ(table.GetItem(3)->splash.value, 1.0f);
    EXPECT_EQ(table.GetItem(3)->splash.percent, 20.0f);
    EXPECT_EQ(table.GetItem(4)->splash.value, 3.0f);
}

TEST_F(ItemTable, EveryAttributeFromTheKeyOfItsName) {
    // Ties a member to its key in the text, so that one list both writes the record and checks
    // what was read.
    struct Key {
        Unit BaseAttr::*unit;
        const char* name;
    };
    const Key keys[] = {
        {&BaseAttr::maxlevel, "maxlevel"},
        {&BaseAttr::init_gold, "init_gold"},
        {&BaseAttr::init_life, "init_life"},
        {&BaseAttr::physical, "physical"},
        {&BaseAttr::fire, "fire"},
        {&BaseAttr::water, "water"},
        {&BaseAttr::air, "air"},
        {&BaseAttr::earth, "earth"},
        {&BaseAttr::range, "range"},
        {&BaseAttr::critical, "critical"},
        {&BaseAttr::speed, "speed"},
        {&BaseAttr::money, "money"},
        {&BaseAttr::jewel, "jewel"},
        {&BaseAttr::dropitem, "dropitem"},
        {&BaseAttr::attack_fly, "attack_fly"},
        {&BaseAttr::hire_price, "hire_price"},
        {&BaseAttr::splash, "splash"},
        {&BaseAttr::save, "save"},
        {&BaseAttr::highland_range, "highland_range"},
        {&BaseAttr::highland_damage, "highland_damage"},
        {&BaseAttr::beatback, "beatback"},
        {&BaseAttr::energydrain, "energydrain"},
        {&BaseAttr::maxenergy, "maxenergy"},
        {&BaseAttr::gatherenergy, "gatherenergy"},
        {&BaseAttr::anti_stealth, "anti_stealth"},
    };
    std::string record;
    // Each key gets numbers of its own, so a value read from the wrong key shows up. The first,
    // maxlevel, gets 2.5 and -2 percent; the last, anti_stealth, gets 26.5 and -26. Halves are
    // exact in a float, which allows the plain comparison below.
    int n = 2;
    for (const Key& key : keys) {
        record += std::string(key.name) + "=" + std::to_string(n) + ".5, " + key.name + "_pc=-" +
                  std::to_string(n) + ", ";
        ++n;
    }
    // In a timed effect the bare key holds the strength, with the chance and the time under _prob
    // and _time.
    record +=
        "monster_speed=-30, monster_speed_prob=40, monster_speed_time=2.5, "
        "poison=5, poison_prob=30, poison_time=4, dazzle=99, dazzle_prob=10, dazzle_time=1.5, "
        "buy_gold=120, buy_jewel=3, equip_type=2, unlock_slot=4, need_level=1, "
        "name=Everything, filename=every";
    const CItemData table = Load("item1 {\n" + record + "\n}\n");
    ASSERT_EQ(table.MaxId(), 1);
    const Item& item = *table.GetItem(1);
    // The count must restart at 2 and walk the keys in the same order as when the record was
    // written.
    n = 2;
    for (const Key& key : keys) {
        EXPECT_EQ((item.*key.unit).value, n + 0.5f) << key.name;
        EXPECT_EQ((item.*key.unit).percent, -n) << key.name;
        ++n;
    }
    EXPECT_EQ(item.monster_speed.prob, 40);
    EXPECT_EQ(item.monster_speed.time, 2.5f);
    EXPECT_EQ(item.monster_speed.value, -30);
    EXPECT_EQ(item.poison.prob, 30);
    EXPECT_EQ(item.poison.time, 4.0f);
    EXPECT_EQ(item.poison.value, 5);
    EXPECT_EQ(item.dazzle.prob, 10);
    EXPECT_EQ(item.dazzle.time, 1.5f);
    EXPECT_EQ(item.buy_gold, 120);
    EXPECT_EQ(item.buy_jewel, 3);
    EXPECT_EQ(item.equip_type, 2);
    EXPECT_EQ(item.unlock_slot, 4);
    EXPECT_EQ(item.need_level, 1);
    EXPECT_EQ(item.name, "Everything");
    EXPECT_EQ(item.filename, "every");
}

TEST_F(ItemTable, ValuesBeyondTheFloatRangeStayFinite) {
    const CItemData table = Load("item1 {\nphysical=1e300, fire_pc=-1e300\n}\n");
    // 1e300 fits a double but not a float, so it is held at the float limit of the same sign
    // instead of turning infinite.
    EXPECT_EQ(table.GetItem(1)->physical.value, std::numeric_limits<float>::max());
    EXPECT_EQ(table.GetItem(1)->fire.percent, -std::numeric_limits<float>::max());
}

TEST_F(ItemTable, InitialShopKeepsValidIdsOnce) {
    Shop().AddItem(2);  // already on sale: stays where it is
    const CItemData table = Load(
        "item1 {\nname=A\n}\nitem2 {\nname=B\n}\nitem3 {\nname=C\n}\n"
        "initshop {\n"
        "item=3\nitem=0\nitem=4\nitem=-1\nitem=abc\nother=1\nitem=65537\n"
        "item=1\nitem=3\nitem=2\n"
        "}\n");
    // 3 goes in behind the 2 already there, and 1 follows later. 0, 4, -1 and abc name no item of
    // this table, and the repeated 3 and the 2 on sale add no second entry.
    EXPECT_EQ(Shop().ToItems(), (std::vector<std::uint16_t>{2, 3, 1}));

    Shop() = CShopItems();
    // The table remembers its list, so the stock can be filled again. With nothing on sale
    // beforehand, 2 now takes its place from the list, at the end.
    table.InitShop();
    EXPECT_EQ(Shop().ToItems(), (std::vector<std::uint16_t>{3, 1, 2}));
}

TEST_F(ItemTable, InitialShopStopsAtAFullStock) {
    // Takes up all kSlots places with ids other than 1, so that the valid id 1 below finds no
    // room.
    for (int id = 100; id < 100 + CShopItems::kSlots; ++id) {
        Shop().AddItem(static_cast<std::uint16_t>(id));
    }
    const CShopItems before = Shop();
    // The table itself is dropped at once; only its effect on the stock matters here.
    Load("item1 {\nname=A\n}\ninitshop {\nitem=1\n}\n");
    EXPECT_EQ(Shop().ToItems(), before.ToItems());
}

TEST_F(ItemTable, MissingFileGivesAnEmptyTable) {
    CIni ini("/nonexistent-folder/item.txt");
    const CItemData table(ini);
    EXPECT_EQ(table.MaxId(), 0);
    EXPECT_EQ(table.GetItem(1), nullptr);
    EXPECT_EQ(table.GetItem(0), nullptr);
    EXPECT_EQ(Shop().GetTotalCount(), 0);
}

TEST_F(ItemTable, InstanceReadsItemTxtFromThePackage) {
    testsupport::TestPackage package;
    package.addEnciphered("item.txt",
                          "item1 {\nname=Scope, physical=10, critical_pc=5\n}\n"
                          "item2 {\nname=Drum\n}\n"
                          "initshop {\nitem=2\n}\n");
    // The package has to be in place before Instance is called, since the table takes its text
    // from there.
    ASSERT_TRUE(package.install());
    const CItemData& table = CItemData::Instance();
    EXPECT_EQ(&table, &CItemData::Instance());
    ASSERT_EQ(table.MaxId(), 2);
    ItemColor colour;
    // The name is followed by a line holding a single space, then one line for each effect.
    EXPECT_EQ(table.GetItem(1)->GetDescribe(colour),
              "Scope\n \n+10 damage to ground forces\n+5% critical strike\n");
    EXPECT_EQ(Shop().ToItems(), (std::vector<std::uint16_t>{2}));
}

}  // namespace
