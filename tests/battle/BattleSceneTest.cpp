// The battle scene's course on the sample pack: its construction, the tutorial of the first
// battle, the wave clock and its popup, and the ad banner while the popup is up.
#include <gtest/gtest.h>

#include <typeinfo>

#include "BattleSceneFixture.h"
#include "battle/EnemyInfoNode.h"
#include "battle/EnergyPool.h"
#include "battle/Map.h"
#include "battle/Tips.h"
#include "battle/Wave.h"
#include "content/BattleData.h"
#include "content/SkillData.h"
#include "content/SoliderData.h"
#include "engine/base/RefPtr.h"
#include "platform/KeyDispatch.h"
#include "state/GData.h"
#include "support/TestPackage.h"
#include "ui/Bar.h"
#include "ui/FrameMgr.h"
#include "ui/Label.h"

namespace battlescene {
namespace {

using engine::Point;

// Frames of the fixed step in the first wave popup's 6 s.
constexpr int kPopupFrames = 384;

// The popup's title, "ROUND n".
std::string PopupTitle(const CEnemyInfoNode* popup) {
    for (engine::Node* child : popup->getChildren()) {
        if (auto* label = dynamic_cast<CLabel*>(child)) {
            return label->GetString();
        }
    }
    return "";
}

TEST_F(BattleSceneTest, BuildsTheBattleOfTheHubsSelection) {
    SkipTutorial();
    Start(1, 1, 0);
    CGData& hub = CGData::Instance();
    ASSERT_NE(battle->GetMap(), nullptr);
    // The 960 x 640 picture of 1-1 fills the screen exactly.
    EXPECT_EQ(battle->GetMap()->getPosition(), Point(0, 0));
    EXPECT_EQ(battle->GetMap()->getTextureRect().size, engine::Size(960, 640));
    EXPECT_FLOAT_EQ(hub.GetMoney(), 250);
    EXPECT_EQ(hub.GetLife(), 20);
    EXPECT_EQ(battle->GetStartLives(), 20);
    EXPECT_EQ(hub.GetAccRate(), 1);
    EXPECT_FALSE(hub.GetBattleEndFlag());
    EXPECT_EQ(battle->GetGoldLabel()->GetVal(), 250);
    EXPECT_EQ(battle->GetLifeLabel()->GetVal(), 20);
    // energy.txt: max 300, a third of it at the start.
    EXPECT_EQ(battle->GetEnergyLabel()->GetString(), "100/300");
    EXPECT_EQ(battle->GetTowerBar()->GetItems().size(), 5u);
    EXPECT_TRUE(battle->GetSkillBar()->GetItems().empty()) << "no magic learned";
    EXPECT_EQ(battle->GetCtrlBar()->GetItems().size(), 3u);
    EXPECT_FALSE(battle->GetPauseLabel()->isVisible());
    EXPECT_FALSE(battle->IsInHelp());
    // The first wave is announced at once.
    ASSERT_NE(battle->GetWave(), nullptr);
    EXPECT_EQ(hub.GetWave(), 1);
    ASSERT_NE(battle->GetPopup(), nullptr);
    EXPECT_TRUE(battle->GetPopup()->isVisible());
    EXPECT_EQ(PopupTitle(battle->GetPopup()), "ROUND 1");
    EXPECT_EQ(TakeAdCommands(), std::vector<std::string>{"show_ad"});
    // Odd battles play the second track.
    EXPECT_EQ(sound->calls().back(), "music level2.mp3 loop");
}

TEST_F(BattleSceneTest, TheTutorialRunsOnlyOnTheFirstBattleWhileNoneIsWon) {
    struct Case {
        int campaign, battle, level;
        bool wonElsewhere;
        bool tutorial;
    } cases[] = {
        {1, 1, 0, false, true},   // the very first battle
        {1, 1, 0, true, false},   // a battle of the easiest level has been won
        {1, 1, 1, false, false},  // not the easiest level
        {1, 2, 0, false, false},  // not the first battle
    };
    for (const Case& c : cases) {
        director()->end();
        ResetProgress();
        if (c.wonElsewhere) {
            SkipTutorial();
        }
        Start(c.campaign, c.battle, c.level);
        EXPECT_EQ(battle->IsInHelp(), c.tutorial)
            << c.campaign << "-" << c.battle << " " << c.level;
        EXPECT_EQ(battle->GetTips() != nullptr, c.tutorial);
        EXPECT_EQ(battle->GetWave() == nullptr, c.tutorial);
    }
}

TEST_F(BattleSceneTest, FourTipsPanelsOnePerTouchThenTheFirstWave) {
    Start(1, 1, 0);
    CEnergyPool& pool = CEnergyPool::Instance();
    const std::type_info* panels[] = {&typeid(CCtrlBarTips), &typeid(CSkillBarTips),
                                      &typeid(CInfoBarTips), &typeid(CHighlandTips)};
    for (int step = 0; step < 4; ++step) {
        // Held here, so that it can be looked at once the scene let it go.
        const engine::RefPtr<CTileBoard> tips(battle->GetTips());
        ASSERT_NE(tips.get(), nullptr) << step;
        EXPECT_EQ(typeid(*tips.get()), *panels[step]) << step;
        EXPECT_EQ(tips->getParent(), battle);
        EXPECT_EQ(battle->GetHelpStep(), step + 1);
        EXPECT_TRUE(pool.IsPaused());
        EXPECT_EQ(battle->GetWave(), nullptr);
        // The tutorial holds the game: time passes without a wave or a refill.
        Wait(3);
        EXPECT_EQ(CGData::Instance().GetEnergy(), 100);
        // A touch on a tower icon only advances the tutorial.
        Tap(ScreenPoint(TowerItem(0)));
        EXPECT_EQ(battle->GetTouchMode(), CBattleScene::TOUCH_HELP);
        EXPECT_EQ(tips->getParent(), nullptr) << "the panel on screen goes";
    }
    EXPECT_FALSE(battle->IsInHelp());
    EXPECT_EQ(battle->GetTips(), nullptr);
    ASSERT_NE(battle->GetWave(), nullptr);
    EXPECT_TRUE(battle->GetPopup()->isVisible());
    // The first popup of a tutorial battle lets the pool run.
    EXPECT_FALSE(pool.IsPaused());
    Wait(2);
    EXPECT_GT(CGData::Instance().GetEnergy(), 100);
}

TEST_F(BattleSceneTest, TipsPanelsStandWhereTheyPoint) {
    Start(1, 1, 0);
    CTileBoard* tips = battle->GetTips();
    const float w = float(tips->GetW() / 2);
    const float h = float(tips->GetH() / 2);
    EXPECT_EQ(tips->getPosition(), Point(40 + w, 200 + h));
    Tap(Point(10, 600));
    tips = battle->GetTips();
    EXPECT_EQ(tips->getPosition(), Point(750 - float(tips->GetW() / 2), 320));
    Tap(Point(10, 600));
    EXPECT_EQ(battle->GetTips()->getPosition(), Point(480, 380));
    Tap(Point(10, 600));
    tips = battle->GetTips();
    EXPECT_EQ(tips->getPosition(), Point(880 - float(tips->GetW() / 2), 240));
}

TEST_F(BattleSceneTest, ThePopupHoldsTowersAndTheWaveForSixSecondsAndItsLastFrame) {
    SkipTutorial();
    Start();
    CWave* wave = battle->GetWave();
    step(kPopupFrames - 1);
    EXPECT_TRUE(battle->GetPopup()->isVisible());
    EXPECT_TRUE(TakeAdCommands() == std::vector<std::string>{"show_ad"});
    step();
    EXPECT_FALSE(battle->GetPopup()->isVisible()) << "closed by its timer at 6 s";
    EXPECT_EQ(TakeAdCommands(), std::vector<std::string>{"hide_ad"});
    // Wave 1's first enemy comes 3 s plus its group's 1.3 s of wave time after the wave runs:
    // 276 frames, counted from the frame after the popup closed.
    step(275);
    EXPECT_EQ(wave->GetSpawned(), 0);
    step();
    EXPECT_EQ(wave->GetSpawned(), 1);
}

TEST_F(BattleSceneTest, OnlyTheFirstPopupOfTheBattleHoldsTheEnergy) {
    SkipTutorial();
    Start();
    CGData& hub = CGData::Instance();
    step(kPopupFrames);
    EXPECT_EQ(hub.GetEnergy(), 100) << "nothing during the first popup";
    // Let the first wave end: the towers are left out, so every enemy arrives.
    for (int i = 0; i < 64 * 120 && hub.GetWave() < 2; ++i) {
        step();
    }
    ASSERT_EQ(hub.GetWave(), 2);
    ASSERT_TRUE(battle->GetPopup()->isVisible());
    EXPECT_EQ(PopupTitle(battle->GetPopup()), "ROUND 2");
    EXPECT_EQ(hub.GetLife(), 20 - 6) << "six enemies arrived";
    EXPECT_EQ(battle->GetLifeLabel()->GetVal(), 14);
    const int energy = hub.GetEnergy();
    Wait(3);
    EXPECT_GT(hub.GetEnergy(), energy) << "the later popups let the pool run";
}

TEST_F(BattleSceneTest, ATouchClosesThePopupWithoutPressingWhatItLandsOn) {
    SkipTutorial();
    Start();
    TakeAdCommands();
    CEnergyPool& pool = CEnergyPool::Instance();
    ASSERT_TRUE(pool.IsPaused());
    const int state = battle->GetRunButton()->GetState();
    Tap(ScreenPoint(battle->GetRunButton()));
    EXPECT_EQ(battle->GetTouchMode(), CBattleScene::TOUCH_POPUP);
    EXPECT_FALSE(battle->GetPopup()->isVisible());
    EXPECT_GE(battle->GetPopup()->GetTimer(), CBattleScene::kPopupSeconds);
    EXPECT_FALSE(pool.IsPaused());
    EXPECT_EQ(TakeAdCommands(), std::vector<std::string>{"hide_ad"});
    EXPECT_EQ(battle->GetRunButton()->GetState(), state);
    EXPECT_FALSE(battle->GetPauseLabel()->isVisible());
}

TEST_F(BattleSceneTest, ThePopupListsTheWavesGroupsAndIsRefilledForTheNext) {
    SkipTutorial();
    Start();
    CEnemyInfoNode* popup = battle->GetPopup();
    // Title, then a picture and a count per group: wave 1 has one group.
    EXPECT_EQ(popup->getChildrenCount(), 3u);
    // Wave 3 of 1-1 has two groups; the popup is the same node, rebuilt.
    CGData::Instance().SetWave(2);
    CWave* wave = battle->GetBattleData()->CreateWave(battle->GetMap());
    CGData::Instance().SetWave(3);
    popup->SetTimer(4);
    popup->Set(wave);
    EXPECT_EQ(popup->GetTimer(), 0);
    EXPECT_EQ(popup->getChildrenCount(), 5u);
    EXPECT_EQ(PopupTitle(popup), "ROUND 3");
    std::vector<std::string> counts;
    for (engine::Node* child : popup->getChildren()) {
        if (auto* label = dynamic_cast<CLabel*>(child)) {
            counts.push_back(label->GetString());
        }
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"ROUND 3", "X 3", "X 3"}));
    CBattleData::DeleteWave(wave);
}

