// The level select over the sample pack: the difficulty it switches to, the campaign marks and
// their stars, the battle buttons, the ways out, the event check and the one review prompt.
#include "menus/LevelScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/Sprite.h"
#include "menus/BattleItem.h"
#include "menus/CampaignItem.h"
#include "platform/KeyDispatch.h"
#include "ui/FrameMgr.h"
#include "ui/Label.h"
#include "ui/SceneCode.h"

namespace {

using menutest::Messages;
using menutest::Requests;

// Wins battle 1..8 of a campaign at a difficulty with the lives lost given.
void Win(int campaign, int level, int battle, int lost = 0) {
    // The two arguments add up to 20, so lost = 2 stores BattleResult(18, 2). The result goes
    // straight into the shared saved progress, so a test has to call this before it opens the
    // screen that reads it.
    CGStorageData::Instance()
        .battleResult.GetCampaign(campaign, level)
        ->SetResult(battle, BattleResult(20 - lost, lost));
}
// No life is lost in any battle, which gives each of them rank 5, the full five stars.
void WinCampaign(int campaign, int level) {
    for (int battle = 1; battle <= Campaign::kBattles; ++battle) {
        Win(campaign, level, battle);
    }
}

class LevelSceneTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The flag is static and outlives a scene. A prompt shown in one test would keep the next
        // test from seeing its own, so it is set again each time.
        CLevelScene::SetReviewPromptPending(true);
    }

    // Each call replaces the running screen with a new one built from the progress as it stands
    // now. Pointers taken from the earlier screen must not be used afterwards. Show also clears
    // the recorded sounds, but not the requests.
    CLevelScene* Open() {
        scene = Show<CLevelScene>();
        return scene;
    }

    // Child order is campaign order, so index 0 is campaign 1.
    std::vector<CCampaignItem*> Marks() const {
        return ChildrenOf<CCampaignItem>(scene->GetMenu());
    }
    // The difficulty label, then the completion label.
    std::vector<CLabel*> Labels() const { return ChildrenOf<CLabel>(scene); }
    // The labels are told apart by child order alone. at() throws when one is missing, which fails
    // the test instead of reading past the end.
    CLabel* Difficulty() const { return Labels().at(0); }
    std::string Percent() const { return Labels().at(1)->GetString(); }
    // The stars of a mark, by frame: "1" full, "3" half, "2" empty.
    static std::string Stars(const CCampaignItem* mark) {
        std::string shown;
        for (engine::Sprite* star : ChildrenOf<engine::Sprite>(mark)) {
            for (const char* frame : {"rank1", "rank2", "rank3"}) {
                if (star->isFrameDisplayed(CFrameMgr::Instance()->GetFrame(frame))) {
                    // The fifth character of the frame name is its digit, so "rank3" adds "3".
                    // Child sprites showing another frame add nothing, and four full stars with a
                    // half one read "11113".
                    shown += frame[4];
                }
            }
        }
        return shown;
    }
    std::vector<bool> BattlesEnabled() const {
        std::vector<bool> enabled;
        for (CBattleItem* item : scene->GetBattleItems()) {
            enabled.push_back(item->isEnabled());
        }
        return enabled;
    }
    static int VisibleStars(const CBattleItem* item) {
        int visible = 0;
        for (engine::Sprite* star : item->GetStars()) {
            // A bool counts as 0 or 1 here, so the sum is the number of stars shown.
            visible += star->isVisible();
        }
        return visible;
    }
    // Null means that no prompt is up, which the tests use both before it opens and after it has
    // faded out.
    CLevelScene::ReviewBox* Review() const {
        const auto boxes = ChildrenOf<CLevelScene::ReviewBox>(scene);
        return boxes.empty() ? nullptr : boxes.front();
    }

    // Not owned: Show gives up its reference once the director holds the scene, so this is valid
    // until the next Open().
    CLevelScene* scene = nullptr;
};

