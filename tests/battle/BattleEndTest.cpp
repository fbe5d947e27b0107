// The end of a battle: the result ranked by the lives lost, the medals paid into the saved
// data and the save file written, the result panel, the ad banner, and the touch that leads to
// level select.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "BattleSceneFixture.h"
#include "battle/EnergyPool.h"
#include "battle/ResultNode.h"
#include "battle/Wave.h"
#include "content/BattleData.h"
#include "content/SkillData.h"
#include "content/SoliderData.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "support/MapFile.h"
#include "support/TestPackage.h"
#include "ui/FrameMgr.h"
#include "ui/Label.h"
#include "ui/MoneyInfo.h"
#include "ui/SceneCode.h"

namespace battlescene {
namespace {

using engine::Point;

// The tests bring a battle to its end in three ways: by setting the hub's lives to 0, by calling
// OnEnd directly, and by letting the waves run out. They then compare the panel, the store in
// memory and, for the medals, the file on disk.
class BattleEndTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        SkipTutorial();
    }
    // How many of the five stars are gold.
    static int GoldStars(const CResultNode* panel) {
        int stars = 0;
        for (engine::Node* child : panel->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Labels and money displays are ruled out by type before the frame is compared, so
            // that only plain sprites showing the gold frame are counted.
            if (sprite != nullptr && dynamic_cast<CLabel*>(child) == nullptr &&
                dynamic_cast<CMoneyInfo*>(child) == nullptr &&
                sprite->isFrameDisplayed(CFrameMgr::Instance()->GetFrame("rank1"))) {
                ++stars;
            }
        }
        return stars;
    }
};

// The rows map lives lost out of 20 to a rank: 0 lost gives 5, 4 give 3, 12 give 1, and all 20 are
// a defeat with rank 0. Fractions of a medal are dropped: half of 5 pays 2, and 3 x 6 / 10 is 1.8,
// which counts as 1 and makes 3 with the bonus of 2.
TEST_F(BattleEndTest, MedalsByRankWithTheFirstVictoryBonus) {
    struct Case {
        const char* what;
        bool wonBefore;
        int livesLost;
        int medalsPicked;
        int rank;
        int paid;
    } cases[] = {
        {"defeat", false, 20, 5, 0, 2},                         // half of 5
        {"first five-star victory", false, 0, 7, 5, 9},         // all 7, and 2 for the first win
        {"repeated victory without medals", true, 0, 0, 5, 2},  // at least 2
        {"three-star victory", true, 4, 10, 3, 8},              // 10 x 8 / 10
        {"one-star first victory", false, 12, 3, 1, 3},         // 3 x 6 / 10 + 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row's battle is ended before the progress under it is reset, and the
        // tutorial is skipped again because the reset comes after SetUp.
        director()->end();
        ResetProgress();
        SkipTutorial();
        CGStorageData& store = CGStorageData::Instance();
        // This pointer is taken after the reset and read again once the battle is over, so the
        // store has to keep the same campaign object in between.
        Campaign* campaign = store.battleResult.GetCampaign(1, 0);
        if (c.wonBefore) {
            // An earlier win of battle 2, the one started below, takes the first-victory bonus
            // away: the three-star row then pays 8 and not 10.
            campaign->SetResult(2, BattleResult(1, 19));
        }
        // Starting from 10 medals shows that the payment is added to the balance and does not
        // replace it.
        store.money = CMoney(0, 10);
        Start(1, 2, 0);
        CGData& hub = CGData::Instance();
        // The picked medals must be set before the lives, because a defeat is paid out inside
        // SetLife: with 5 picked, SetLife(0) already pays 2.
        hub.SetJewel(c.medalsPicked);
        hub.SetLife(20 - c.livesLost);  // a defeat ends the battle here
        if (hub.GetLife() > 0) {
            battle->OnEnd();
        }
        ASSERT_NE(battle->GetResult(), nullptr);
        EXPECT_TRUE(hub.GetBattleEndFlag());
        const CResultNode::Param& shown = battle->GetResult()->GetParam();
        EXPECT_EQ(shown.victory, c.livesLost < 20);
        EXPECT_EQ(shown.rank, c.rank);
        EXPECT_EQ(shown.medals, c.paid);
        EXPECT_EQ(store.money.jewel, 10 + c.paid);
        const BattleResult* stored = campaign->GetResult(2);
        // Only the defeat row expects an incomplete result, since every other row wins now or has
        // won before.
        EXPECT_EQ(stored->IsComplete(), c.wonBefore || c.livesLost < 20);
        EXPECT_FALSE(store.IsDirty()) << "the save file is written at once";
        // The file holds the result and the medals.
        CGStorageData reloaded;
        ASSERT_TRUE(reloaded.Load(temp.file("save.dat")));
        EXPECT_EQ(reloaded.money.jewel, 10 + c.paid);
        // The file is compared with the store and not with a fixed number, so this check does not
        // settle which result is kept when a battle is won twice.
        EXPECT_EQ(reloaded.battleResult.GetCampaign(1, 0)->GetResult(2)->left, stored->left);
        EXPECT_TRUE(std::filesystem::exists(temp.file("backup.dat")));
    }
}

