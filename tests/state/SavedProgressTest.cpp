/*
 * Checks the saved-progress records in memory, without touching a file: first, at compile time,
 * that each record has the size and form of its file image, then the rules for ranks, money, bag,
 * shop, equipment, skills and resets. The campaign tests share the Results fixture, which writes
 * wins into a CBattleResult and reads them back through its campaigns. Where no difficulty is
 * given, results are read at the one selected in the process-wide CGData, so the fixture sets it
 * back before and after each test. Rules with many edge cases are checked from small tables.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <limits>
#include <numeric>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/GData.h"
#include "state/GStorageData.h"

namespace {

// Each record's memory image is its save-file image: fixed size, no gaps, nothing but values.
template <typename T, std::size_t Size>
constexpr bool IsFileImage() {
    // Trivially copyable allows copying by bytes, standard layout makes offsetof valid, and unique
    // representations rule out padding, whose bytes could differ between equal records.
    return sizeof(T) == Size && std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T> &&
           std::has_unique_object_representations_v<T>;
}
static_assert(IsFileImage<CMoney, 8>());
static_assert(IsFileImage<CItems, 200>());
static_assert(IsFileImage<CShopItems, 512>());
static_assert(IsFileImage<CEquipUnit, 12>());
static_assert(IsFileImage<CBattleResult, 12288>());
// Eight battles of 16 bytes make a campaign of 128, and 32 campaigns at 3 difficulties make 96 x
// 128 = 12288.
static_assert(IsFileImage<Campaign, 128>());
static_assert(IsFileImage<BattleResult, 16>());
static_assert(IsFileImage<CGameData, 1120>());
static_assert(IsFileImage<CStatistics, 1032>());
static_assert(IsFileImage<CPurchaseData, 128>());
static_assert(offsetof(CGameData, skills) == 32);
static_assert(offsetof(CEquipUnit, ids) == 2);
static_assert(offsetof(BattleResult, lost) == 4);

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(BattleResultRank, ByLivesLost) {
    struct Case {
        int left, lost, rank;
    };
    // With left at 0 or below the rank is 0. Otherwise it falls as lost grows: 5 for none, 4 up to
    // 2 (negatives too), 3 up to 5, 2 up to 8, and 1 from 9 on.
    const Case cases[] = {{0, 0, 0},  {-1, 0, 0},      {5, 0, 5},      {5, 1, 4}, {5, 2, 4},
                          {5, -3, 4}, {5, 3, 3},       {5, 5, 3},      {5, 6, 2}, {5, 8, 2},
                          {5, 9, 1},  {1, kIntMax, 1}, {1, kIntMin, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(BattleResult(c.left, c.lost).GetRank(), c.rank) << c.left << "/" << c.lost;
    }
}

TEST(CampaignResult, MergesANewResult) {
    struct Case {
        const char* name;
        BattleResult stored, incoming, expected;
    };
    // A stored win is merged part by part, taking the larger left and the smaller lost: {10, 2}
    // and {12, 5} give {12, 2}. A stored loss is replaced whole, even by another loss.
    const Case cases[] = {
        {"loss after win keeps the win", {10, 2}, {0, 12}, {10, 2}},
        {"later win keeps fewer lost and more left", {10, 2}, {12, 5}, {12, 2}},
        {"each part on its own", {12, 5}, {10, 2}, {12, 2}},
        {"first result replaces a loss", {0, 12}, {0, 15}, {0, 15}},
        {"win replaces a loss whole", {0, 12}, {7, 13}, {7, 13}},
    };
    for (const Case& c : cases) {
        Campaign campaign;
        campaign.battles[2] = c.stored;
        campaign.battles[2].reserved[1] = 9;  // survives a merge into a won battle
        campaign.SetResult(3, c.incoming);
        const BattleResult* got = campaign.GetResult(3);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->left, c.expected.left) << c.name;
        EXPECT_EQ(got->lost, c.expected.lost) << c.name;
        EXPECT_EQ(got->reserved[1], c.stored.IsComplete() ? 9 : 0) << c.name;
    }
}

TEST(CampaignResult, BattlesOutsideOneToEightAreRefused) {
    Campaign campaign;
    for (int battle : {0, 9, -1}) {
        campaign.SetResult(battle, BattleResult(5, 0));
        EXPECT_EQ(campaign.GetResult(battle), nullptr);
    }
    for (int battle = 1; battle <= 8; ++battle) {
        EXPECT_FALSE(campaign.GetResult(battle)->IsComplete());
    }
}

TEST(Money, AddClampsTheSum) {
    struct Case {
        int start, delta, expected;
    };
    // Balances stay within 0 to 1000000. 1000000 + INT_MAX does not fit in an int, so the sum must
    // not be formed in one before it is clamped.
    const Case cases[] = {
        {300, -500, 0},        {999995, 10, 1000000},
        {0, 250, 250},         {1000000, kIntMax, 1000000},
        {1000000, kIntMin, 0}, {5, -5, 0},
        {20, kIntMin, 0},      {0, kIntMax, 1000000},
    };
    for (const Case& c : cases) {
        CMoney money(c.start, c.start);
        EXPECT_EQ(money.AddGold(c.delta), c.expected) << c.start << " + " << c.delta;
        EXPECT_EQ(money.gold, c.expected);
        EXPECT_EQ(money.AddJewel(c.delta), c.expected) << c.start << " + " << c.delta;
        EXPECT_EQ(money.jewel, c.expected);
    }
}

TEST(Money, LessMeansCannotAfford) {
    struct Case {
        CMoney money, price;
        bool less;
    };
    // Less is true when either gold or jewel is short, so two amounts can each be less than the
    // other. That rules out sorting or ordered containers with this operator.
    const Case cases[] = {
        {{100, 5}, {50, 10}, true},  // not enough medals
        {{50, 10}, {100, 5}, true},  // and the other way round: no ordering
        {{100, 10}, {100, 10}, false}, {{99, 10}, {100, 10}, true},
        {{0, 0}, {0, 0}, false},       {{500, 30}, {0, 20}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.money < c.price, c.less) << c.money.gold << "/" << c.money.jewel << " < "
                                             << c.price.gold << "/" << c.price.jewel;
    }
}

TEST(Bag, AddsToThePreferredSlotOrTheFirstEmptyOne) {
    CItems bag;
    for (int slot = 0; slot < 7; ++slot) {
        bag[slot] = 40;
    }
    bag[8] = 41;
    // Slot 0 is taken, so the item goes to the first empty slot, 7. A preferred slot outside 0 to
    // 99 counts as none: 8 is taken, so the last two items go to 9 and 10.
    EXPECT_TRUE(bag.AddItem(3, 0));
    EXPECT_EQ(bag[7], 3);
    EXPECT_TRUE(bag.AddItem(4, 50));
    EXPECT_EQ(bag[50], 4);
    EXPECT_TRUE(bag.AddItem(5, -1));
    EXPECT_TRUE(bag.AddItem(6, 100));
    EXPECT_EQ(bag[9], 5);
    EXPECT_EQ(bag[10], 6);
    const std::vector<std::uint16_t> all = bag.ToItems();
    ASSERT_EQ(all.size(), 100u);
    EXPECT_EQ(all[7], 3);
    EXPECT_EQ(all[99], 0);
}

TEST(Bag, FullBagRefusesAndStaysUnchanged) {
    CItems bag;
    for (int slot = 0; slot < CItems::kSlots; ++slot) {
        // Slot 0 is free only for the first item; each later one moves to the next empty slot, so
        // slot n holds n + 1.
        ASSERT_TRUE(bag.AddItem(static_cast<std::uint16_t>(slot + 1), 0));
    }
    const std::vector<std::uint16_t> before = bag.ToItems();
    EXPECT_FALSE(bag.AddItem(7, 0));
    EXPECT_EQ(bag.ToItems(), before);
    EXPECT_EQ(bag[99], 100);
}

TEST(Shop, FillsPackedWithoutRepeats) {
    CShopItems shop;
    EXPECT_EQ(shop.GetTotalCount(), 0);
    EXPECT_TRUE(shop.ToItems().empty());
    EXPECT_TRUE(shop.AddItem(12));
    EXPECT_EQ(shop[0], 12);
    EXPECT_TRUE(shop.AddItem(3));
    EXPECT_FALSE(shop.AddItem(12));
    EXPECT_FALSE(shop.AddItem(0));  // 0 would end the list early
    EXPECT_EQ(shop.ToItems(), (std::vector<std::uint16_t>{12, 3}));
    EXPECT_EQ(shop.GetTotalCount(), 2);
}

TEST(Shop, FullStockRefuses) {
    CShopItems shop;
    for (int id = 1; id <= CShopItems::kSlots; ++id) {
        // A full stock has no closing 0, so counting must also stop at the end of the array.
        ASSERT_TRUE(shop.AddItem(static_cast<std::uint16_t>(id)));
    }
    EXPECT_EQ(shop.GetTotalCount(), 256);
    EXPECT_FALSE(shop.AddItem(999));
    EXPECT_EQ(shop.ToItems().size(), 256u);
    EXPECT_EQ(shop.ToItems().back(), 256);
}

TEST(Equipment, UnlockFeeIsTwentyMedalsAStep) {
    CEquipUnit unit;
    // A new unit starts at count 3, whose fee is 20; count 4 costs 40, which fits (count - 2) x
    // 20.
    EXPECT_EQ(unit.count, 3);
    EXPECT_EQ(unit.GetUnlockFee().gold, 0);
    EXPECT_EQ(unit.GetUnlockFee().jewel, 20);
    unit.count = 4;
    EXPECT_EQ(unit.GetUnlockFee().jewel, 40);
}

TEST(GameData, UpgradeRaisesOneLevel) {
    struct Case {
        int skill;
        std::uint8_t before;
        bool result;
        std::uint8_t after;
    };
    // 255 is a marker, not a number: it is upgraded to 1, and real levels stop at 254.
    const Case cases[] = {
        {0, 0, false, 0},                                              // locked
        {1, 255, true, 1},                                             // unlocked at level 0
        {2, 1, true, 2},   {8, 253, true, 254}, {3, 254, false, 254},  // 255 would read as level 0
    };
    for (const Case& c : cases) {
        CGameData data;
        data.skills[c.skill] = c.before;
        EXPECT_EQ(data.Upgrade(c.skill), c.result) << c.skill;
        EXPECT_EQ(data.skills[c.skill], c.after) << c.skill;
    }
    CGameData data;
    const CGameData before = data;
    EXPECT_FALSE(data.Upgrade(-1));
    EXPECT_FALSE(data.Upgrade(9));
    EXPECT_EQ(std::memcmp(&data, &before, sizeof data), 0);
}

TEST(GameData, DefaultsAndEnableSkill) {
    CGameData data;
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(data.soliders[i], i < 6 ? 1 : 0) << i;
    }
    data.skills[4] = 3;
    // Enabling turns a locked 0 into 255 but leaves a level already reached, here 3, as it is.
    data.EnableSkill(0);
    data.EnableSkill(4);
    data.EnableSkill(9);
    EXPECT_EQ(data.skills[0], 255);
    EXPECT_EQ(data.skills[4], 3);
    data.reserved[100] = 7;
    data.Reset();
    EXPECT_EQ(data.skills[0], 0);
    EXPECT_EQ(data.reserved[100], 0);
    EXPECT_EQ(data.soliders[5], 1);
}

TEST(Statistics, ResetKeepsTheReviewPromptCounter) {
    CStatistics stats;
    stats.values[CStatistics::kReviewPrompt] = CStatistics::kReviewAccepted;
    stats.values[CStatistics::kPlayTime] = 3600;
    stats.values[257] = 4;
    stats.Reset();
    EXPECT_EQ(stats.values[0], 255);
    EXPECT_EQ(stats.values[1], 0);
    EXPECT_EQ(stats.values[257], 0);

    CPurchaseData purchase;
    purchase.bytes[CPurchaseData::kPurchased] = 1;
    purchase.bytes[127] = 1;
    purchase.Reset();
    EXPECT_EQ(std::accumulate(std::begin(purchase.bytes), std::end(purchase.bytes), 0), 0);
}

TEST(StorageData, ResetRestoresTheGameDataOnly) {
    CGStorageData store;
    store.money.AddGold(500);
    store.items.AddItem(3, 0);
    store.gameData.skills[2] = 4;
    store.gameData.soliders[0] = 0;
    store.statistics.values[1] = 60;
    store.Reset();
    EXPECT_EQ(store.money.gold, 500);
    EXPECT_EQ(store.items[0], 3);
    EXPECT_EQ(store.statistics.values[1], 60);
    EXPECT_EQ(store.gameData.skills[2], 0);
    EXPECT_EQ(store.gameData.soliders[0], 1);
}

TEST(StorageData, NewStoreHoldsDefaultsAndIsClean) {
    CGStorageData store;
    EXPECT_FALSE(store.IsDirty());
    for (const CEquipUnit& unit : store.equipUnits) {
        EXPECT_EQ(unit.count, 3);
    }
    // The store has no file names, so this writes nothing and the flag stays.
    store.SetDirty(true);
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(&CGStorageData::Instance(), &CGStorageData::Instance());
}

// Results read at the difficulty selected in the process-wide hub.
class Results : public testing::Test {
protected:
    // CGData outlives the test; a level left selected would change what later tests read.
    void SetUp() override { CGData::Instance().SetLevel(0); }
    void TearDown() override { CGData::Instance().SetLevel(0); }

    // The 20 is split between left and lost, so lost must stay below 20 for the battle to count as
    // won. The campaign is not checked for null and must be 1 to 32, the level 0 to 2.
    void Win(int campaign, int level, int battle, int lost = 0) {
        results.GetCampaign(campaign, level)->SetResult(battle, BattleResult(20 - lost, lost));
    }
    void WinCampaign(int campaign, int level) {
        for (int battle = 1; battle <= 8; ++battle) {
            Win(campaign, level, battle);
        }
    }

    CBattleResult results;
};

TEST_F(Results, RecordsAreCampaignMajor) {
    // The index is (campaign - 1) x 3 + level: campaign 2 at level 1 is 3 + 1 = 4, and campaign 32
    // at level 2 is 93 + 2 = 95.
    EXPECT_EQ(results.GetCampaign(1, 0), &results.campaigns[0]);
    EXPECT_EQ(results.GetCampaign(2, 1), &results.campaigns[4]);
    EXPECT_EQ(results.GetCampaign(32, 2), &results.campaigns[95]);
    const std::pair<int, int> outside[] = {{0, 0}, {33, 0}, {1, -1}, {1, 3}};
    for (auto [campaign, level] : outside) {
        EXPECT_EQ(results.GetCampaign(campaign, level), nullptr) << campaign << "/" << level;
    }
    CGData::Instance().SetLevel(2);
    EXPECT_EQ(results.GetLevel(), 2);
    EXPECT_EQ(results.GetCampaign(3), results.GetCampaign(3, 2));
    EXPECT_EQ(std::as_const(results).GetCampaign(0), nullptr);
}

TEST_F(Results, AverageRankOfTheLeadingWins) {
    Win(1, 0, 1, 0);  // 5
    Win(1, 0, 2, 4);  // 3
    Win(1, 0, 4, 0);  // after the gap: not counted
    // Only the wins from battle 1 up to the first gap count: (5 + 3) / 2 = 4. Winning battle 3
    // closes the gap and brings battle 4 in: (5 + 3 + 4 + 5) / 4.
    EXPECT_FLOAT_EQ(results.GetCampaign(1)->GetAvgRank(), 4.0f);
    Win(1, 0, 3, 1);                                                     // 4
    EXPECT_NEAR(results.GetCampaign(1)->GetAvgRank(), 17.0f / 4, 1e-6);  // battles 1 to 4
    Win(2, 0, 2, 0);
    // Battle 1 is not won, so the run is empty and the average is 0 rather than a division by
    // zero.
    EXPECT_EQ(results.GetCampaign(2)->GetAvgRank(), 0.0f);
    Win(3, 0, 1, 0);
    Win(3, 0, 2, 1);
    Win(3, 0, 3, 2);
    EXPECT_NEAR(results.GetCampaign(3)->GetAvgRank(), 13.0f / 3, 1e-6);
}

TEST_F(Results, AvailableAndCompleteBattles) {
    Campaign& campaign = *results.GetCampaign(1);
    EXPECT_EQ(campaign.GetMaxAvailableBattle(), 1);
    Win(1, 0, 1);
    Win(1, 0, 2);
    Win(1, 0, 5);
    // Battle 5 lies behind the gap at 3, so two battles are complete and the third is next. Once
    // all are won the next battle stays at 8.
    EXPECT_EQ(campaign.GetCompleteBattle(), 2);
    EXPECT_EQ(campaign.GetMaxAvailableBattle(), 3);
    EXPECT_FALSE(campaign.IsComplete());
    WinCampaign(1, 0);
    EXPECT_EQ(campaign.GetCompleteBattle(), 8);
    EXPECT_EQ(campaign.GetMaxAvailableBattle(), 8);
    EXPECT_TRUE(campaign.IsComplete());
}

TEST_F(Results, HighestDifficultyDependsOnCampaignSevenOnly) {
    EXPECT_EQ(results.GetMaxLevel(), 0);
    for (int campaign = 1; campaign <= 6; ++campaign) {
        WinCampaign(campaign, 2);
    }
    Win(7, 2, 7);
    EXPECT_EQ(results.GetMaxLevel(), 0);
    // Battle 8 alone is enough; the seven before it are not asked for. A win at level 0 opens
    // level 1, and a win at level 2 still gives 2, the highest.
    Win(7, 0, 8);
    EXPECT_EQ(results.GetMaxLevel(), 1);
    CGData::Instance().SetLevel(2);  // the selected level does not matter
    EXPECT_EQ(results.GetMaxLevel(), 1);

    CBattleResult onlyLevelOne;
    onlyLevelOne.GetCampaign(7, 1)->SetResult(8, BattleResult(1, 0));
    EXPECT_EQ(onlyLevelOne.GetMaxLevel(), 2);
    CBattleResult onlyLevelTwo;
    onlyLevelTwo.GetCampaign(7, 2)->SetResult(8, BattleResult(1, 0));
    EXPECT_EQ(onlyLevelTwo.GetMaxLevel(), 2);
}

TEST_F(Results, CompletionPercentAtTheCurrentLevel) {
    EXPECT_EQ(results.GetCompletePercent(), 0);
    Win(1, 0, 1);
    // Seven campaigns of 8 battles are 56; the percentage is rounded down, so one win is 100 / 56
    // = 1.
    EXPECT_EQ(results.GetCompletePercent(), 1);
    WinCampaign(1, 0);
    WinCampaign(2, 0);
    EXPECT_EQ(results.GetCompletePercent(), 28);  // 1600 / 56 = 28.57
    Win(3, 0, 2);                                 // behind a gap: not counted
    EXPECT_EQ(results.GetCompletePercent(), 28);
    CGData::Instance().SetLevel(1);
    EXPECT_EQ(results.GetCompletePercent(), 0);
    CGData::Instance().SetLevel(0);
    for (int campaign = 3; campaign <= 7; ++campaign) {
        WinCampaign(campaign, 0);
    }
    WinCampaign(8, 0);  // campaigns past 7 are not played
    EXPECT_EQ(results.GetCompletePercent(), 100);
}

TEST_F(Results, CampaignToOffer) {
    EXPECT_EQ(results.GetMaxAvailableCampaign(), 1);
    EXPECT_EQ(results.GetCompleteCampaign(), 0);
    WinCampaign(1, 0);
    WinCampaign(3, 0);
    // Campaign 3 is won but 2 is not, so counting stops at 1 and 2 is offered.
    EXPECT_EQ(results.GetMaxAvailableCampaign(), 2);
    EXPECT_EQ(results.GetCompleteCampaign(), 1);
    CGData::Instance().SetLevel(1);
    EXPECT_EQ(results.GetMaxAvailableCampaign(), 1);
    CGData::Instance().SetLevel(0);
    for (int campaign = 2; campaign <= 7; ++campaign) {
        WinCampaign(campaign, 0);
    }
    // After the last played campaign there is no eighth to offer, so both stay at 7.
    EXPECT_EQ(results.GetMaxAvailableCampaign(), 7);
    EXPECT_EQ(results.GetCompleteCampaign(), 7);
}

}  // namespace
