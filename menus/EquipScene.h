// The equipment tab: five item slots per tower kind around a body picture, and the kind's tower
// values at one of its three lines. The player moves items from the bag into the kind's open
// slots, takes them out again and buys the fourth and fifth slot with medals. Every change is
// saved at once and makes the tower definitions recompute the kind's levels, which the values
// then show.
#pragma once

#include <string>
#include <vector>

#include "foundation/Fund.h"
#include "menus/ShopBaseScene.h"
#include "ui/DesignPoint.h"
#include "ui/InfoDialog.h"
#include "ui/ItemInfoNode.h"

class CBag;
class CLabel;
class CSlotMenuItem;
class CSoliderMenuItem;
struct CEquipUnit;

class CEquipScene : public CShopBaseScene, public CItemInfoNodeCallBack {
public:
    // The question before a slot is unlocked.
    using UnlockAnswer = fund::BindMember0<CEquipScene, void (CEquipScene::*)(void*, int)>;
    using UnlockDialog = CInfoDialog<UnlockAnswer>;

    // The value rows, PRICE to SPLASH; the row after them is the anti-stealth caption.
    enum ROW {
        ROW_PRICE,
        ROW_DAMAGE_G,
        ROW_DAMAGE_A,
        ROW_RANGE,
        ROW_SPEED,
        ROW_CRITICAL,
        ROW_BURN,
        ROW_SLOW,
        ROW_FREEZE,
        ROW_SPLASH,
        ROW_VALUES,
    };

    explicit CEquipScene(CSceneCallBack* callback);

    // A text label of glyphs 0.6 x size by size at the point, both in design units, added to
    // the scene.
    CLabel* AddLabelInDesign(const std::string& text, DesignPoint point, int size);

    // Pressing the chosen kind again shows its next line; another kind becomes the chosen one.
    void Select(CSoliderMenuItem* button);
    // Shows the chosen kind's values at its shown line.
    void ShowAttr();

    // A tower kind's button.
    virtual void OnSolider(engine::Ref* sender);
    // A slot: its popup (an item), the bag's grid (empty) or the unlock question (locked). The
    // shop base's Equip tab comes here too, and is ignored.
    void OnEquip(engine::Ref* sender) override;
    // The unlock question's answer: button 1 unlocks, or opens the store when the medals fall
    // short.
    void OnUnlockSlot(void* param, int button);
    // "Unequip" puts the slot's item back into the bag.
    void OnItemInfoClick(const std::string& button) override;
    // A touch on the open grid moves the item under it into the selected slot and closes the
    // grid; a touch off the grid is not taken.
    bool TouchBegan(engine::Touch* touch) override;

    const std::vector<CSoliderMenuItem*>& GetKindButtons() const { return m_kinds; }
    CSoliderMenuItem* GetCurrentKind() const { return m_current; }
    const std::vector<CSlotMenuItem*>& GetSlots() const { return m_slots; }
    int GetSelectedSlot() const { return m_selectedSlot; }
    // Null until a slot's grid was opened.
    CBag* GetBag() const { return m_bag; }
    // Null when the font is missing.
    CLabel* GetValueLabel(int row) const { return m_values[row]; }
    CLabel* GetAntiStealthLabel() const { return m_antiStealth; }
    CLabel* GetNameLabel() const { return m_name; }

private:
    CEquipUnit& CurrentUnit() const;
    void OpenBag();
    void AskUnlock(const CEquipUnit& unit);

    std::vector<CSoliderMenuItem*> m_kinds;  // buttons of the menu, kinds 0 to 4
    CSoliderMenuItem* m_current = nullptr;
    CLabel* m_values[ROW_VALUES] = {};
    CLabel* m_antiStealth = nullptr;
    CLabel* m_name = nullptr;
    int m_selectedSlot = 0;
    CBag* m_bag = nullptr;                // a child of the scene once made
    std::vector<CSlotMenuItem*> m_slots;  // buttons of the menu, slots 0 to 4
};
