/*
 * Tests how CBattleData turns a battle's text records into start values, waves, road entries,
 * rewards and shop items. Constructing one also writes money, life, jewels, wave numbers and
 * entries into the shared CGData hub, so the tests look at both the object and the hub. Whatever
 * the hub should bring to a battle, such as a bonus item or the level, is set before the battle is
 * constructed. The record texts hold deliberate oddities, and the expected values show which are
 * dropped, held to a limit or read as zero.
 */
#include "content/BattleData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "state/GData.h"
#include "state/GStorageData.h"
#include "support/ContentFixture.h"

namespace {

using Drops = std::vector<std::pair<int, int>>;

// Reduces the drops to plain pairs, so that a whole list, its order included, is compared with one
// ==.
Drops Pairs(const std::vector<Globaldef::DropItem>& items) {
    Drops pairs;
    for (const Globaldef::DropItem& item : items) {
        pairs.emplace_back(item.id, item.chance);
    }
    return pairs;
}

// The hub's notifications, in the order they come.
class Recorder : public CGDataCallBack {
public:
    // Joins the hub for the object's lifetime; leaving in the destructor keeps the hub from
    // calling a dead object. It has to be created before the battle, whose constructor sends the
    // notifications, and after any setup that should not be recorded.
    Recorder() { CGData::Instance().Join(this); }
    ~Recorder() override { CGData::Instance().Leave(this); }
    void OnMoneyChanged(float v) override { calls.push_back("money " + std::to_string(int(v))); }
    void OnLifeChanged(int v) override { calls.push_back("life " + std::to_string(v)); }
    void OnJewelChanged(int v) override { calls.push_back("jewel " + std::to_string(v)); }
    void OnTotalWaveChanged(int v) override { calls.push_back("total " + std::to_string(v)); }
    void OnWaveChanged(int v) override { calls.push_back("wave " + std::to_string(v)); }

    std::vector<std::string> calls;
};

// Most tests read this battle. Its traps are an item in the head of reward1, the id 65536 that
// does not fit 16 bits, entry numbers outside the three roads, a "True" in the wrong case, item
// lists with holes, and a wave4 with no wave3 before it.
constexpr std::string_view kBattle = R"(init {
money=100, life=20, difficult=0.5, flyinterval=2.9, incdifficult=0.25
}
reward1 {
gold=10, jewel=1, item=8, item_prob=500
item=4, item_prob=300
item=5, item_prob=0
item=65536, item_prob=100
item=6, item_prob=200
}
reward2 {
gold=20, jewel=2
item=9, item_prob=100
}
shopitems1 {
item=4
item=4
item=65536
item=0
item=9
}
shopitems2 {
item=7
}
entry {
from=0|3, to=9|3
from=1|0, to=9|3, fly=true
from=2|2, to=5|5, fly=True
}
wave1 {
name=tank, count=5, interval=1.5, entry=7, hp=100, speed=1.25, money=12.7
name=plane_boss, fly=true, entry=-1, stealth=true, jewel=2|500
}
wave2 {
name=jeep, fly=direct, stealth=1, physical=10, fire=20, water=30, light=40, earth=50, heal=6
name=drop, item1=5|300, item2=0|100, item3=7|50
name=single, item1=5
name=gap, item2=5|100, cost=2.5, begin=3
}
wave4 {
name=never
}
)";

class BattleDataTest : public testsupport::ContentTest {
protected:
    // The records are added first and installed together at the end. The last three files ask for
    // enemy counts above or exactly at the bounds.
    void SetUp() override {
        AddRecords("battle1-1.txt", kBattle);
        AddRecords("plain.txt", "init {\nmoney=50, life=150\n}\nwave1 {\n}\n");
        AddRecords("bare.txt", "wave1 {\nname=a, entry=2\n}\n");
        AddRecords("horde.txt",
                   "wave1 {\nname=a, count=2147483647\nname=b, count=3000\n}\n"
                   "wave2 {\nname=c, count=5000\n}\n");
        AddRecords("crowd.txt",
                   "wave1 {\nname=a, count=4000\nname=b, count=4000\n}\n"
                   "wave2 {\nname=c, count=4000\nname=d, count=-2\nname=e, count=1\n}\n");
        AddRecords("full.txt", "wave1 {\nname=a, count=6000\n}\nwave2 {\nname=b, count=4000\n}\n");
        Install();
    }
};