TEST_F(BattleEndTest, ThePanelShowsTheResultAndTheBannerAndTheNextTouchLeaves) {
    Start(1, 2, 0);
    // Commands sent up to here are taken out, so that the later comparison sees only what the end
    // of the battle sent.
    TakeAdCommands();
    CGData::Instance().SetLife(0);
    // No step runs between the last life and this line: the panel has to exist as soon as SetLife
    // returns.
    CResultNode* panel = battle->GetResult();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), battle);
    EXPECT_EQ(panel->getPosition(), Point(480, 320));
    EXPECT_EQ(LabelTexts(panel),
              (std::vector<std::string>{"DEFEAT", "Reward:", "Rank  :", "Tap to continue"}));
    EXPECT_EQ(GoldStars(panel), 0);
    EXPECT_EQ(TakeAdCommands(), std::vector<std::string>{"show_ad"});
    EXPECT_TRUE(CEnergyPool::Instance().IsPaused());
    // Nothing runs any more.
    CWave* wave = battle->GetWave();
    const int spawned = wave->GetSpawned();
    Wait(10);
    EXPECT_EQ(wave->GetSpawned(), spawned);
    // Once the result is decided, CreateWave refuses and keeps the current wave. Running past the
    // last wave of an undecided battle is different: it leaves no wave at all.
    EXPECT_FALSE(battle->CreateWave());
    EXPECT_EQ(battle->GetWave(), wave) << "the wave that ended the battle stays";
    // The tap lands well away from the panel's position, as the touch that leaves does not have to
    // hit a button.
    Tap(Point(100, 100));
    ASSERT_EQ(scenes.requests.size(), 1u);
    EXPECT_EQ(scenes.requests[0], std::make_pair(int(SCENE_LEVELS), 2));
    EXPECT_FALSE(battle->IsTouchRegistered()) << "no later touch reaches the scene";
}

TEST_F(BattleEndTest, AVictoryRanksByTheLivesLostAndOpensTheShopItems) {
    Start(1, 2, 0);
    CGData::Instance().SetLife(17);
    battle->OnEnd();
    CResultNode* panel = battle->GetResult();
    EXPECT_EQ(LabelTexts(panel).front(), "VICTORY");
    // 17 lives of 20 are 3 lost, which earns three stars, just as 4 lost do in the medals table.
    EXPECT_EQ(GoldStars(panel), 3);
    const std::vector<std::uint16_t>& offered = battle->GetBattleData()->GetShopItems();
    const std::vector<std::uint16_t> stock = CGStorageData::Instance().shopItems.ToItems();
    for (std::uint16_t item : offered) {
        EXPECT_NE(std::find(stock.begin(), stock.end(), item), stock.end()) << item;
    }
}

TEST_F(BattleEndTest, TheLastWaveSpentWithLivesLeftIsAVictory) {
    Start(1, 1, 0);
    CGData& hub = CGData::Instance();
    // Past the last wave of the file the factory gives none.
    hub.SetWave(battle->GetBattleData()->GetWaveCount());
    // OnEnd is not called here; the failed request for a wave must decide the battle by itself,
    // and with lives left it is a victory.
    EXPECT_FALSE(battle->CreateWave());
    EXPECT_EQ(battle->GetWave(), nullptr);
    ASSERT_NE(battle->GetResult(), nullptr);
    EXPECT_TRUE(battle->GetResult()->GetParam().victory);
}

