/*
 * Keeps a skill's level number and selection frame as children that are made when first needed and
 * afterwards only shown or hidden. SetLevel turns the saved byte into a level, and the label's
 * visibility doubles as the unlocked state that IsEnabled reports. The icon's locked look is not
 * set here: the owner has to call SetDisplayFrame along with SetLevel.
 */
#include "menus/SkillMenuItem.h"

#include "engine/sprite/Sprite.h"
#include "state/GameData.h"
#include "ui/BaseScene.h"
#include "ui/DesignPoint.h"
#include "ui/Label.h"

namespace {

constexpr float kScale = 0.9f;
// The level's glyphs and where it stands: left of the icon's middle, near its lower edge
// (design units).
constexpr int kLevelSize = 12;
constexpr int kLevelLeft = 12;
constexpr int kLevelY = 9;

}  // namespace

CSkillMenuItem* CSkillMenuItem::itemFromLevel(const std::string& name, int savedLevel,
                                              engine::Ref* target,
                                              engine::SEL_MenuHandler selector) {
    auto* item = engine::autoreleased(new CSkillMenuItem(name, target, selector));
    item->SetLevel(savedLevel);
    item->setScale(kScale);
    return item;
}

CSkillMenuItem::CSkillMenuItem(const std::string& name, engine::Ref* target,
                               engine::SEL_MenuHandler selector)
    : CMenuItemFrame(name, target, selector, 3), m_name(name) {}

void CSkillMenuItem::selected() {
    engine::MenuItem::selected();
}

void CSkillMenuItem::unselected() {
    engine::MenuItem::unselected();
}

void CSkillMenuItem::SetLevel(int savedLevel) {
    // Tested before the conversion below, since a locked skill and an unlocked one at level 0 must
    // stay apart although both could read as 0.
    if (savedLevel == CGameData::kSkillLocked) {
        if (m_label != nullptr) {
            m_label->setVisible(false);
        }
        return;
    }
    // A saved 255 gives level 0 and a saved 3 stays 3, so GetLevel() + 1 is the next level to buy
    // in both cases.
    m_level = savedLevel == CGameData::kSkillUnlocked ? 0 : savedLevel;
    if (m_label != nullptr) {
        m_label->setVisible(true);
        m_label->SetVal(m_level);
        return;
    }
    // If no label can be made, m_label stays null and the next call with an unlocked level tries
    // again.
    m_label = AddLabel(m_level, kLevelSize,
                       engine::Point(getContentSize().width / 2 - DesignLength(kLevelLeft),
                                     DesignLength(kLevelY)));
}

bool CSkillMenuItem::IsEnabled() const {
    return m_label != nullptr && m_label->isVisible();
}

CLabel* CSkillMenuItem::AddLabel(int value, int designSize, const engine::Point& point) {
    CLabel* label = CLabel::labelWithValue(value);
    if (label != nullptr) {
        // At 12 design units the glyphs are scaled 12 / 20 = 0.6.
        label->setScale(float(designSize) / float(CLabel::kDefaultCell));
        label->setPosition(point);
        addChild(label);
    }
    return label;
}

// Hiding a frame that was never made creates nothing.
void CSkillMenuItem::Select(bool flag) {
    if (m_frame != nullptr) {
        m_frame->setVisible(flag);
        return;
    }
    if (flag) {
        m_frame = AddSprite("skillframe",
                            engine::Point(getContentSize().width / 2, getContentSize().height / 2));
    }
}

engine::Sprite* CSkillMenuItem::AddSprite(const std::string& name, const engine::Point& point) {
    engine::Sprite* sprite = CBaseScene::CreateSprite(name);
    if (sprite != nullptr) {
        addChild(sprite, 0);
        sprite->setPosition(point);
    }
    return sprite;
}
