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

#include "content/ItemData.h"
#include "content/MapData.h"
#include "foundation/Ini.h"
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
    void SetUp() override { ASSERT_TRUE(pack.installed()); }

    // Every battle, campaign 1 battle 1 first, with its map loaded in turn by visit.
    template <typename Visit>
    void ForEachBattle(Visit visit) {
        for (int c = 1; c <= 7; ++c) {
            for (int b = 1; b <= 8; ++b) {
                Battle battle{c, b, "level" + std::to_string(c) + "-" + std::to_string(b) + ".map"};
                ASSERT_TRUE(CMapData::Instance().Load(battle.map.c_str())) << battle.map;
                battle.file = CMapData::Instance().GetHead().battle;
                visit(battle);
            }
        }
    }

    // Every enemy group of a battle file.
    static std::vector<CRecord> Groups(CIni& battle) {
        std::vector<CRecord> groups;
        for (int w = 1; CSection* wave = battle.GetSection("wave" + std::to_string(w)); ++w) {
            groups.insert(groups.end(), wave->GetRecords().begin(), wave->GetRecords().end());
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
        EXPECT_GE(map.GetWidth() * map.GetHeight(), previousArea) << battle.map;
        previousArea = map.GetWidth() * map.GetHeight();
        scrolling += map.GetWidth() > kScreenWidth && map.GetHeight() > kScreenHeight;
        int counts[3] = {};
        int buildings = 0;
        for (int y = 0; y < map.GetHeight(); ++y) {
            for (int x = 0; x < map.GetWidth(); ++x) {
                ++counts[map.GetGrid(x, y)];
                buildings += map.GetLayer(CMapData::LAYER_BUILDING).GetCell(x, y) != 0;
            }
        }
        EXPECT_GT(counts[CMapData::GRID_FREE], 0) << battle.map;
        EXPECT_GT(counts[CMapData::GRID_LAND], 0) << battle.map;
        EXPECT_GT(buildings, 0) << battle.map;
    });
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
    for (int id : sold) {
        startKinds.insert(items.GetItem(static_cast<std::uint16_t>(id))->equip_type);
    }
    // Every item is sold on easy, so that no item needs the harder difficulties; what the
    // harder shops sell and what enemies drop is counted apart.
    std::set<int> elsewhere;
    ForEachBattle([&](const Battle& battle) {
        CIni file(battle.file.c_str());
        for (int level = 1; level <= 3; ++level) {
            if (CSection* shop = file.GetSection("shopitems" + std::to_string(level))) {
                for (const CRecord& record : shop->GetRecords()) {
                    (level == 1 ? sold : elsewhere).insert(record.ToInt("item"));
                }
            }
        }
        for (const CRecord& group : Groups(file)) {
            int id = 0;
            int chance = 0;
            for (int n = 1; group.ToInt("item" + std::to_string(n), id, chance) > 0; ++n) {
                elsewhere.insert(id);
            }
        }
    });
    std::set<int> kinds;
    for (int id = 1; id <= items.MaxId(); ++id) {
        const Item* item = items.GetItem(static_cast<std::uint16_t>(id));
        if (item->equip_type == kBonusItemType) {
            EXPECT_EQ(sold.count(id) + elsewhere.count(id), 0u) << "bonus item " << id << " sold";
            continue;
        }
        kinds.insert(item->equip_type);
        EXPECT_EQ(sold.count(id), 1u) << "item " << id << " (" << item->name << ") is never sold";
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
        CIni file(battle.file.c_str());
        int money = file.GetSection("init")->First()->ToInt("money");
        EXPECT_GE(money, previousMoney) << battle.file;
        previousMoney = money;
        if (battle.number == 1) {
            for (const CRecord& group : Groups(file)) {
                toughestOfFirstBattle[battle.campaign] =
                    std::max(toughestOfFirstBattle[battle.campaign], group.ToInt("hp"));
            }
        }
    });
    for (int c = 2; c <= 7; ++c) {
        EXPECT_GT(toughestOfFirstBattle[c], toughestOfFirstBattle[c - 1]) << "campaign " << c;
    }

    CIni levels("level.txt");
    const char* sections[] = {"normal", "nightmare", "hell"};
    std::vector<const std::vector<CRecord>*> rows;
    for (const char* name : sections) {
        ASSERT_NE(levels.GetSection(name), nullptr) << name;
        rows.push_back(&levels.GetSection(name)->GetRecords());
        ASSERT_EQ(rows.back()->size(), 56u) << name;
    }
    for (std::size_t i = 0; i < 56; ++i) {
        for (std::size_t d = 1; d < rows.size(); ++d) {
            const CRecord& easier = (*rows[d - 1])[i];
            const CRecord& harder = (*rows[d])[i];
            EXPECT_GT(harder.ToDouble("hp"), easier.ToDouble("hp")) << sections[d] << " " << i;
            EXPECT_GT(harder.ToDouble("count"), easier.ToDouble("count"))
                << sections[d] << " " << i;
            EXPECT_GT(harder.ToInt("resistance"), easier.ToInt("resistance")) << sections[d];
            if (i > 0) {
                EXPECT_GE(harder.ToDouble("hp"), (*rows[d])[i - 1].ToDouble("hp")) << i;
            }
        }
    }
}

// The kind and name columns of sample/pictures.list, and the map pictures' sizes.
struct PictureList {
    std::set<std::string> names;  // "kind name"
    std::map<std::string, std::string> sizes;
};

PictureList ReadPictureList() {
    PictureList list;
    std::ifstream in(testsupport::SamplePack::SourceDir() + "/pictures.list");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, name, size;
        words >> kind >> name >> size;
        if (!kind.empty() && kind[0] != '#') {
            list.names.insert(kind + " " + name);
            list.sizes[name] = size;
        }
    }
    return list;
}

TEST_F(SamplePackTest, PictureListNamesEveryPictureTheContentNames) {
    PictureList list = ReadPictureList();
    ASSERT_FALSE(list.names.empty());
    auto expectListed = [&](const std::string& kind, const std::string& name) {
        EXPECT_EQ(list.names.count(kind + " " + name), 1u) << kind << " " << name;
    };
    ForEachBattle([&](const Battle& battle) {
        const CMapData& map = CMapData::Instance();
        const std::string& picture = map.GetHead().picture;
        expectListed("map", picture);
        EXPECT_EQ(list.sizes[picture], std::to_string(map.GetWidth() * kTilePixels) + "x" +
                                           std::to_string(map.GetHeight() * kTilePixels));
        CIni file(battle.file.c_str());
        for (const CRecord& group : Groups(file)) {
            std::string name = group.ToString("name");
            if (name.size() > 5 && name.substr(name.size() - 5) == "_boss") {
                name.resize(name.size() - 5);
            }
            expectListed("enemy", name);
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
        const CRecord* head = skills.GetSection(magic)->First();
        expectListed("effect", head->ToString("texture"));
        expectListed("icon", head->ToString("icon"));
    }
    CIni itemFile("item.txt");
    CItemData items(itemFile);
    for (int id = 1; id <= items.MaxId(); ++id) {
        const Item* item = items.GetItem(static_cast<std::uint16_t>(id));
        if (item->equip_type != kBonusItemType) {
            expectListed("item", item->filename);
        }
    }
    CIni events("event.txt");
    for (int e = 1; CSection* event = events.GetSection("event" + std::to_string(e)); ++e) {
        expectListed("event", event->First()->ToString("filename"));
    }
    CIni more("zzz.txt");
    for (const CRecord& game : more.GetSection("Games")->GetRecords()) {
        expectListed("more", game.ToString("icon"));
    }
}

}  // namespace
