/*
 * Builds a campaign's map mark from the stored battle results and runs its selection marker. The
 * results are read once, in the constructor, so a mark does not follow later changes to them. The
 * group calls Unselect on the old mark and Select on the new one, which moves the marker across
 * the map.
 */
#include "menus/CampaignItem.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "engine/sprite/Sprite.h"
#include "foundation/Numeric.h"
#include "state/GStorageData.h"
#include "ui/DesignPoint.h"
#include "ui/FrameMgr.h"

namespace {

// Stars stand on the mark's lower edge, from 6 design units in and 5 apart, shrunk to 0.4.
constexpr int kStarLeft = 6;
constexpr int kStarStep = 5;
constexpr float kStarScale = 0.4f;
// Seconds per frame of the selection marker.
constexpr float kMarkerDelay = 0.15f;

}  // namespace

CCampaignItem* CCampaignItem::CreateInstance(int campaign, engine::Ref* target,
                                             engine::SEL_MenuHandler selector) {
    return engine::autoreleased(new CCampaignItem(campaign, target, selector));
}

CCampaignItem::CCampaignItem(int campaign, engine::Ref* target, engine::SEL_MenuHandler selector)
    : CMenuItemFrame("camp_mark", target, selector, 3), m_campaign(campaign) {
    const CBattleResult& results = CGStorageData::Instance().battleResult;
    // A locked campaign returns before any star is made; an available one without a record stays
    // enabled but has no stars either.
    if (results.GetMaxAvailableCampaign() < campaign) {
        setEnabled(false);
        return;
    }
    if (const Campaign* record = results.GetCampaign(campaign)) {
        ShowStar(record->GetAvgRank());
    }
}

// For 3.6, full is 3 and half is 4: three full stars, a half one and an empty one. For 3.4, half
// is 3 too, so two empty ones follow. The extra 0.000001 keeps an average a hair under a half on
// the half side. Each call adds new sprites and removes none, so call it once per mark.
void CCampaignItem::ShowStar(float average) {
    const int full = Numeric::ToInt(average);
    const int half = Numeric::ToInt(average + 0.500001);
    for (int i = 0; i < kStars; ++i) {
        const char* frame = i < full ? "rank1" : (i < half ? "rank3" : "rank2");
        engine::Sprite* star =
            engine::Sprite::createWithSpriteFrame(CFrameMgr::Instance()->GetFrame(frame));
        if (star == nullptr) {
            continue;
        }
        addChild(star);
        star->setScale(kStarScale);
        star->setPosition(DesignLength(kStarLeft + kStarStep * i), 0);
    }
}

void CCampaignItem::Select() {
    if (m_marker != nullptr) {
        m_marker->setVisible(true);
        return;
    }
    const CFrameMgr::FrameList& frames = CFrameMgr::Instance()->GetFrames("camp_sel");
    // Without frames m_marker stays null, Unselect does nothing and the next Select looks again.
    if (frames.empty()) {
        return;
    }
    m_marker = engine::Sprite::createWithSpriteFrame(frames.front());
    addChild(m_marker);
    m_marker->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    m_marker->runAction(engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::create(frames, kMarkerDelay))));
}

void CCampaignItem::Unselect() {
    if (m_marker != nullptr) {
        m_marker->setVisible(false);
    }
}

// The item must not be null once a mark is selected, as it is used without a test. The group keeps
// a plain pointer, so the marks must live as long as it is used.
void CCampaignItemGroup::Select(CCampaignItem* item) {
    if (item == m_current) {
        return;
    }
    if (m_current != nullptr) {
        m_current->Unselect();
    }
    m_current = item;
    m_current->Select();
}
