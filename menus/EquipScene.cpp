/*
 * Builds the panel, the slot and kind buttons and the value labels once, then keeps them in step
 * with the saved equipment of the chosen kind. Select sets m_current, and CurrentUnit turns it
 * into the saved unit that the other methods read and change. A press on a slot goes through
 * OnEquip, which notes m_selectedSlot and blocks the menu; the unlock answer, the popup's button
 * or a touch on the bag's grid then finishes the action on that slot and gives the menu back.
 */
#include "menus/EquipScene.h"

#include <algorithm>
#include <utility>

#include "content/ItemData.h"
#include "content/SoliderData.h"
#include "engine/sprite/Sprite.h"
#include "foundation/Audio.h"
#include "foundation/Help.h"
#include "foundation/ScaleValue.h"
#include "menus/SlotMenuItem.h"
#include "menus/SoliderMenuItem.h"
#include "platform/AdCtrlProxy.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "ui/Bag.h"
#include "ui/DesignPoint.h"
#include "ui/Label.h"
#include "ui/SceneCode.h"

namespace {

// Design units.
constexpr int kSlotPlaces[CEquipUnit::kSlots][2] = {
    {160, 230}, {120, 160}, {200, 160}, {120, 90}, {200, 90}};
// The kind buttons stand in one column: kind 0 at y 239, kind 4 at 239 - 4 * 39 = 83.
constexpr int kKindX = 441;
constexpr int kKindTop = 239;
constexpr int kKindStep = 39;
constexpr int kCaptionX = 255;
constexpr int kValueX = 350;
constexpr int kRowTop = 230;
constexpr int kRowStep = 18;
constexpr int kGlyph = 12;
// How much of the kind bar's picture is cut off on its left.
constexpr int kBarCut = 15;
constexpr std::uint8_t kBagOpacity = 192;

// Indexed by ROW, so the order must follow the enum. The last caption, at ROW_VALUES, has no value
// beside it.
constexpr const char* kCaptions[] = {"PRICE",  "DAMAGE(G)", "DAMAGE(A)",   "RANGE",
                                     "SPEED",  "CRITICAL",  "BURN",        "SLOW DOWN",
                                     "FREEZE", "SPLASH",    "ANTI STEALTH"};
constexpr engine::Color3B kNameColor{175, 79, 0};

// A chance in percent after its value: "20 30%".
std::string WithChance(const std::string& value, int chance) {
    return value + " " + Help::ToStr(chance) + "%";
}

}  // namespace

// The closing Select fills every slot and shows the values, so slots, kinds and labels must all be
// made before it.
CEquipScene::CEquipScene(CSceneCallBack* callback) : CShopBaseScene(callback, TYPE_EQUIP) {
    engine::Sprite* panel = AddSprite("shopbackground", DesignPoint(273, 140), nullptr);
    if (panel != nullptr) {
        AddSprite("body", DesignPoint(80, 150), panel);
    }
    for (const auto& place : kSlotPlaces) {
        CSlotMenuItem* slot =
            CSlotMenuItem::CreateInstance(0, this, menu_selector(CEquipScene::OnEquip));
        CBaseScene::AddMenuItem(slot, DesignPoint(place[0], place[1]));
        // The position in m_slots is the slot's index in the saved unit's ids; OnEquip finds it
        // again by searching this list.
        m_slots.push_back(slot);
    }
    if (panel != nullptr) {
        if (engine::Sprite* bar = AddSprite("towerbar", DesignPoint(360, 150), panel)) {
            bar->setRotation(90);
            engine::Rect rect = bar->getTextureRect();
            // The origin moves right by as much as the width shrinks, so the right edge of the
            // picture part stays where it was.
            rect.origin.x += DesignLength(kBarCut);
            rect.size.width -= DesignLength(kBarCut);
            bar->setTextureRect(rect);
        }
    }
    for (int kind = 0; kind < CSoliderData::kKinds; ++kind) {
        CSoliderMenuItem* button =
            CSoliderMenuItem::CreateInstance(static_cast<Globaldef::SOLIDER_TYPE>(kind), this,
                                             menu_selector(CEquipScene::OnSolider));
        m_kinds.push_back(button);
        CBaseScene::AddMenuItem(button, DesignPoint(kKindX, kKindTop - kKindStep * kind));
    }

    m_name = AddLabelInDesign("NAME", DesignPoint(310, 255), kGlyph);
    if (m_name != nullptr) {
        m_name->setColor(kNameColor);
        m_name->setAnchorPoint(engine::Point(0.5f, 0.5f));
    }
    // Runs one row past the values, for the anti-stealth caption. That row must not reach
    // m_values, which has only ROW_VALUES entries.
    for (int row = 0; row <= ROW_VALUES; ++row) {
        const int y = kRowTop - kRowStep * row;
        CLabel* caption = AddLabelInDesign(kCaptions[row], DesignPoint(kCaptionX, y), kGlyph);
        if (row == ROW_VALUES) {
            m_antiStealth = caption;
        } else {
            m_values[row] = AddLabelInDesign("0", DesignPoint(kValueX, y), kGlyph);
        }
    }
    // m_current is still null here, so this takes Select's full path and fills the slots instead
    // of stepping to the next line.
    Select(m_kinds.front());
}

