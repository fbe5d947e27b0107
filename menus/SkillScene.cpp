/*
 * Lets the player pick a skill, read about it and buy its next level, working directly on the
 * saved game data. SkillSelect fills in the description and the price, and CheckUpgrade then
 * decides which of the two buttons shows. OnUpgrade buys the level and runs SkillSelect again to
 * refresh both. A level is held in the saved byte and in the icon, so Check copies the bytes to
 * the icons after a change.
 */
#include "menus/SkillScene.h"

#include <cstdlib>
#include <string>

#include "content/EventData.h"
#include "content/SkillData.h"
#include "foundation/Audio.h"
#include "foundation/ScaleValue.h"
#include "menus/SkillMenuItem.h"
#include "platform/ShellCommand.h"
#include "state/GStorageData.h"
#include "ui/DesignPoint.h"
#include "ui/Label.h"
#include "ui/MenuItemFrame.h"
#include "ui/MoneyInfo.h"
#include "ui/SceneCode.h"

namespace {

// Design units: the icons' grid of four columns, the description's corner and glyphs, the
// price, the buttons' shared place and the player's money.
constexpr int kIconX = 67;
constexpr int kIconY = 240;
constexpr int kIconColumnStep = 115;
constexpr int kIconRowStep = 60;
constexpr int kIconColumns = 4;
constexpr int kTextGlyph = 14;

// The raw saved byte, not a level: 0 means locked and 255 unlocked at level 0, so it must not be
// used in arithmetic.
int SavedLevel(int skill) {
    return CGStorageData::Instance().gameData.skills[skill];
}

// The next level of the item's skill; null at its last level.
const Item* NextLevel(const CSkillMenuItem& item) {
    // Counts from the icon's converted level: a skill saved as 255 asks for level 1, where the raw
    // byte would ask for 256.
    return CSkillData::Instance()
        .GetSkill(SkillTypeOf(item.GetName()))
        .GetLevel(item.GetLevel() + 1);
}

}  // namespace

CSkillScene::CSkillScene(CSceneCallBack* callback) : CBaseScene(callback, true, false) {
    AddSprite("background", DesignPoint(240, 160), nullptr);
    // Both buttons stand at the same point, so at most one of them may be visible; CheckUpgrade
    // sees to that, and both start hidden.
    m_getMore = AddMenuItem("Getmore", this, menu_selector(CSkillScene::OnGetMore),
                            DesignPoint(420, 120), 3);
    m_upgrade = AddMenuItem("Upgrade", this, menu_selector(CSkillScene::OnUpgrade),
                            DesignPoint(420, 120), 3);
    m_getMore->setVisible(false);
    m_upgrade->setVisible(false);
    m_money = CMoneyInfo::Node();
    addChild(m_money, 0);
    m_money->setPosition(DesignPoint(340, 290));
    m_money->SetMoney(CGStorageData::Instance().money);
    Init();
    Check();
    // Joined last, because OnMoneyBagChanged uses the money display and the buttons, which must
    // exist by then.
    CGData::Instance().Join(this);
}

CSkillScene::~CSkillScene() {
    // Pairs with the Join in the constructor, so that no money change is reported to a destroyed
    // scene.
    CGData::Instance().Leave(this);
}

void CSkillScene::Init() {
    for (int i = 0; i < kSkills; ++i) {
        const int level = SavedLevel(i);
        CSkillMenuItem* item = CSkillMenuItem::itemFromLevel(
            std::string(SkillName(i)), level, this, menu_selector(CSkillScene::SkillSelect));
        // Filled row by row, downwards: skill 5 is in column 1 of row 1, at x = 67 + 115 = 182 and
        // y = 240 - 60 = 180.
        AddMenuItem(item, DesignPoint(kIconX + kIconColumnStep * (i % kIconColumns),
                                      kIconY - kIconRowStep * (i / kIconColumns)));
        // The remainder is 0 to 9, so the tilt runs from -5 to 4 degrees.
        item->setRotation(float(lrand48() % 10 - 5));
        if (level == CGameData::kSkillLocked) {
            item->SetDisplayFrame(2);
        }
        m_items[i] = item;
    }
}

void CSkillScene::Check() {
    for (int i = 0; i < kSkills; ++i) {
        const int level = SavedLevel(i);
        m_items[i]->SetLevel(level);
        // Frame 0 is set explicitly too, since an icon unlocked after Init still carries the
        // locked frame 2.
        m_items[i]->SetDisplayFrame(level == CGameData::kSkillLocked ? 2 : 0);
    }
}

