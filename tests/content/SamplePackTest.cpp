// The sample pack's design, read back through the game's readers: maps that fill the screen and
// later ones that scroll, items for every tower kind that the shops sell, values that rise
// across campaigns and difficulties, and a listed name for every picture the content names.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/BattleData.h"
#include "content/ItemData.h"
#include "content/LevelConfig.h"
#include "content/MapData.h"
#include "foundation/Ini.h"
#include "state/GData.h"
#include "support/SamplePack.h"

namespace {

constexpr int kScreenWidth = 12;  // tiles the 960 x 640 screen shows
constexpr int kScreenHeight = 8;
constexpr int kTilePixels = 80;
constexpr int kBonusItemType = 9;  // the pack's equip_type of tower levels' bonus items

struct Battle {
    int campaign = 0;
    int number = 0;
    std::string map;
    std::string file = {};  // the battle file the map names
};

class SamplePackTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on the pack
    // being there.
    void SetUp() override { ASSERT_TRUE(pack.installed()); }

    // Every battle, campaign 1 battle 1 first, with its map loaded in turn by visit.
    template <typename Visit>
    void ForEachBattle(Visit visit) {
        for (int c = 1; c <= 7; ++c) {
            for (int b = 1; b <= 8; ++b) {
                Battle battle{c, b, "level" + std::to_string(c) + "-" + std::to_string(b) + ".map"};
                // A fatal assertion returns from ForEachBattle only. The calling test goes on,
                // already marked as failed, with the battles visited so far.
                ASSERT_TRUE(CMapData::Instance().Load(battle.map.c_str())) << battle.map;
                // The map is a singleton that the next round loads over, so visit has to read what
                // it needs from it before it returns.
                battle.file = CMapData::Instance().GetHead().battle;
                // CBattleData is given just a file and a mode, so campaign and battle number have
                // to stand in the hub before visit calls Read.
                CGData::Instance().SetCampaign(c);
                CGData::Instance().SetBattle(b);
                visit(battle);
            }
        }
    }

    // The battle's definition at a difficulty (0 to 2), as the battle reads it.
    static CBattleData Read(const Battle& battle, int level) {
        CGData::Instance().SetLevel(level);
        return CBattleData(battle.file.c_str(), Globaldef::BATTLEMODE_NORMAL);
    }

    // Every enemy group of a battle.
    static std::vector<GroupInfo> Groups(const CBattleData& data) {
        // Flattens the waves into a list of its own, so the groups can still be used when the
        // battle data was a temporary.
        std::vector<GroupInfo> groups;
        for (const CBattleData::Wave& wave : data.GetWaves()) {
            groups.insert(groups.end(), wave.begin(), wave.end());
        }
        return groups;
    }

    testsupport::SamplePack pack;
};

TEST_F(SamplePackTest, MapsFillTheScreenAndGrowSoThatTheBoardScrolls) {
    int scrolling = 0;
    int previousArea = 0;
    ForEachBattle([&](const Battle& battle) {
        const CMapData& map = CMapData::Instance();
        EXPECT_GE(map.GetWidth(), kScreenWidth) << battle.map;
        EXPECT_GE(map.GetHeight(), kScreenHeight) << battle.map;
        // Compares with the battle before, also across campaigns. Equal areas pass; the smallest
        // allowed map has 12 x 8 = 96 tiles.
        EXPECT_GE(map.GetWidth() * map.GetHeight(), previousArea) << battle.map;
        previousArea = map.GetWidth() * map.GetHeight();
        // Adds 1 for a map larger than the screen both ways; a map of 14 x 8 tiles would add
        // nothing.
        scrolling += map.GetWidth() > kScreenWidth && map.GetHeight() > kScreenHeight;
        int counts[3] = {};
        int buildings = 0;
        for (int y = 0; y < map.GetHeight(); ++y) {
            for (int x = 0; x < map.GetWidth(); ++x) {
                // The grid kind is used as the index, so the kinds have to be numbered 0 to 2 to
                // fit the array.
                ++counts[map.GetGrid(x, y)];
                buildings += map.GetLayer(CMapData::LAYER_BUILDING).GetCell(x, y) != 0;
            }
        }
        EXPECT_GT(counts[CMapData::GRID_FREE], 0) << battle.map;
        EXPECT_GT(counts[CMapData::GRID_LAND], 0) << battle.map;
        EXPECT_GT(buildings, 0) << battle.map;
    });
    // At least 40 of the 7 x 8 = 56 battles have to scroll both ways.
    EXPECT_GE(scrolling, 40);
}

