/*
 * Shows the campaign map and the battles of the chosen campaign, and leads on to battle, shop,
 * skills and store. The constructor takes progress from the saved battle results and preselects
 * the furthest available campaign. Choosing a campaign runs SetBattleItem, which stores it in
 * CGData and refills the battle buttons; OnStart1 then adds the battle number and changes the
 * scene. CGData thus holds the player's choice when the scene changes.
 */
#include "menus/LevelScene.h"

#include <string>

#include "content/EventData.h"
#include "foundation/Audio.h"
#include "foundation/ScaleValue.h"
#include "menus/BattleItem.h"
#include "platform/ShellCommand.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "ui/DesignPoint.h"
#include "ui/Label.h"
#include "ui/SceneCode.h"

namespace {

// Shown at most once per run of the application.
bool g_reviewPromptPending = true;

struct Difficulty {
    const char* text;
    engine::Color3B colour;
};
// Indexed by the level, 0 to 2.
constexpr Difficulty kDifficulties[] = {
    {"EASY", {0, 255, 0}}, {"NORMAL", {255, 255, 0}}, {"HARD", {255, 0, 0}}};

// A level outside 0 to 2 is shown as EASY instead of reading past the table.
const Difficulty& DifficultyOf(int level) {
    return kDifficulties[level >= 0 && level <= 2 ? level : 0];
}

// Design units.
constexpr int kCampaignPlaces[7][2] = {{50, 180},  {70, 220},  {110, 230}, {160, 225},
                                       {180, 180}, {160, 140}, {200, 120}};

}  // namespace

CLevelScene::CLevelScene(CSceneCallBack* callback) : CBaseScene(callback, true, false) {
    CGStorageData& saved = CGStorageData::Instance();
    // Set before the difficulty label below, which reads the level back from CGData.
    CGData::Instance().SetLevel(saved.battleResult.GetMaxLevel());

    AddSprite("background", DesignPoint(240, 160), nullptr);
    AddSprite("map", DesignPoint(150, 170), nullptr);

    const int available = saved.battleResult.GetMaxAvailableCampaign();
    for (int campaign = 1; campaign <= CBattleResult::kPlayedCampaigns; ++campaign) {
        CCampaignItem* mark = CCampaignItem::CreateInstance(
            campaign, this, menu_selector(CLevelScene::OnChooseCampaign));
        // Campaigns count from 1 and the table from 0. It has seven places, so kPlayedCampaigns
        // must not exceed 7.
        const int* place = kCampaignPlaces[campaign - 1];
        // The class has its own AddMenuItem, which hides the base's overloads, so the base must be
        // named.
        CBaseScene::AddMenuItem(mark, DesignPoint(place[0], place[1]));
        // Only this mark fills the battle list. If the available campaign lies outside the loop's
        // range, no battle buttons exist until the player chooses one.
        if (campaign == available) {
            m_group.Select(mark);
            SetBattleItem(campaign);
        }
    }

    const Difficulty& difficulty = DifficultyOf(CGData::Instance().GetLevel());
    if (CLabel* label = AddLabel(difficulty.text, DesignPoint(110, 290), ScaleValue(20),
                                 difficulty.colour, nullptr)) {
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    }
    if (CLabel* percent = CLabel::labelWithValue(0)) {
        addChild(percent);
        percent->SetString(std::to_string(saved.battleResult.GetCompletePercent()) + "%", false);
        percent->setPosition(DesignPoint(370, 290));
    }

    CBaseScene::AddMenuItem("icon_gold", this, menu_selector(CLevelScene::OnGold),
                            DesignPoint(80, 40), 3);
    CBaseScene::AddMenuItem("icon_shop", this, menu_selector(CLevelScene::OnShop),
                            DesignPoint(135, 40), 3);
    CBaseScene::AddMenuItem("icon_skill", this, menu_selector(CLevelScene::OnSkill),
                            DesignPoint(190, 40), 3);

    CEventData::Instance().Check();
    ReviewPrompt();
}

