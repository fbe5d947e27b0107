// The level select, the hub between battles: the seven campaigns as marks on a map, the eight
// battles of the selected campaign with their stars, the difficulty and the share of battles
// won, and the ways to the in-app store, the shop and the skills. The difficulty is always the
// highest one unlocked. Building the screen runs the event check and, once per run of the
// application and only after enough play, asks the player for a review.
#pragma once

#include <vector>

#include "foundation/Fund.h"
#include "menus/CampaignItem.h"
#include "ui/BaseScene.h"
#include "ui/MessageBox.h"

class CBattleItem;
class CLabel;

class CLevelScene : public CBaseScene {
public:
    // The review prompt: the picture "reviewdialog" with "Review" and "Cancel".
    using ReviewAnswer = fund::BindMember0<CLevelScene, void (CLevelScene::*)(void*, int)>;
    using ReviewBox = CMessageBox<ReviewAnswer>;

    // Design units: where the battle buttons' grid starts and how far its cells lie apart.
    static constexpr int kBattleX = 330;
    static constexpr int kBattleY = 232;
    static constexpr int kBattleColumnStep = 85;
    static constexpr int kBattleRowStep = 61;
    // The review prompt comes after this many seconds of play per earlier prompt, plus one.
    static constexpr int kReviewPeriod = 1800;

    explicit CLevelScene(CSceneCallBack* callback);

    // Selects the campaign in the hub and shows its battles at the current difficulty.
    void SetBattleItem(int campaign);
    // A battle button of the frames "level" at the point, added to the menu.
    CBattleItem* AddMenuItem(int campaign, int battle, int rank, engine::Ref* target,
                             engine::SEL_MenuHandler selector, const engine::Point& point);
    using CBaseScene::AddMenuItem;

    void OnClose() override;
    // A battle button: starts that battle.
    virtual void OnStart1(engine::Ref* sender);
    // The store, shop and skill icons.
    virtual void OnGold(engine::Ref* sender);
    virtual void OnShop(engine::Ref* sender);
    virtual void OnMedal(engine::Ref* sender);
    virtual void OnSkill(engine::Ref* sender);
    // A campaign mark: shows that campaign's battles.
    virtual void OnChooseCampaign(engine::Ref* sender);
    // The review prompt's answer: button 1 opens the store page for a review.
    void OnReviewClick(void* param, int button);

    // Whether the review prompt may still come in this run of the application (true at the
    // start of the run).
    static bool IsReviewPromptPending();
    static void SetReviewPromptPending(bool pending);

    const CCampaignItemGroup& GetCampaignGroup() const { return m_group; }
    const std::vector<CBattleItem*>& GetBattleItems() const { return m_battles; }

private:
    void ReviewPrompt();

    CCampaignItemGroup m_group;
    std::vector<CBattleItem*> m_battles;  // buttons of the menu, battles 1 to 8
};
