#include "battle/BattleScene.h"

#include <algorithm>
#include <string>

#include "battle/EnemyInfoNode.h"
#include "battle/EnergyPool.h"
#include "battle/LoadFailBox.h"
#include "battle/Map.h"
#include "battle/PropertyTable.h"
#include "battle/ResultNode.h"
#include "battle/Tips.h"
#include "battle/Wave.h"
#include "content/BattleData.h"
#include "content/Item.h"
#include "content/MapData.h"
#include "content/SkillData.h"
#include "foundation/Audio.h"
#include "foundation/Ini.h"
#include "foundation/ScaleValue.h"
#include "platform/AdCtrlProxy.h"
#include "state/GStorageData.h"
#include "ui/Bar.h"
#include "ui/DesignPoint.h"
#include "ui/Label.h"
#include "ui/SceneCode.h"

namespace {

constexpr int kPauseSize = 30;
constexpr DesignPoint kScreenCentre{kDesignWidth / 2, kDesignHeight / 2};

// The first battle of the game, while no battle of the easiest difficulty has been won.
bool TutorialApplies() {
    const CGData& hub = CGData::Instance();
    return hub.GetCampaign() == 1 && hub.GetBattle() == 1 && hub.GetLevel() == 0 &&
           CGStorageData::Instance().battleResult.GetCompletePercent() == 0;
}

}  // namespace

CBattleScene::CBattleScene(CSceneCallBack* callback) : CBaseScene(callback, false, true) {
    // Nothing of an earlier battle carries over.
    Globaldef::SoliderCount::Instance().Reset();
    CPropertyTable<Item>::Instance().Clear();
    CSkillData::Instance().Update();

    CGData& hub = CGData::Instance();
    hub.SetAccRate(1);
    hub.SetWave(0);
    hub.SetBattleEndFlag(false);
    CEnergyPool& pool = CEnergyPool::Instance();
    pool.Start();
    if (TutorialApplies()) {
        m_helpStep = 0;
    }

    const std::string mapName = "level" + std::to_string(hub.GetCampaign()) + "-" +
                                std::to_string(hub.GetBattle()) + ".map";
    CMapData& map = CMapData::Instance();
    if (!map.Load(mapName.c_str())) {
        ShowLoadFailure();
        return;
    }
    // A battle file that is missing or cannot be deciphered reads as one without any section.
    CIni battleFile(map.GetHead().battle.c_str());
    if (battleFile.GetSections().empty()) {
        ShowLoadFailure();
        return;
    }
    m_battleData = new CBattleData(battleFile, Globaldef::BATTLEMODE_NORMAL, map.GetHead().battle);
    // Taken before the first wave is asked for: a battle file without waves ends the battle
    // there, and its result counts the lives lost from the lives the file set.
    m_startLives = hub.GetLife();

    m_map = CMap::CreateInstance(map.GetHead().picture.c_str());
    const engine::Size picture = m_map->getTextureRect().size;
    m_map->SetMapPos(engine::Point((DesignLength(kDesignWidth) - picture.width) * 0.5f,
                                   (DesignLength(kDesignHeight) - picture.height) * 0.5f));
    addChild(m_map);

    CreateTowerBar();
    CreateSkillbar();
    CreateInfoBar();
    m_towerBar->AddBar(m_skillBar);
    CreateCtrlBar();

    if (IsInHelp()) {
        pool.Pause();
    } else {
        CreateWave();
    }
    m_pauseLabel = AddLabel("PAUSED", kScreenCentre, ScaleValue(kPauseSize), nullptr);
    if (m_pauseLabel != nullptr) {
        m_pauseLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pauseLabel->setVisible(false);
    }
    hub.Join(this);
    schedule(schedule_selector(CBattleScene::tick));
    ShowHelp();
    // Odd battles play the second track, even ones the first.
    CAudio::Instance()->LevelMusic(hub.GetBattle() % 2 + 1);
}

CBattleScene::~CBattleScene() {
    CGData::Instance().Leave(this);
    CEnergyPool::Instance().Stop();
    CBattleData::DeleteWave(m_wave);
    delete m_battleData;
    CAudio::Instance()->StartMusic();
    m_magics.m_que.clear();
}

void CBattleScene::OnClose() {}

void CBattleScene::ShowLoadFailure() {
    // The box hears the back key before the scene does and answers it as its button.
    CLoadFailBox::Show(this, LoadFailAnswer(this, &CBattleScene::OnLoadFailureAnswer));
}

void CBattleScene::OnLoadFailureAnswer(void* /*box*/, int /*button*/) {
    ShowScene(SCENE_LEVELS, 0, true);
}