TEST_F(BattleDataTest, StartValuesWithTheirBonuses) {
    Item bonus;
    bonus.init_gold = Unit(20.0f, 10.0f);
    bonus.init_life = Unit(0.0f, 50.0f);
    CGData::Instance().SetItem(bonus);
    Recorder recorder;
    CBattleData battle("battle1-1.txt", Globaldef::BATTLEMODE_NORMAL);
    EXPECT_EQ(battle.GetInitMoney(), 100);
    EXPECT_EQ(battle.GetInitLife(), 30);
    // The flat bonus is added before the percentage: (100 + 20) * 1.1 = 132. Life is 20 * 1.5 =
    // 30. GetInitMoney stays at the file's 100, while GetInitLife already includes the bonus.
    EXPECT_EQ(CGData::Instance().GetMoney(), 132.0f);
    EXPECT_EQ(CGData::Instance().GetLife(), 30);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"money 132", "life 30", "total 2"}));  // jewel, wave 0

    const CBattleData::Endless& endless = battle.GetEndless();
    EXPECT_EQ(endless.money, 100);
    EXPECT_EQ(endless.difficult, 0.5f);
    // The file's 2.9 loses its fraction.
    EXPECT_EQ(endless.flyInterval, 2);
    EXPECT_EQ(endless.incDifficult, 0.25f);
    EXPECT_EQ(endless.sinceFly, 1);
    EXPECT_EQ(endless.multiplier, 1.0f);
    EXPECT_EQ(endless.made, 0);
    EXPECT_EQ(battle.GetMode(), Globaldef::BATTLEMODE_NORMAL);
}

TEST_F(BattleDataTest, LivesAboveTheHubsLimit) {
    // Values other than 0, set before the recorder joins, make the resets of jewel and wave show
    // up as notifications. In the test above these two were not reported.
    CGData::Instance().SetJewel(7);
    CGData::Instance().SetWave(3);
    Recorder recorder;
    CBattleData battle("plain.txt", Globaldef::BATTLEMODE_ENDLESS);
    EXPECT_EQ(battle.GetInitLife(), 150);
    // The battle keeps the file's 150 lives, but the hub holds at most 100.
    EXPECT_EQ(CGData::Instance().GetLife(), 100);
    EXPECT_EQ(battle.GetEndless().difficult, 1.0f);  // missing
    EXPECT_EQ(battle.GetWaveCount(), 1);
    // A wave section without any group still counts as a wave.
    EXPECT_TRUE(battle.GetWaves()[0].empty());
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"money 50", "life 100", "jewel 0", "total 1", "wave 0"}));
}

TEST_F(BattleDataTest, DifficultyFactorBelowTheThresholdIsOne) {
    // Zero, a negative number and a tiny positive one each fall back to a factor of 1. Every value
    // gets a package of its own.
    for (const char* value : {"0", "-2", "0.00000001"}) {
        testsupport::TestPackage local;
        local.addEnciphered("d.txt", std::string("init {\ndifficult=") + value + "\n}\n");
        ASSERT_TRUE(local.install());
        EXPECT_EQ(CBattleData("d.txt", Globaldef::BATTLEMODE_NORMAL).GetEndless().difficult, 1.0f)
            << value;
    }
}

TEST_F(BattleDataTest, WavesUpToTheFirstGap) {
    CBattleData battle("battle1-1.txt", Globaldef::BATTLEMODE_NORMAL);
    // Waves are read by number from 1 until one is absent. With no wave3, reading stops after two
    // and wave4 is never reached.
    ASSERT_EQ(battle.GetWaveCount(), 2);
    EXPECT_EQ(CGData::Instance().GetTotalWave(), 2);
    EXPECT_EQ(CGData::Instance().GetWave(), 0);
    ASSERT_EQ(battle.GetWaves()[0].size(), 2u);
    ASSERT_EQ(battle.GetWaves()[1].size(), 4u);
}

