/*
 * Builds a level-select button whose name and stars are child nodes. The factory calls Set
 * straight after construction, so a new button already shows its battle; later calls to Set reuse
 * the children and change just the text and the visible stars. Enable greys the label that Set
 * made.
 */
#include "menus/BattleItem.h"

#include <string>

#include "engine/sprite/Sprite.h"
#include "ui/DesignPoint.h"
#include "ui/FrameMgr.h"
#include "ui/Label.h"

namespace {

// Design units: the name's centre, and the first star and the step to the next one.
constexpr int kLabelX = 40;
constexpr int kLabelY = 40;
constexpr float kLabelScale = 0.8f;
// Star i stands at 19 + 11 * i, so the five are at 19, 30, 41, 52 and 63.
constexpr int kStarLeft = 19;
constexpr int kStarStep = 11;
constexpr int kStarY = 12;
constexpr float kStarScale = 0.8f;

constexpr engine::Color3B kEnabledColor{255, 255, 255};
constexpr engine::Color3B kDisabledColor{95, 95, 95};

}  // namespace

// The result is autoreleased, so a caller that keeps it must add it to a parent or retain it.
CBattleItem* CBattleItem::itemFromNormalFrame(const std::string& name, engine::Ref* target,
                                              engine::SEL_MenuHandler selector, int campaign,
                                              int battle, int rank) {
    auto* item = engine::autoreleased(new CBattleItem(name, target, selector));
    item->Set(campaign, battle, rank);
    return item;
}

CBattleItem::CBattleItem(const std::string& name, engine::Ref* target,
                         engine::SEL_MenuHandler selector)
    : CMenuItemFrame(name, target, selector, 3) {}

void CBattleItem::Set(int campaign, int battle, int rank) {
    m_battle = battle;
    if (m_label == nullptr) {
        m_label = CLabel::labelWithValue(0);
        if (m_label != nullptr) {
            addChild(m_label);
            m_label->setPosition(DesignPoint(kLabelX, kLabelY));
            m_label->setScale(kLabelScale);
        }
    }
    if (m_label != nullptr) {
        m_label->SetString(std::to_string(campaign) + "-" + std::to_string(battle), false);
    }
    // Without the rank1 frame the list stays empty, and the next Set tries again.
    if (m_stars.empty()) {
        for (int i = 0; i < kStars; ++i) {
            engine::Sprite* star =
                engine::Sprite::createWithSpriteFrame(CFrameMgr::Instance()->GetFrame("rank1"));
            if (star == nullptr) {
                break;
            }
            addChild(star);
            star->setScale(kStarScale);
            star->setPosition(DesignLength(kStarLeft + kStarStep * i), DesignLength(kStarY));
            m_stars.push_back(star);
        }
    }
    // Rank 3 shows stars 0 to 2 and hides 3 and 4; rank 0 hides them all, and a rank above 5 shows
    // no more than five.
    for (int i = 0; i < int(m_stars.size()); ++i) {
        m_stars[i]->setVisible(i < rank);
    }
}

void CBattleItem::Enable(bool flag) {
    setEnabled(flag);
    if (m_label != nullptr) {
        m_label->setColor(flag ? kEnabledColor : kDisabledColor);
    }
}