void CBattleScene::tick(float dt) {
    if (m_result != nullptr || IsInHelp() || m_wave == nullptr) {
        return;
    }
    if (m_popup != nullptr && m_popup->isVisible()) {
        // Nothing else runs while the popup is up, nor in the frame in which it closes.
        float shown = m_popup->GetTimer();
        if (shown < kPopupSeconds) {
            shown += dt;
            m_popup->SetTimer(shown);
            if (shown < kPopupSeconds) {
                return;
            }
        }
        ClosePopup();
        return;
    }
    m_soliders.tick(m_wave, dt);
    // The wave's update may end the battle (the last life lost); the wave stays current then.
    m_wave->tick(dt);
    if (m_wave->IsEnd()) {
        CreateWave();
    }
}

void CBattleScene::ClosePopup() {
    m_popup->setVisible(false);
    m_popup->SetTimer(std::max(m_popup->GetTimer(), kPopupSeconds));
    CEnergyPool::Instance().Resume();
    AdCtrlProxy::Instance()->Enable(false);
}

bool CBattleScene::CreateWave() {
    if (m_result != nullptr) {
        return false;
    }
    CWave* next = m_battleData->CreateWave(m_map);
    CBattleData::DeleteWave(m_wave);
    m_wave = next;
    if (m_wave == nullptr) {
        OnEnd();
        return false;
    }
    CGData& hub = CGData::Instance();
    hub.SetWave(hub.GetWave() + 1);
    if (m_popup == nullptr) {
        // Only the battle's first popup holds the energy pool.
        m_popup = CEnemyInfoNode::CreateInstance();
        addChild(m_popup);
        m_popup->setPosition(kScreenCentre);
        CEnergyPool::Instance().Pause();
    } else {
        m_popup->setVisible(true);
    }
    AdCtrlProxy::Instance()->Enable(true);
    m_popup->Set(m_wave);
    return true;
}

bool CBattleScene::ShowHelp() {
    if (m_tips != nullptr) {
        m_tips->removeFromParentAndCleanup(true);
        m_tips = nullptr;
    }
    switch (m_helpStep) {
        case 0:
            m_tips = CCtrlBarTips::CreateInstance();
            m_tips->setPosition(DesignLength(20) + float(m_tips->GetW() / 2),
                                DesignLength(100) + float(m_tips->GetH() / 2));
            break;
        case 1:
            m_tips = CSkillBarTips::CreateInstance();
            m_tips->setPosition(DesignLength(kDesignWidth - 105) - float(m_tips->GetW() / 2),
                                DesignLength(kDesignHeight / 2));
            break;
        case 2:
            m_tips = CInfoBarTips::CreateInstance();
            m_tips->setPosition(DesignPoint(kDesignWidth / 2, kDesignHeight - 130));
            break;
        case 3:
            m_tips = CHighlandTips::CreateInstance();
            m_tips->setPosition(DesignLength(kDesignWidth - 40) - float(m_tips->GetW() / 2),
                                DesignLength(120));
            break;
        case 4:
            m_helpStep = kNoHelp;
            CreateWave();
            CEnergyPool::Instance().Resume();
            return true;
        default:
            return false;
    }
    addChild(m_tips);
    ++m_helpStep;
    return true;
}

void CBattleScene::OnEnd() {
    CGData& hub = CGData::Instance();
    hub.SetBattleEndFlag(true);
    CEnergyPool::Instance().Pause();
    // The selection ring goes, so that nothing under the result panel takes the next touch.
    m_soliders.End();
    stopAllActions();

    const int lives = hub.GetLife();
    const BattleResult result(lives, m_startLives - lives);
    const int rank = result.GetRank();
    // A lost battle pays half of the medals picked up, a five-star victory all of them.
    int medals = hub.GetJewel() * (rank + 5) / 10;
    const bool victory = result.IsComplete();
    if (victory) {
        m_battleData->AddItemsToShop();
    }
    CGStorageData& store = CGStorageData::Instance();
    Campaign* campaign = store.battleResult.GetCampaign(hub.GetCampaign());
    if (victory) {
        const BattleResult* before =
            campaign != nullptr ? campaign->GetResult(hub.GetBattle()) : nullptr;
        if (before != nullptr && !before->IsComplete()) {
            medals += 2;
        }
        medals = std::max(medals, 2);
    }
    if (campaign != nullptr) {
        campaign->SetResult(hub.GetBattle(), result);
    }
    store.money.AddJewel(medals);
    store.SetDirty(true);
    hub.ToggleMoneyBag();

    m_result = CResultNode::CreateInstance(CResultNode::Param{victory, medals, rank});
    addChild(m_result);
    m_result->setPosition(kScreenCentre);
    AdCtrlProxy::Instance()->Enable(true);
}