TEST_F(BattleSceneTest, WithoutItsLevelMapNothingOfTheBattleIsBuilt) {
    // The services read the sample first, so that only the map is missing.
    CFrameMgr::Instance();
    CSkillData::Instance();
    CSoliderData::Instance();
    CEnergyPool::Instance();
    testsupport::TestPackage empty;
    ASSERT_TRUE(empty.install());
    Start(1, 1, 0);
    EXPECT_EQ(battle->GetMap(), nullptr);
    EXPECT_EQ(battle->GetBattleData(), nullptr);
    EXPECT_EQ(battle->GetWave(), nullptr);
    EXPECT_EQ(battle->GetPopup(), nullptr);
    EXPECT_EQ(battle->GetTips(), nullptr);
    EXPECT_EQ(battle->GetTowerBar(), nullptr);
    EXPECT_EQ(battle->GetPauseLabel(), nullptr);
    EXPECT_FALSE(CEnergyPool::Instance().IsPaused()) << "the pool was started";
    EXPECT_FALSE(battle->TouchBegan(TouchAt(Point(480, 320))));
    for (const std::string& call : sound->calls()) {
        EXPECT_FALSE(call.starts_with("music")) << call;
    }
    // Not an observer: changes of the hub reach nothing of it.
    CGData::Instance().SetMoney(5);
    CGData::Instance().SetLife(0);
    EXPECT_EQ(battle->GetResult(), nullptr);
    Wait(1);
}

TEST_F(BattleSceneTest, TheBackKeyIsTakenAndDoesNothing) {
    SkipTutorial();
    Start();
    EXPECT_TRUE(battle->onKeyDown(KeyDispatch::kBackKey));
    EXPECT_TRUE(scenes.requests.empty());
    EXPECT_FALSE(battle->IsClosing());
}

TEST_F(BattleSceneTest, GoingAwayMidWaveDeletesTheWaveAndStartsTheMenuMusic) {
    SkipTutorial();
    Start();
    ClosePopup();
    Wait(6);
    ASSERT_GT(battle->GetWave()->GetSpawned(), 0);
    CEnergyPool& pool = CEnergyPool::Instance();
    director()->replaceScene(engine::Scene::create());
    step();
    EXPECT_EQ(sound->calls().back(), "music startmusic.mp3 loop");
    EXPECT_TRUE(pool.IsPaused());
    EXPECT_EQ(pool.GetEnergy(), 0);
    battle = nullptr;
}

}  // namespace
}  // namespace battlescene
