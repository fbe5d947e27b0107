// The inventory tab: the player's bag of 100 slots in the item grid. Touching an item opens its
// popup, which offers to drop it. A drop is not saved at once: it reaches the save file with the
// next save of any kind.
#pragma once

#include <string>

#include "menus/ShopBaseScene.h"
#include "ui/ItemInfoNode.h"

class CBag;

class CInventoryScene : public CShopBaseScene, public CItemInfoNodeCallBack {
public:
    explicit CInventoryScene(CSceneCallBack* callback);

    // A touch on an item of the grid opens its popup, unless a popup is open already.
    bool TouchBegan(engine::Touch* touch) override;
    // "Drop" empties the touched slot.
    void OnItemInfoClick(const std::string& button) override;
    // Empties the bag slot and shows the bag again on the same page; nothing for a slot off
    // the bag.
    void Drop(int slot);

    CBag* GetBag() const { return m_bag; }
    // The bag slot touched last; -1 after a touch off the grid.
    int GetTouchedSlot() const { return m_slot; }

private:
    CBag* m_bag = nullptr;  // a child of the scene
    int m_slot = 0;
};