TEST_F(LevelSceneTest, ANewSaveStartsOnEasyWithTheFirstBattleOpen) {
    Open();
    EXPECT_EQ(CGData::Instance().GetLevel(), 0);
    EXPECT_EQ(CGData::Instance().GetCampaign(), 1);
    ASSERT_NE(Difficulty(), nullptr);
    EXPECT_EQ(Difficulty()->GetString(), "EASY");
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Difficulty()->getColor(), (engine::Color3B{0, 255, 0}));
    EXPECT_EQ(Difficulty()->getPosition(), At(110, 290));
    EXPECT_EQ(Difficulty()->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(Percent(), "0%");
    EXPECT_EQ(Labels().at(1)->getPosition(), At(370, 290));

    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 7u);
    EXPECT_EQ(scene->GetCampaignGroup().GetCurrent(), marks[0]);
    ASSERT_NE(marks[0]->GetMarker(), nullptr);
    EXPECT_TRUE(marks[0]->GetMarker()->isVisible());
    EXPECT_EQ(Stars(marks[0]), "22222");
    EXPECT_TRUE(marks[0]->isEnabled());
    // Starts at index 1, since campaign 1 is the one a new save has open.
    for (int i = 1; i < 7; ++i) {
        EXPECT_FALSE(marks[i]->isEnabled()) << "campaign " << i + 1;
        EXPECT_EQ(Stars(marks[i]), "") << "a locked campaign shows no stars";
    }
    EXPECT_EQ(marks[6]->getPosition(), At(200, 120));

    EXPECT_EQ(BattlesEnabled(),
              (std::vector<bool>{true, false, false, false, false, false, false, false}));
    const auto& battles = scene->GetBattleItems();
    ASSERT_EQ(battles.size(), 8u);
    // White text marks a battle that can be played, grey one that is still closed.
    EXPECT_EQ(battles[0]->GetLabel()->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(battles[1]->GetLabel()->getColor(), (engine::Color3B{95, 95, 95}));
    // The text is campaign, dash, battle, and battles count from 1, so index 4 reads "1-5".
    EXPECT_EQ(battles[4]->GetLabel()->GetString(), "1-5");
    EXPECT_EQ(VisibleStars(battles[0]), 0);
    EXPECT_FALSE(Saved()) << "nothing changed, nothing written";
}

TEST_F(LevelSceneTest, BattleButtonsStandInTwoColumnsOfFourRows) {
    Open();
    const auto& battles = scene->GetBattleItems();
    // In design units, filled row by row from the top: x is 330 + 85 * (i % 2) and y is 232 - 61 *
    // (i / 2). Index 5 gives 415 and 232 - 122 = 110.
    const int expected[8][2] = {{330, 232}, {415, 232}, {330, 171}, {415, 171},
                                {330, 110}, {415, 110}, {330, 49},  {415, 49}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(battles[i]->getPosition(), At(expected[i][0], expected[i][1])) << i + 1;
        EXPECT_EQ(battles[i]->GetBattle(), i + 1);
    }
}