CLabel* CEquipScene::AddLabelInDesign(const std::string& text, DesignPoint point, int size) {
    return AddLabel(text, point, ScaleValue(size), nullptr);
}

// The reference leads into the saved data itself, so a write through it changes the save, and the
// caller still has to call SetDirty. m_current must not be null.
CEquipUnit& CEquipScene::CurrentUnit() const {
    return CGStorageData::Instance().equipUnits[m_current->GetType()];
}

void CEquipScene::Select(CSoliderMenuItem* button) {
    // The same kind keeps its items, so only the shown line and its values change and the slots
    // stay as they are.
    if (button == m_current) {
        button->Next();
        ShowAttr();
        return;
    }
    if (m_current != nullptr) {
        m_current->Choose(false);
    }
    button->Choose(true);
    m_current = button;
    const CEquipUnit& unit = CurrentUnit();
    // Slots below the unit's count are open and show their item. With a count of 3, slots 0 to 2
    // are filled from ids, while 3 and 4 are emptied and shown locked.
    for (int i = 0; i < CEquipUnit::kSlots; ++i) {
        if (i < unit.count) {
            m_slots[i]->SetItem(unit.ids[i]);
            m_slots[i]->Enable(true);
        } else {
            m_slots[i]->SetItem(0);
            m_slots[i]->Enable(false);
        }
    }
    ShowAttr();
}

void CEquipScene::ShowAttr() {
    if (m_current == nullptr) {
        return;
    }
    const std::vector<Globaldef::SoliderInfo>& levels =
        CSoliderData::Instance().GetSoliderInfo(m_current->GetType());
    // The table holds three entries for each line and the first of them is shown: index 0, 1 or 2
    // reads entry 0, 3 or 6. If the table is too short, the labels keep their former texts.
    const std::size_t at = std::size_t(3 * m_current->GetIndex());
    if (at >= levels.size()) {
        return;
    }
    const Globaldef::SoliderInfo& level = levels[at];
    const Item& attr = level.bonus;
    // Filled by position in ROW order, like kCaptions; a new row needs an entry in both. Air
    // damage reads "0" for a kind that cannot attack flyers. Burn shows the total, value times
    // time: 5 over a time of 4 gives 20, followed by its chance.
    const std::string texts[ROW_VALUES] = {
        Help::ToStr(level.price),
        Help::ToStr(level.physical),
        level.can_attack_fly ? Help::ToStr(level.fire) : "0",
        Help::ToStr(level.range),
        Help::ToStr(level.speed),
        Help::ToStr(level.critical),
        WithChance(Help::ToStr(float(attr.poison.value) * attr.poison.time), attr.poison.prob),
        WithChance(Help::ToStr(attr.monster_speed.value), attr.monster_speed.prob),
        WithChance(Help::ToStr(attr.dazzle.time), attr.dazzle.prob),
        Help::ToStr(attr.splash.value),
    };
    if (m_name != nullptr) {
        m_name->SetString(level.name, false);
    }
    for (int row = 0; row < ROW_VALUES; ++row) {
        if (m_values[row] != nullptr) {
            m_values[row]->SetString(texts[row], false);
        }
    }
    // This row has no number: the caption itself is shown or hidden.
    if (m_antiStealth != nullptr) {
        m_antiStealth->setVisible(!attr.anti_stealth.IsZero());
    }
}

void CEquipScene::OnSolider(engine::Ref* sender) {
    if (auto* button = dynamic_cast<CSoliderMenuItem*>(sender)) {
        Select(button);
    }
}

void CEquipScene::OnEquip(engine::Ref* sender) {
    auto* slot = dynamic_cast<CSlotMenuItem*>(sender);
    const auto found = std::find(m_slots.begin(), m_slots.end(), slot);
    if (slot == nullptr || found == m_slots.end() || m_current == nullptr) {
        return;
    }
    // Kept in a member because the popup, the question and the grid answer later, and their
    // handlers act on this slot.
    m_selectedSlot = int(found - m_slots.begin());
    // Saved before disabling, so that RestoreMenuState brings back the state from before the
    // press. Each way on from here must end in that call, or the menu stays blocked.
    SaveMenuState();
    DisableMenuItems();

    const CEquipUnit& unit = CurrentUnit();
    // Tested before the ids are read, since a locked slot has no item to show. Slots open in order
    // whichever locked one is pressed: with a count of 3, pressing the fifth still asks about the
    // 4th.
    if (m_selectedSlot >= unit.count) {
        AskUnlock(unit);
        return;
    }
    const std::uint16_t id = unit.ids[m_selectedSlot];
    if (id == 0) {
        OpenBag();
    } else if (const Item* item = CItemData::Instance().GetItem(id)) {
        ShowItemInfo(*this, *item, "Unequip", "Cancel");
    } else {
        // Nothing opens for an id the item table does not know: the buttons come back.
        RestoreMenuState();
    }
}