TEST_F(BattleDataTest, GroupRecords) {
    CBattleData battle("battle1-1.txt", Globaldef::BATTLEMODE_NORMAL);
    const GroupInfo& tank = battle.GetWaves()[0][0];
    EXPECT_EQ(tank.name, "tank");
    EXPECT_FALSE(tank.boss);
    EXPECT_EQ(tank.count, 5);
    EXPECT_EQ(tank.interval, 1.5f);
    EXPECT_EQ(tank.entry, 3);  // 7 held to the three entries
    EXPECT_EQ(tank.enemy.hp, 100);
    EXPECT_EQ(tank.enemy.speed, 1.25f);
    EXPECT_EQ(tank.enemy.money, 12.0f);  // the fraction is lost
    EXPECT_EQ(tank.enemy.fly, 0);
    EXPECT_EQ(tank.first, 0);
    EXPECT_EQ(tank.rotation, 0u);

    const GroupInfo& plane = battle.GetWaves()[0][1];
    EXPECT_EQ(plane.name, "plane");
    EXPECT_TRUE(plane.boss);
    // An entry of -1 is raised to 0, as 7 was lowered to 3 above.
    EXPECT_EQ(plane.entry, 0);
    EXPECT_EQ(plane.enemy.fly, 1);
    EXPECT_FALSE(plane.enemy.stealth);  // the word reads as the number 0
    EXPECT_EQ(plane.enemy.jewel.id, 2);
    EXPECT_EQ(plane.enemy.jewel.chance, 500);

    const GroupInfo& jeep = battle.GetWaves()[1][0];
    // The fly key has three outcomes: 0 when absent, 1 for "true" and 2 for "direct".
    EXPECT_EQ(jeep.enemy.fly, 2);
    EXPECT_TRUE(jeep.enemy.stealth);
    EXPECT_EQ(jeep.enemy.physical, 10);
    EXPECT_EQ(jeep.enemy.fire, 20);
    EXPECT_EQ(jeep.enemy.water, 30);
    EXPECT_EQ(jeep.enemy.light, 40);
    EXPECT_EQ(jeep.enemy.earth, 50);
    EXPECT_EQ(jeep.enemy.heal, 6);
    EXPECT_TRUE(jeep.enemy.items.empty());

    // The items are read in order from item1 and end at the first id of 0, so item2=0|100 also
    // cuts off item3=7|50.
    EXPECT_EQ(Pairs(battle.GetWaves()[1][1].enemy.items), (Drops{{5, 300}}));
    // An item given without a chance is kept, with a chance of 0.
    EXPECT_EQ(Pairs(battle.GetWaves()[1][2].enemy.items), (Drops{{5, 0}}));
    const GroupInfo& gap = battle.GetWaves()[1][3];
    // With item1 missing the list ends at once, and item2=5|100 is not taken.
    EXPECT_TRUE(gap.enemy.items.empty());
    EXPECT_EQ(gap.cost, 2.5f);
    EXPECT_EQ(gap.begin, 3);
}

TEST_F(BattleDataTest, RoadEntriesReplaceTheHubs) {
    // Five leftover entries show that the file's three replace the old ones instead of being
    // appended.
    CGData::Instance().GetEntries().resize(5);
    CBattleData battle("battle1-1.txt", Globaldef::BATTLEMODE_NORMAL);
    const std::vector<Globaldef::Entry>& entries = CGData::Instance().GetEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].from, (Globaldef::Point{0, 3}));
    EXPECT_EQ(entries[0].to, (Globaldef::Point{9, 3}));
    EXPECT_FALSE(entries[0].fly);
    EXPECT_TRUE(entries[1].fly);
    EXPECT_FALSE(entries[2].fly);  // only the exact word counts

    // Without [entry] every group's entry is 0.
    CBattleData bare("bare.txt", Globaldef::BATTLEMODE_NORMAL);
    EXPECT_TRUE(CGData::Instance().GetEntries().empty());
    // The group asks for entry 2, but with no entries to choose from it is held to 0.
    EXPECT_EQ(bare.GetWaves()[0][0].entry, 0);
}