TEST_F(LevelSceneTest, WinningTheLastCampaignMovesToTheNextDifficulty) {
    struct Case {
        int wonAt;  // campaign 7 won completely at this difficulty
        const char* text;
        engine::Color3B colour;
    };
    // Level 2 is the last difficulty, so a win there leaves the screen on HARD, as the third case
    // shows.
    const Case cases[] = {
        {0, "NORMAL", {255, 255, 0}}, {1, "HARD", {255, 0, 0}}, {2, "HARD", {255, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // SetUp runs once for the whole test, so without this the wins of one case would still
        // count in the next. It leaves CGData alone, so later cases start from the level the
        // previous one reached.
        menutest::ResetSavedProgress();
        // Battle 8 alone is enough to move on; the seven battles before it stay unwon here.
        Win(7, c.wonAt, 8);
        Win(1, 1, 1, 1);  // a normal-difficulty result: rank 4
        Open();
        EXPECT_EQ(Difficulty()->GetString(), c.text);
        EXPECT_EQ(Difficulty()->getColor(), c.colour);
        const int level = CGData::Instance().GetLevel();
        // The extra win is stored for level 1 only. On NORMAL its rank 4 gives four full stars and
        // an empty one; on HARD campaign 1 has no result and shows five empty ones.
        EXPECT_EQ(Stars(Marks()[0]), level == 1 ? "11112" : "22222")
            << "the marks show the results at the new difficulty";
        // Battle 2 opens only where battle 1 is won, which is again level 1 alone.
        EXPECT_EQ(BattlesEnabled()[1], level == 1);
    }
}

TEST_F(LevelSceneTest, AllBattlesWonOnHardOpenTheLastCampaignWholly) {
    for (int campaign = 1; campaign <= 7; ++campaign) {
        WinCampaign(campaign, 2);
    }
    Open();
    EXPECT_EQ(Difficulty()->GetString(), "HARD");
    // With no unfinished campaign left to select, the screen settles on the last one.
    EXPECT_EQ(scene->GetCampaignGroup().GetCurrent(), Marks()[6]);
    EXPECT_EQ(CGData::Instance().GetCampaign(), 7);
    EXPECT_EQ(BattlesEnabled(), std::vector<bool>(8, true));
    EXPECT_EQ(Percent(), "100%");
    EXPECT_EQ(scene->GetBattleItems()[7]->GetLabel()->GetString(), "7-8");
    EXPECT_EQ(VisibleStars(scene->GetBattleItems()[7]), 5);
}

TEST_F(LevelSceneTest, AMarkShowsTheMeanRankOfItsLeadingWins) {
    Win(1, 0, 1, 0);  // rank 5
    Win(1, 0, 2, 2);  // rank 4
    Win(1, 0, 4, 0);  // after a gap: not counted
    Open();
    // The leading wins are battles 1 and 2, so the mean is (5 + 4) / 2 = 4.5: four full stars and
    // a half. Counting battle 4 as well would give 14 / 3, about 4.67.
    EXPECT_EQ(Stars(Marks()[0]), "11113") << "4.5 stars";
    // Battle 3 is open because it follows the leading wins. Battle 4 stays closed although it has
    // a result of its own.
    EXPECT_EQ(BattlesEnabled(),
              (std::vector<bool>{true, true, true, false, false, false, false, false}));
    EXPECT_EQ(VisibleStars(scene->GetBattleItems()[0]), 5);
    EXPECT_EQ(VisibleStars(scene->GetBattleItems()[1]), 4);
    // A closed battle still shows the stars it has earned.
    EXPECT_EQ(VisibleStars(scene->GetBattleItems()[3]), 5);
    // 2 / 56 is 3.57 percent and the fraction is dropped. The win after the gap is left out here
    // too, as three wins would make 5 percent.
    EXPECT_EQ(Percent(), "3%") << "two of 56";
}

TEST_F(LevelSceneTest, ChoosingACampaignShowsItsBattlesWithoutAClick) {
    // Campaign 1 is finished and campaign 2 only begun, so both marks can be chosen and the screen
    // opens on the second.
    WinCampaign(1, 0);
    Win(2, 0, 1);
    Open();
    const auto marks = Marks();
    EXPECT_EQ(scene->GetCampaignGroup().GetCurrent(), marks[1]) << "the first campaign not won";
    EXPECT_EQ(scene->GetBattleItems()[0]->GetLabel()->GetString(), "2-1");

    marks[0]->activate();
    EXPECT_EQ(CGData::Instance().GetCampaign(), 1);
    EXPECT_EQ(scene->GetCampaignGroup().GetCurrent(), marks[0]);
    EXPECT_TRUE(marks[0]->GetMarker()->isVisible());
    EXPECT_FALSE(marks[1]->GetMarker()->isVisible());
    EXPECT_EQ(scene->GetBattleItems().size(), 8u) << "the buttons are reused";
    EXPECT_EQ(scene->GetBattleItems()[0]->GetLabel()->GetString(), "1-1");
    EXPECT_EQ(BattlesEnabled(), std::vector<bool>(8, true));

    // Choosing the current campaign again must neither replace its marker nor hide it.
    engine::Sprite* marker = marks[0]->GetMarker();
    marks[0]->activate();
    EXPECT_EQ(marks[0]->GetMarker(), marker);
    EXPECT_TRUE(marker->isVisible());
    // Counted since the screen opened, so this covers both choices above.
    EXPECT_EQ(Clicks(), 0);
    EXPECT_TRUE(requests.empty());
}

TEST_F(LevelSceneTest, ABattleButtonStartsThatBattle) {
    WinCampaign(1, 0);
    Win(2, 0, 1);
    Win(2, 0, 2);
    Open();
    // Two leading wins open battle 3, which is index 2.
    scene->GetBattleItems()[2]->activate();
    EXPECT_EQ(CGData::Instance().GetCampaign(), 2);
    // The choice is handed over through CGData, as the request carries only the two scene codes.
    EXPECT_EQ(CGData::Instance().GetBattle(), 3);
    EXPECT_EQ(requests, (Requests{{SCENE_BATTLE, SCENE_LEVELS}}));
    EXPECT_EQ(Clicks(), 1);
    // This button is enabled too, so only the closing state can hold back a second request.
    scene->GetBattleItems()[0]->activate();
    EXPECT_EQ(requests.size(), 1u) << "a closing screen asks for nothing more";
}

TEST_F(LevelSceneTest, IconsAndTheBackKeyLeadOn) {
    struct Case {
        const char* icon;
        menutest::Request request;
        bool closing;
    };
    const Case cases[] = {{"icon_gold", {SCENE_INAPP, SCENE_LEVELS}, false},
                          {"icon_shop", {SCENE_SHOP, SCENE_LEVELS}, true},
                          {"icon_skill", {SCENE_SKILL, SCENE_LEVELS}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        // A fresh screen for each icon, because one that is closing answers no further button.
        Open();
        // Requests pile up over the whole test, while Open() has already cleared the sounds.
        requests.clear();
        CMenuItemFrame* icon = nullptr;
        for (auto* item : ChildrenOf<CMenuItemFrame>(scene->GetMenu())) {
            // The icons are found by the picture they show, the icon's name with "1" added, such
            // as "icon_gold1". Items without a sprite are passed over.
            if (item->GetSprite() != nullptr &&
                item->GetSprite()->isFrameDisplayed(
                    CFrameMgr::Instance()->GetFrame(std::string(c.icon) + "1"))) {
                icon = item;
            }
        }
        ASSERT_NE(icon, nullptr);
        icon->activate();
        EXPECT_EQ(requests, Requests{c.request});
        EXPECT_EQ(Clicks(), 1);
        EXPECT_EQ(scene->IsClosing(), c.closing) << "the store is pushed over the screen";
    }
    // The last icon left its screen closing, so the back key needs a new one.
    Open();
    requests.clear();
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
    EXPECT_EQ(requests, (Requests{{SCENE_MAIN_MENU, 0}}));
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(LevelSceneTest, TheEventCheckUnlocksAndSaves) {
    // Battle 2 of campaign 1 on easy meets the condition of an event in the sample pack. Opening
    // the screen is what runs the check.
    Win(1, 0, 2);
    Open();
    EXPECT_EQ(CGStorageData::Instance().gameData.skills[Globaldef::SKILL_ESTATES],
              CGameData::kSkillUnlocked);
    // Saved() also deletes the files, so the later call sees only what the second opening writes.
    EXPECT_TRUE(Saved());
    Open();
    EXPECT_FALSE(Saved()) << "an event applied once changes nothing later";
}

TEST_F(LevelSceneTest, TheReviewPromptComesOnceAfterHalfAnHourOfPlay) {
    CStatistics& statistics = CGStorageData::Instance().statistics;
    // One second short of half an hour. This opening must not use up the pending prompt, since the
    // next one still has to show it.
    statistics.values[CStatistics::kPlayTime] = 1799;
    Open();
    EXPECT_EQ(Review(), nullptr);
    EXPECT_FALSE(Saved());

    statistics.values[CStatistics::kPlayTime] = 1800;
    Open();
    ASSERT_NE(Review(), nullptr);
    EXPECT_TRUE(Review()->GetButton(1)->GetSprite()->isFrameDisplayed(
        CFrameMgr::Instance()->GetFrame("Review1")));
    // The counter is raised and saved when the box appears, before any answer is given.
    EXPECT_EQ(statistics.values[CStatistics::kReviewPrompt], 1);
    EXPECT_TRUE(Saved());

    // With the counter back at 0 and enough play time, only the used-up static flag can keep the
    // prompt away.
    statistics.values[CStatistics::kReviewPrompt] = 0;
    Open();
    EXPECT_EQ(Review(), nullptr) << "once per run of the application";
}

TEST_F(LevelSceneTest, ReviewOpensTheStorePageAndNeverAsksAgain) {
    CStatistics& statistics = CGStorageData::Instance().statistics;
    statistics.values[CStatistics::kPlayTime] = 4000;
    Open();
    ASSERT_NE(Review(), nullptr);
    // Takes away the files written when the box appeared, so the check after the answer proves a
    // second save.
    ASSERT_TRUE(Saved());
    commands.clear();
    step(32);  // the fade-in
    Review()->GetButton(1)->activate();
    EXPECT_TRUE(commands.messages().empty()) << "the answer comes after the fade-out";
    // Long enough for the fade-out to end; only then is the box gone and the answer carried out.
    step(33);
    EXPECT_EQ(Review(), nullptr);
    EXPECT_EQ(statistics.values[CStatistics::kReviewPrompt], CStatistics::kReviewAccepted);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(commands.messages(), (Messages{{"@openurl@", "self"}}));
    EXPECT_TRUE(requests.empty());
}

TEST_F(LevelSceneTest, CancelLeavesTheCounterAtOne) {
    CStatistics& statistics = CGStorageData::Instance().statistics;
    statistics.values[CStatistics::kPlayTime] = 4000;
    Open();
    ASSERT_TRUE(Saved());
    commands.clear();
    // Had the screen taken the key itself, it would have asked for SCENE_MAIN_MENU.
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
    EXPECT_TRUE(requests.empty()) << "the box takes the back key first";
    step(33);
    EXPECT_EQ(Review(), nullptr);
    EXPECT_EQ(statistics.values[CStatistics::kReviewPrompt], 1);
    // Cancelling writes nothing, because the 1 was already saved when the box appeared.
    EXPECT_FALSE(Saved());
    EXPECT_TRUE(commands.messages().empty());

    // The flag and the play time both allow a prompt now, which leaves the saved counter as the
    // only thing that can stop it.
    CLevelScene::SetReviewPromptPending(true);  // a new run of the application
    statistics.values[CStatistics::kPlayTime] = 100000;
    Open();
    EXPECT_EQ(Review(), nullptr) << "the counter is 1: never again for this save";
}

}  // namespace