void CEquipScene::OpenBag() {
    // The grid is made on first use and afterwards only hidden and shown. Its contents are set on
    // each opening, because the bag may have changed in between.
    if (m_bag == nullptr) {
        m_bag = AddBag(kMenuZOrder);
        m_bag->setOpacity(kBagOpacity);
    } else {
        m_bag->setVisible(true);
    }
    m_bag->Update(CGStorageData::Instance().items.ToItems());
    // TouchBegan enables this again when it closes the grid.
    AdCtrlProxy::Instance()->Enable(false);
}

void CEquipScene::AskUnlock(const CEquipUnit& unit) {
    const CMoney fee = unit.GetUnlockFee();
    const std::string text = "Are you want use\n" + std::to_string(fee.jewel) +
                             " medals to unlock\n" + std::to_string(unit.count + 1) + "th slot?";
    // Decides only the button's caption. OnUnlockSlot compares money and fee again when the answer
    // comes.
    const bool cannotPay = CGStorageData::Instance().money < fee;
    engine::autoreleased(new UnlockDialog(this, UnlockAnswer(this, &CEquipScene::OnUnlockSlot),
                                          text, cannotPay ? "Getmore" : "Ok"));
}

void CEquipScene::OnUnlockSlot(void* /*param*/, int button) {
    // Comes first, so that a refusal and the way to the store also give the menu back.
    RestoreMenuState();
    if (button != 1) {
        return;
    }
    CGStorageData& saved = CGStorageData::Instance();
    CEquipUnit& unit = CurrentUnit();
    // Read before the count goes up, from the same state in which AskUnlock read the fee it
    // showed.
    const CMoney fee = unit.GetUnlockFee();
    if (saved.money < fee) {
        PushScene(SCENE_INAPP, SCENE_EQUIP);
        return;
    }
    ++unit.count;
    saved.money.AddGold(-fee.gold);
    saved.money.AddJewel(-fee.jewel);
    saved.SetDirty(true);
    CGData::Instance().ToggleMoneyBag();
    // Chosen afresh, so that the new slot shows open.
    CSoliderMenuItem* kind = std::exchange(m_current, nullptr);
    // With m_current null, Select cannot take its same-kind path, which would step to the next
    // line and leave the slots as drawn.
    Select(kind);
}

void CEquipScene::OnItemInfoClick(const std::string& button) {
    CAudio::Instance()->ButtonClick();
    RestoreMenuState();
    if (button != "Unequip") {
        return;
    }
    CGStorageData& saved = CGStorageData::Instance();
    std::uint16_t& id = CurrentUnit().ids[m_selectedSlot];
    // The item goes into the bag before the slot is cleared. If the bag does not take it, the slot
    // keeps it and nothing is lost.
    if (!saved.items.AddItem(id, 0)) {
        return;
    }
    id = 0;
    m_slots[m_selectedSlot]->SetItem(0);
    // Must follow the change of the id and precede ShowAttr: it has the levels recomputed, and
    // ShowAttr reads them.
    CGData::Instance().ToggleItemUpdate();
    ShowAttr();
    saved.SetDirty(true);
}

bool CEquipScene::TouchBegan(engine::Touch* touch) {
    engine::Point point;
    // BeginTouch stands last, so it is called only while the grid is open; it also fills in the
    // point used below.
    if (m_bag == nullptr || !m_bag->isVisible() || m_current == nullptr ||
        !BeginTouch(touch, point)) {
        return false;
    }
    const int pos = m_bag->GetBagPos(point);
    // A touch beside the grid leaves it open and the menu blocked, so the player can still pick.
    if (pos < 0) {
        return false;
    }
    CGStorageData& saved = CGStorageData::Instance();
    // The grid can show cells beyond the bag's last slot, so the position is checked before it
    // indexes the items. An empty cell moves nothing, but the grid still closes.
    if (pos < CItems::kSlots && saved.items[pos] != 0) {
        std::uint16_t& slot = CurrentUnit().ids[m_selectedSlot];
        // The grid opens only for an empty slot, so the swap leaves the bag cell empty: item 7 in
        // cell 12 and 0 in the slot become 0 in cell 12 and 7 in the slot.
        std::swap(saved.items[pos], slot);
        m_slots[m_selectedSlot]->SetItem(slot);
        CGData::Instance().ToggleItemUpdate();
        ShowAttr();
        saved.SetDirty(true);
    }
    m_bag->setVisible(false);
    RestoreMenuState();
    AdCtrlProxy::Instance()->Enable(true);
    return true;
}