TEST_F(BattleDataTest, RewardAndShopOfTheDifficulty) {
    using RewardItem = Globaldef::Reward::DropItem;
    // The level picks the numbered section, counted from one: this battle reads reward1 and
    // shopitems1, level 1 reads reward2 and shopitems2.
    CBattleData easy("battle1-1.txt", Globaldef::BATTLEMODE_NORMAL);
    const Globaldef::Reward reward = easy.GetReward(1);
    EXPECT_EQ(reward.gold, 10);
    EXPECT_EQ(reward.jewel, 1);
    EXPECT_EQ(reward.extra, 0);
    // The head's item is ignored, a chance of 0 and an id that narrows to 0 are skipped.
    EXPECT_EQ(reward.items, (std::vector<RewardItem>{{4, 300}, {6, 200}}));
    // A count above 1 brings the same items as 1, while 0 and below give an empty reward.
    EXPECT_EQ(easy.GetReward(9).items, reward.items);
    for (int n : {0, -3}) {
        const Globaldef::Reward none = easy.GetReward(n);
        EXPECT_EQ(none.gold, 0);
        EXPECT_EQ(none.jewel, 0);
        EXPECT_TRUE(none.items.empty());
    }
    // The ids 65536 and 0 are dropped, since 65536 becomes 0 in 16 bits. The repeated 4 stays in
    // this list.
    EXPECT_EQ(easy.GetShopItems(), (std::vector<std::uint16_t>{4, 4, 9}));

    CGData::Instance().SetLevel(1);
    CBattleData normal("battle1-1.txt", Globaldef::BATTLEMODE_NORMAL);
    EXPECT_EQ(normal.GetLevel(), 1);
    EXPECT_EQ(normal.GetReward(1).gold, 20);
    EXPECT_EQ(normal.GetReward(1).items, (std::vector<RewardItem>{{9, 100}}));
    EXPECT_EQ(normal.GetShopItems(), (std::vector<std::uint16_t>{7}));

    // Level 2 would need reward3 and shopitems3, which the file does not have, so the reward is
    // zero and the shop empty.
    CGData::Instance().SetLevel(2);
    CBattleData hard("battle1-1.txt", Globaldef::BATTLEMODE_NORMAL);
    EXPECT_EQ(hard.GetReward(1).gold, 0);
    EXPECT_TRUE(hard.GetShopItems().empty());
}

TEST_F(BattleDataTest, ShopItemsReachTheSavedStockOnce) {
    CBattleData battle("battle1-1.txt", Globaldef::BATTLEMODE_NORMAL);
    battle.AddItemsToShop();
    // The battle's list is 4, 4, 9; the saved stock takes each id once. Adding them does not mark
    // the storage as dirty.
    EXPECT_EQ(CGStorageData::Instance().shopItems.ToItems(), (std::vector<std::uint16_t>{4, 9}));
    EXPECT_FALSE(CGStorageData::Instance().IsDirty());
}

TEST_F(BattleDataTest, GroupsAreScaledForTheDifficulty) {
    // Campaign, battle and level are set before the constructor runs, as the groups come out of it
    // already scaled: hp goes from 100 to 150, the count from 5 to 10 and the jewel's chance from
    // 500 to 750.
    CGData::Instance().SetCampaign(2);
    CGData::Instance().SetBattle(3);
    CGData::Instance().SetLevel(1);
    CBattleData battle("battle1-1.txt", Globaldef::BATTLEMODE_NORMAL);
    const GroupInfo& tank = battle.GetWaves()[0][0];
    EXPECT_EQ(tank.enemy.hp, 150);
    EXPECT_EQ(tank.count, 10);
    EXPECT_EQ(tank.enemy.physical, 20);
    EXPECT_EQ(tank.enemy.money, 15.0f);
    EXPECT_EQ(battle.GetWaves()[0][1].enemy.jewel.chance, 750);
}