TEST_F(SamplePackTest, EveryTowerKindHasItemsThatTheShopsSell) {
    CIni itemFile("item.txt");
    CItemData items(itemFile);
    ASSERT_GT(items.MaxId(), 0);
    std::set<int> sold;
    for (const CRecord& record : itemFile.GetSection("initshop")->GetRecords()) {
        sold.insert(record.ToInt("item"));
    }
    std::set<int> startKinds;
    // Runs before the battles add their shops to sold, so startKinds covers just the items of the
    // first shop.
    for (int id : sold) {
        startKinds.insert(items.GetItem(static_cast<std::uint16_t>(id))->equip_type);
    }
    // Every item is sold on easy, so that no item needs the harder difficulties; what the
    // harder shops sell and what enemies drop is counted apart.
    std::set<int> elsewhere;
    ForEachBattle([&](const Battle& battle) {
        for (int level = 0; level < 3; ++level) {
            CBattleData data = Read(battle, level);
            for (std::uint16_t id : data.GetShopItems()) {
                (level == 0 ? sold : elsewhere).insert(id);
            }
            // Drops go to elsewhere even on easy, so an item that enemies drop but no easy shop
            // sells still fails below.
            for (const GroupInfo& group : Groups(data)) {
                for (const Globaldef::DropItem& drop : group.enemy.items) {
                    elsewhere.insert(drop.id);
                }
            }
        }
    });
    std::set<int> kinds;
    for (int id = 1; id <= items.MaxId(); ++id) {
        const Item* item = items.GetItem(static_cast<std::uint16_t>(id));
        // Bonus items must turn up neither in a shop nor as a drop. They are skipped before their
        // type enters kinds, which would otherwise also hold 9.
        if (item->equip_type == kBonusItemType) {
            EXPECT_EQ(sold.count(id) + elsewhere.count(id), 0u) << "bonus item " << id << " sold";
            continue;
        }
        kinds.insert(item->equip_type);
        EXPECT_EQ(sold.count(id), 1u) << "item " << id << " (" << item->name << ") is never sold";
        // The items for sale are priced in jewels alone.
        EXPECT_EQ(item->buy_gold, 0) << item->name;
        EXPECT_GT(item->buy_jewel, 0) << item->name;
    }
    // Items for each of the five kinds and for any kind, and each kind can equip from the start.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(startKinds, (std::set<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(SamplePackTest, ValuesRiseAcrossCampaignsAndDifficulties) {
    int previousMoney = 0;
    std::map<int, int> toughestOfFirstBattle;  // campaign -> the largest hit points in battle 1
    ForEachBattle([&](const Battle& battle) {
        CBattleData data = Read(battle, 0);
        // Easy difficulty only, in campaign order; two battles in a row may start with the same
        // money.
        EXPECT_GE(data.GetInitMoney(), previousMoney) << battle.file;
        previousMoney = data.GetInitMoney();
        if (battle.number == 1) {
            for (const GroupInfo& group : Groups(data)) {
                // A campaign's entry starts at 0 on first use and ends as the highest hit points
                // of its first battle's groups.
                toughestOfFirstBattle[battle.campaign] =
                    std::max(toughestOfFirstBattle[battle.campaign], group.enemy.hp);
            }
        }
    });
    for (int c = 2; c <= 7; ++c) {
        EXPECT_GT(toughestOfFirstBattle[c], toughestOfFirstBattle[c - 1]) << "campaign " << c;
    }

    CIni file("level.txt");
    LevelConfig table(file);
    for (int c = 1; c <= 7; ++c) {
        for (int b = 1; b <= 8; ++b) {
            // Starts at 1 because each difficulty is compared with the one below it: 1 with 0,
            // then 2 with 1.
            for (int d = 1; d < 3; ++d) {
                const LevelData& easier = table.GetConfig(d - 1, c, b);
                const LevelData& harder = table.GetConfig(d, c, b);
                EXPECT_GT(harder.hp, easier.hp) << d << " " << c << "-" << b;
                EXPECT_GT(harder.count, easier.count) << d << " " << c << "-" << b;
                EXPECT_GT(harder.resistance, easier.resistance) << d << " " << c << "-" << b;
                // The first battle sets the floor for its campaign. It is compared with itself
                // when b is 1, so equality has to pass.
                EXPECT_GE(harder.hp, table.GetConfig(d, c, 1).hp) << "within a campaign";
                if (c > 1) {
                    // Compares with the same battle one campaign earlier, which campaign 1 does
                    // not have.
                    EXPECT_GT(harder.hp, table.GetConfig(d, c - 1, b).hp) << d << " " << c;
                }
            }
        }
    }
}

