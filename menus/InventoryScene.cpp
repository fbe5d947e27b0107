#include "menus/InventoryScene.h"

#include "content/ItemData.h"
#include "foundation/Audio.h"
#include "state/GStorageData.h"
#include "ui/Bag.h"

CInventoryScene::CInventoryScene(CSceneCallBack* callback)
    : CShopBaseScene(callback, TYPE_INVENTORY) {
    m_bag = AddBag(0);
    m_bag->Update(CGStorageData::Instance().items.ToItems());
}

bool CInventoryScene::TouchBegan(engine::Touch* touch) {
    // One popup at a time, so that "Drop" empties the slot whose popup it is.
    engine::Point point;
    if (IsItemInfoShown() || !BeginTouch(touch, point)) {
        return false;
    }
    m_slot = m_bag->GetBagPos(point);
    // The grid's last page runs past the bag: those cells are empty.
    if (m_slot < 0 || m_slot >= CItems::kSlots) {
        return false;
    }
    const std::uint16_t id = CGStorageData::Instance().items[m_slot];
    const Item* item = id != 0 ? CItemData::Instance().GetItem(id) : nullptr;
    if (item == nullptr) {
        return false;
    }
    ShowItemInfo(*this, *item, "Drop", "Cancel");
    return true;
}

void CInventoryScene::OnItemInfoClick(const std::string& button) {
    CAudio::Instance()->ButtonClick();
    if (button == "Drop") {
        Drop(m_slot);
    }
}

void CInventoryScene::Drop(int slot) {
    if (slot < 0 || slot >= CItems::kSlots) {
        return;
    }
    CItems& bag = CGStorageData::Instance().items;
    bag[slot] = 0;
    m_bag->Update(bag.ToItems());
}