// The first call makes the battle buttons and later calls only relabel them, so choosing campaigns
// back and forth adds no more buttons to the menu.
void CLevelScene::SetBattleItem(int campaign) {
    CGData::Instance().SetCampaign(campaign);
    const Campaign* results = CGStorageData::Instance().battleResult.GetCampaign(campaign);
    // The campaign is already stored in CGData here, while the buttons still show the former one.
    if (results == nullptr) {
        return;
    }
    const int available = results->GetMaxAvailableBattle();
    for (int i = 0; i < Campaign::kBattles; ++i) {
        const int rank = results->battles[i].GetRank();
        CBattleItem* item;
        if (i < int(m_battles.size())) {
            item = m_battles[i];
            item->Set(campaign, i + 1, rank);
        } else {
            // Battles count from 1 and stand in two columns: i = 3 is battle 4, in the second
            // column of the second row.
            item = AddMenuItem(campaign, i + 1, rank, this, menu_selector(CLevelScene::OnStart1),
                               DesignPoint(kBattleX + kBattleColumnStep * (i % 2),
                                           kBattleY - kBattleRowStep * (i / 2)));
            m_battles.push_back(item);
        }
        // With 3 battles available, i = 0 to 2 are enabled, which are battles 1 to 3. This runs
        // for reused buttons too, since each campaign has its own progress.
        item->Enable(i < available);
    }
}

CBattleItem* CLevelScene::AddMenuItem(int campaign, int battle, int rank, engine::Ref* target,
                                      engine::SEL_MenuHandler selector,
                                      const engine::Point& point) {
    CBattleItem* item =
        CBattleItem::itemFromNormalFrame("level", target, selector, campaign, battle, rank);
    CBaseScene::AddMenuItem(item, point);
    return item;
}

void CLevelScene::OnClose() {
    CAudio::Instance()->ButtonClick();
    ShowScene(SCENE_MAIN_MENU, 0, true);
}

void CLevelScene::OnStart1(engine::Ref* sender) {
    CAudio::Instance()->ButtonClick();
    if (auto* item = dynamic_cast<CBattleItem*>(sender)) {
        // Stored before the scene changes; the campaign was already set by SetBattleItem.
        CGData::Instance().SetBattle(item->GetBattle());
        ShowScene(SCENE_BATTLE, SCENE_LEVELS, true);
    }
}

void CLevelScene::OnGold(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    PushScene(SCENE_INAPP, SCENE_LEVELS);
}

void CLevelScene::OnShop(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    ShowScene(SCENE_SHOP, SCENE_LEVELS, true);
}

void CLevelScene::OnMedal(engine::Ref* /*sender*/) {}

void CLevelScene::OnSkill(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    ShowScene(SCENE_SKILL, SCENE_LEVELS, true);
}

void CLevelScene::OnChooseCampaign(engine::Ref* sender) {
    if (auto* mark = dynamic_cast<CCampaignItem*>(sender)) {
        m_group.Select(mark);
        SetBattleItem(mark->GetCampaign());
    }
}

// Asks for a review when it has not been asked in this run, the saved count is below 1 and enough
// has been played. With a count of 0, the play time must reach 1 * kReviewPeriod.
void CLevelScene::ReviewPrompt() {
    CGStorageData& saved = CGStorageData::Instance();
    std::int32_t& prompts = saved.statistics.values[CStatistics::kReviewPrompt];
    const std::int32_t played = saved.statistics.values[CStatistics::kPlayTime];
    // In 64 bits: a damaged counter must not overflow the product.
    if (!g_reviewPromptPending || played < (std::int64_t{prompts} + 1) * kReviewPeriod ||
        prompts >= 1) {
        return;
    }
    // Cleared as soon as the box is made, so returning to this screen in the same run does not ask
    // again.
    g_reviewPromptPending = false;
    engine::autoreleased(new ReviewBox(this, ReviewAnswer(this, &CLevelScene::OnReviewClick),
                                       "reviewdialog", "Review", "Cancel"));
    // Goes through the reference into the saved statistics. It counts the showing, not the answer,
    // so a player who cancels is not asked again in later runs either.
    ++prompts;
    saved.SetDirty(true);
}

void CLevelScene::OnReviewClick(void* /*param*/, int button) {
    if (button != 1) {
        return;
    }
    CGStorageData& saved = CGStorageData::Instance();
    // Replaces the count that ReviewPrompt raised, so the save tells an accepted prompt from one
    // that was only shown.
    saved.statistics.values[CStatistics::kReviewPrompt] = CStatistics::kReviewAccepted;
    saved.SetDirty(true);
    ShellCommand::Send(ShellCommand::kOpenUrl, "self");
}

bool CLevelScene::IsReviewPromptPending() {
    return g_reviewPromptPending;
}

void CLevelScene::SetReviewPromptPending(bool pending) {
    // Setting this to true lifts only the limit per run; a saved count of 1 or more still keeps
    // the prompt away.
    g_reviewPromptPending = pending;
}