TEST_F(BattleDataTest, MissingFileReadsAsMissingKeys) {
    // The old entries and the 9 lives must be gone afterwards, which shows that a missing file
    // still resets the hub.
    CGData::Instance().GetEntries().resize(2);
    CGData::Instance().SetLife(9);
    CBattleData battle("absent.txt", Globaldef::BATTLEMODE_NORMAL);
    EXPECT_EQ(battle.GetInitMoney(), 0);
    EXPECT_EQ(battle.GetInitLife(), 0);
    EXPECT_EQ(CGData::Instance().GetLife(), 0);
    EXPECT_EQ(battle.GetWaveCount(), 0);
    EXPECT_EQ(CGData::Instance().GetTotalWave(), 0);
    EXPECT_TRUE(CGData::Instance().GetEntries().empty());
    EXPECT_EQ(battle.GetEndless().difficult, 1.0f);
}

// The counts of every group, wave by wave.
std::vector<std::vector<int>> Counts(const CBattleData& battle) {
    std::vector<std::vector<int>> counts;
    for (const CBattleData::Wave& wave : battle.GetWaves()) {
        counts.emplace_back();
        for (const GroupInfo& group : wave) {
            counts.back().push_back(group.count);
        }
    }
    return counts;
}

// No battle file makes more enemies than the bounds, one group or all of them; one that asks
// for more is named in the log, once.
TEST_F(BattleDataTest, EnemyCountsAreHeldAtTheirBounds) {
    // All groups of a file share 10000 enemies, handed out in order. In crowd.txt the first wave
    // takes 8000, so c gets 2000 of its 4000. The count of -2 stays as it is and frees no room, so
    // e gets 0. In horde.txt the first group asks for the largest int, to which no further count
    // could be added without overflow.
    const std::pair<const char*, std::vector<std::vector<int>>> cases[] = {
        {"horde.txt", {{10000, 0}, {0}}},
        {"crowd.txt", {{4000, 4000}, {2000, -2, 0}}},
        {"full.txt", {{6000}, {4000}}},
    };
    for (const auto& [file, counts] : cases) {
        // Capturing starts before the constructor, where the message is written, and ends before
        // the checks.
        testing::internal::CaptureStderr();
        CBattleData battle(file, Globaldef::BATTLEMODE_NORMAL);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Counts(battle), counts) << file;
        const std::string named = std::string("battle file ") + file;
        if (std::string(file) == "full.txt") {
            EXPECT_EQ(log, "") << file << ": at the bounds is within them";
            continue;
        }
        // Counting line ends proves a single message, even for horde.txt, where three groups are
        // cut.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(named), std::string::npos) << log;
    }
}

TEST(BattleDataNames, BossNames) {
    // CheckBossName edits its argument: an exact "_boss" at the end is removed, once, so
    // "a_boss_boss" keeps one. Names shorter than the five letters of the suffix, down to the
    // empty one, must pass through unchanged.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"tank_boss", "tank", true},     {"_boss", "", true},
        {"boss", "boss", false},         {"tank_Boss", "tank_Boss", false},
        {"a_boss_boss", "a_boss", true}, {"", "", false},
        {"oss", "oss", false},
    };
    for (const auto& [in, out, boss] : cases) {
        std::string name = in;
        EXPECT_EQ(CBattleData::CheckBossName(name), boss) << in;
        EXPECT_EQ(name, out) << in;
    }
}

TEST(BattleDataNames, CombString) {
    // Names built this way match the numbered sections of a battle file, such as shopitems1. A
    // negative number keeps its sign.
    EXPECT_EQ(CBattleData::CombString("shopitems", 3), "shopitems3");
    EXPECT_EQ(CBattleData::CombString("reward", -2), "reward-2");
}

}  // namespace