TEST_F(BattleEndTest, ABattleFileWithoutWavesIsWonAtOnceWithNoLifeLost) {
    // The services read the sample first; the package then holds only the map and its battle.
    CFrameMgr::Instance();
    CSkillData::Instance();
    CSoliderData::Instance();
    CEnergyPool::Instance();
    testsupport::MapFileSpec map =
        testsupport::MapFileSpec::FromRows({"####", "...."}, {"....", "...."}, {"....", "...."});
    // The map names its battle file: starting battle 1-2 reads level1-2.map, and this field leads
    // on to nowaves.txt.
    map.battle = "nowaves.txt";
    testsupport::TestPackage package;
    package.addEnciphered("level1-2.map", map.Bytes());
    package.addEnciphered("nowaves.txt", "init {\nmoney=100, life=15\n}\n");
    ASSERT_TRUE(package.install());
    Start(1, 2, 0);
    ASSERT_NE(battle->GetMap(), nullptr);
    ASSERT_NE(battle->GetResult(), nullptr) << "no wave to play";
    // The starting lives come from the file's init block, so losses are counted from 15 and not
    // from 20; otherwise an untouched battle would show 5 lives lost.
    EXPECT_EQ(battle->GetStartLives(), 15);
    const CResultNode::Param& shown = battle->GetResult()->GetParam();
    EXPECT_TRUE(shown.victory);
    EXPECT_EQ(shown.rank, 5);
    const BattleResult* stored =
        CGStorageData::Instance().battleResult.GetCampaign(1, 0)->GetResult(2);
    EXPECT_EQ(stored->left, 15);
    EXPECT_EQ(stored->lost, 0);
}

// With an entry, 2 waves of 3 enemies cost 6 lives, and 15 - 6 leaves 9, which is still a victory
// but only of rank 2. Without one, no life is lost and the rank is 5.
TEST_F(BattleEndTest, WithoutRoadEntriesTheWavesEndAsIfEveryEnemyWasKilled) {
    // Two waves of three fast enemies on a road of four tiles.
    struct Case {
        const char* what;
        const char* entries;
        int lost;
        int rank;
    } cases[] = {
        {"no road entry", "", 0, 5},
        {"a road entry", "entry {\nfrom=0|1, to=3|1\n}\n", 6, 2},  // every enemy arrives
    };
    // These services are loaded before the loop installs its packages, which hold nothing but a
    // map and a battle file.
    CFrameMgr::Instance();
    CSkillData::Instance();
    CSoliderData::Instance();
    CEnergyPool::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        director()->end();
        ResetProgress();
        SkipTutorial();
        testsupport::MapFileSpec map = testsupport::MapFileSpec::FromRows(
            {"####", "...."}, {"....", "...."}, {"....", "...."});
        map.battle = "roads.txt";
        // Each turn builds its own package, so both rows can use the same file names with
        // different contents.
        testsupport::TestPackage package;
        package.addEnciphered("level1-2.map", map.Bytes());
        const std::string wave = "{\nname=infantry, count=3, interval=0.5, speed=4, hp=10\n}\n";
        package.addEnciphered("roads.txt", "init {\nmoney=100, life=15\n}\n" +
                                               std::string(c.entries) + "wave1 " + wave + "wave2 " +
                                               wave);
        ASSERT_TRUE(package.install());
        Start(1, 2, 0);
        // The bound of 3840 steps keeps a battle that does not end from hanging the test; the
        // check after the loop then reports it.
        for (int i = 0; i < 64 * 60 && battle->GetResult() == nullptr; ++i) {
            step();
        }
        ASSERT_NE(battle->GetResult(), nullptr) << "the waves end";
        EXPECT_EQ(CGData::Instance().GetWave(), 2) << "both waves were played";
        EXPECT_EQ(CGData::Instance().GetLife(), 15 - c.lost);
        const CResultNode::Param& shown = battle->GetResult()->GetParam();
        EXPECT_TRUE(shown.victory);
        EXPECT_EQ(shown.rank, c.rank);
        const BattleResult* stored =
            CGStorageData::Instance().battleResult.GetCampaign(1, 0)->GetResult(2);
        EXPECT_EQ(stored->lost, c.lost);
    }
}

}  // namespace
}  // namespace battlescene