void CSkillScene::SkillSelect(engine::Ref* sender) {
    CAudio::Instance()->ButtonClick();
    auto* item = dynamic_cast<CSkillMenuItem*>(sender);
    if (item == nullptr) {
        return;
    }
    // Deselecting comes first, so that choosing the same icon again, as OnUpgrade does, ends with
    // its frame shown.
    if (m_selected != nullptr) {
        m_selected->Select(false);
    }
    m_selected = item;
    item->Select(true);

    const Globaldef::SKILL_TYPE type = SkillTypeOf(item->GetName());
    const CSkill& skill = CSkillData::Instance().GetSkill(type);
    ItemColor colour;
    std::string text = skill.GetDescribe(type, item->GetLevel(), colour);
    // Drops one trailing line break, which would otherwise leave a blank line before the "Need:"
    // line.
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    engine::Color3B shown{colour.r, colour.g, colour.b};
    if (!item->IsEnabled()) {
        text += "\nNeed:" + skill.GetCondition();
        shown = kLockedColor;
    }

    // Made with the first selection; until then m_price is null, which CheckUpgrade has to allow
    // for when the money changes earlier.
    if (m_description == nullptr) {
        m_description = AddLabel("", DesignPoint(15, 75), ScaleValue(kTextGlyph), nullptr);
        if (m_description != nullptr) {
            m_description->setAnchorPoint(engine::Point(0, 0));
        }
        m_price = CMoneyInfo::Node();
        addChild(m_price, 0);
        m_price->setPosition(DesignPoint(240, 120));
    }
    if (m_description != nullptr) {
        // Coloured after the text, so that every line takes the colour.
        m_description->SetString(text, false);
        m_description->setColor(shown);
        m_description->setVisible(true);
    }
    m_price->setVisible(true);
    // At the last level the old amount stays in the display, but CheckUpgrade below hides it, as
    // it does for a locked skill.
    if (const Item* next = NextLevel(*item)) {
        m_price->SetMoney(CMoney(next->buy_gold, next->buy_jewel));
    }
    CheckUpgrade();
}

void CSkillScene::CheckUpgrade() {
    const Item* next =
        m_selected != nullptr && m_selected->IsEnabled() ? NextLevel(*m_selected) : nullptr;
    const CGStorageData& saved = CGStorageData::Instance();
    // A non-null next implies a selection, and SkillSelect makes m_price before it calls here, so
    // this branch needs no null test.
    if (next != nullptr && next->need_level <= saved.battleResult.GetMaxLevel()) {
        m_price->setVisible(true);
        // Gold and medals must each suffice: 100 gold and 2 medals do not pay for 80 gold and 3
        // medals.
        const bool canPay =
            saved.money.gold >= next->buy_gold && saved.money.jewel >= next->buy_jewel;
        m_getMore->setVisible(!canPay);
        m_upgrade->setVisible(canPay);
        return;
    }
    if (m_price != nullptr) {
        m_price->setVisible(false);
    }
    m_getMore->setVisible(false);
    m_upgrade->setVisible(false);
}

void CSkillScene::OnUpgrade(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    if (m_selected == nullptr) {
        return;
    }
    // Looked up before SetLevel moves the icon on: from level 2 this is level 3, whose price is
    // paid below.
    const Item* next = NextLevel(*m_selected);
    const Globaldef::SKILL_TYPE type = SkillTypeOf(m_selected->GetName());
    CGStorageData& saved = CGStorageData::Instance();
    // The null test comes first, so a skill at its last level never reaches Upgrade, and money is
    // taken only after Upgrade succeeded.
    if (next == nullptr || !saved.gameData.Upgrade(type)) {
        return;
    }
    saved.money.AddGold(-next->buy_gold);
    saved.money.AddJewel(-next->buy_jewel);
    saved.SetDirty(true);
    // A CheckUpgrade set off by this still sees the icon's old level; the SkillSelect below
    // settles the buttons with the new one.
    CGData::Instance().ToggleMoneyBag();
    CSkillData::Instance().Update();
    const int level = SavedLevel(type);
    m_selected->SetLevel(level);
    SkillSelect(m_selected);
    // Runs before Check, so that skills unlocked by an event lose their locked look at once.
    CEventData::Instance().Check();
    Check();
    ShellCommand::SendEvent({"skill", m_selected->GetName(), std::to_string(level)});
}

void CSkillScene::OnGetMore(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    // Pushed over this scene, so the selection is still there when the store closes.
    PushScene(SCENE_INAPP, 0);
}

void CSkillScene::OnClose() {
    ShowScene(SCENE_LEVELS, 0, true);
}

void CSkillScene::OnMoneyBagChanged(int /*flag*/) {
    m_money->SetMoney(CGStorageData::Instance().money);
    CheckUpgrade();
}