// The kind and name columns of sample/pictures.list, and the map pictures' sizes.
struct PictureList {
    // The kind is part of the entry, so a picture listed under another kind does not count. The
    // sizes go by name alone, and a later line with the same name replaces the earlier size.
    std::set<std::string> names;  // "kind name"
    std::map<std::string, std::string> sizes;
};

PictureList ReadPictureList() {
    PictureList list;
    std::ifstream in(testsupport::SamplePack::SourceDir() + "/pictures.list");
    // Columns are split at white space, so a name cannot hold a blank. A line without a third
    // column gives an empty size, and further columns are ignored.
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, name, size;
        words >> kind >> name >> size;
        // Skips blank lines, which leave kind empty, and comment lines.
        if (!kind.empty() && kind[0] != '#') {
            list.names.insert(kind + " " + name);
            list.sizes[name] = size;
        }
    }
    return list;
}

TEST_F(SamplePackTest, PictureListNamesEveryPictureTheContentNames) {
    PictureList list = ReadPictureList();
    // A list that could not be opened reads as empty, so this stops the test before it reports
    // every picture as missing.
    ASSERT_FALSE(list.names.empty());
    auto expectListed = [&](const std::string& kind, const std::string& name) {
        EXPECT_EQ(list.names.count(kind + " " + name), 1u) << kind << " " << name;
    };
    ForEachBattle([&](const Battle& battle) {
        const CMapData& map = CMapData::Instance();
        const std::string& picture = map.GetHead().picture;
        expectListed("map", picture);
        // A map of 12 x 8 tiles needs the size "960x640". An unlisted picture gives an empty size
        // here and fails this check too.
        EXPECT_EQ(list.sizes[picture], std::to_string(map.GetWidth() * kTilePixels) + "x" +
                                           std::to_string(map.GetHeight() * kTilePixels));
        // Groups returns its own vector, which lives through the loop although the battle data
        // from Read does not.
        for (const GroupInfo& group : Groups(Read(battle, 0))) {
            expectListed("enemy", group.name);  // the reader drops a boss's "_boss"
        }
    });
    CIni towers("solider.txt");
    for (const auto& [kind, section] : towers.GetSections()) {
        for (const CRecord& level : section.GetRecords()) {
            expectListed("tower", level.ToString("filename"));
            if (!level.ToString("effect").empty()) {
                expectListed("effect", level.ToString("effect"));
            }
        }
    }
    CIni skills("skill.txt");
    for (const char* magic : {"flame_skill", "freeze_skill", "bomb_skill"}) {
        // The first record of a magic skill's section is its head, which carries the texture and
        // the icon.
        const CRecord* head = skills.GetSection(magic)->First();
        expectListed("effect", head->ToString("texture"));
        expectListed("icon", head->ToString("icon"));
    }
    CIni itemFile("item.txt");
    CItemData items(itemFile);
    for (int id = 1; id <= items.MaxId(); ++id) {
        const Item* item = items.GetItem(static_cast<std::uint16_t>(id));
        // Bonus items need no entry in the picture list.
        if (item->equip_type != kBonusItemType) {
            expectListed("item", item->filename);
        }
    }
    CIni events("event.txt");
    // Counts up from event1 and ends at the first number without a section, so events are covered
    // only as far as they are numbered without a gap.
    for (int e = 1; CSection* event = events.GetSection("event" + std::to_string(e)); ++e) {
        expectListed("event", event->First()->ToString("filename"));
    }
    CIni more("zzz.txt");
    for (const CRecord& game : more.GetSection("Games")->GetRecords()) {
        expectListed("more", game.ToString("icon"));
    }
}

}  // namespace