bool CBattleScene::TouchBegan(engine::Touch* touch) {
    if (m_result != nullptr) {
        // Ends the scene's touch registration: this is the last touch the scene gets, and it
        // changes nothing of the battle.
        ShowScene(SCENE_LEVELS, 2, true);
        return true;
    }
    if (m_map == nullptr) {
        return false;
    }
    m_touch.Beg(TOUCH_PAN, touch);
    TouchMode mode = TOUCH_PAN;
    if (m_pauseLabel != nullptr && m_pauseLabel->isVisible()) {
        mode = TOUCH_RESUME;
        Run(1);
    } else if (ShowHelp()) {
        mode = TOUCH_HELP;
    } else if (m_popup != nullptr && m_popup->isVisible()) {
        mode = TOUCH_POPUP;
        ClosePopup();
    } else if (m_soliders.TouchBegan(touch)) {
        mode = TOUCH_SOLIDERS;
    } else if (m_ctrlBar->TouchBegan(touch, nullptr)) {
        mode = TOUCH_CTRL_BAR;
    } else if (m_towerBar->TouchBegan(touch, nullptr)) {
        mode = TOUCH_TOWER_BAR;
        m_map->ShowGrid(false);
    } else if (m_skillBar->TouchBegan(touch, nullptr)) {
        mode = TOUCH_SKILL_BAR;
        m_map->ShowGrid(true);
    } else {
        m_panStart = m_map->getPosition();
    }
    m_touch.tag = mode;
    return true;
}

void CBattleScene::TouchMoved(engine::Touch* touch) {
    if (m_map == nullptr) {
        return;
    }
    switch (m_touch.tag) {
        case TOUCH_PAN:
            // No bounds while the finger moves; a touch that began off the screen moves nothing.
            if (m_touch.Record(touch)) {
                m_map->SetMapPos(m_panStart + m_touch.current - m_touch.begin);
            }
            break;
        case TOUCH_CTRL_BAR:
            m_ctrlBar->TouchMoved(touch, nullptr);
            break;
        case TOUCH_TOWER_BAR:
            m_towerBar->TouchMoved(touch, nullptr);
            break;
        case TOUCH_SKILL_BAR:
            m_skillBar->TouchMoved(touch, nullptr);
            break;
        case TOUCH_SOLIDERS:
            m_soliders.TouchMoved(touch);
            break;
        default:
            break;
    }
}

void CBattleScene::TouchEnded(engine::Touch* touch) {
    FinishTouch(touch, false);
}

void CBattleScene::TouchCancelled(engine::Touch* touch) {
    FinishTouch(touch, true);
}

void CBattleScene::FinishTouch(engine::Touch* touch, bool cancelled) {
    if (m_map == nullptr) {
        return;
    }
    auto finish = [&](CBar* bar) {
        if (cancelled) {
            bar->TouchCancelled(touch, nullptr);
        } else {
            bar->TouchEnded(touch, nullptr);
        }
    };
    switch (m_touch.tag) {
        case TOUCH_PAN:
            m_touch.End(touch);
            ValidateMapPos();
            break;
        case TOUCH_CTRL_BAR:
            finish(m_ctrlBar);
            break;
        case TOUCH_TOWER_BAR:
            finish(m_towerBar);
            m_map->HideGrid();
            break;
        case TOUCH_SKILL_BAR:
            finish(m_skillBar);
            m_map->HideGrid();
            break;
        case TOUCH_SOLIDERS:
            if (cancelled) {
                m_soliders.TouchCancelled(touch);
            } else {
                m_soliders.TouchEnded(touch);
            }
            break;
        default:
            break;
    }
}

void CBattleScene::ValidateMapPos() {
    engine::Point p = m_map->getPosition();
    const engine::Size size = m_map->getTextureRect().size;
    const float tile = DesignLength(kTileSide);
    // The upper bound is tested first: a picture smaller than the screen by more than two
    // tiles ends at the lower bound.
    if (p.x > tile) {
        p.x = tile;
    } else if (p.x < DesignLength(kDesignWidth) - size.width - tile) {
        p.x = DesignLength(kDesignWidth) - size.width - tile;
    }
    if (p.y > tile) {
        p.y = tile;
    } else if (p.y < DesignLength(kDesignHeight) - size.height - tile) {
        p.y = DesignLength(kDesignHeight) - size.height - tile;
    }
    m_map->SetMapPos(p);
}
