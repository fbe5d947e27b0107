#include "menus/ShopScene.h"

#include "content/ItemData.h"
#include "foundation/Audio.h"
#include "platform/ShellCommand.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "ui/Bag.h"
#include "ui/SceneCode.h"

namespace {

// Whether the saved money covers the item's whole price, gold and medals alike.
bool CanPay(const Item& item) {
    return !(CGStorageData::Instance().money < CMoney(item.buy_gold, item.buy_jewel));
}

}  // namespace

CShopScene::CShopScene(CSceneCallBack* callback) : CShopBaseScene(callback, TYPE_SHOP) {
    m_bag = AddBag(0);
    m_bag->Update(CGStorageData::Instance().shopItems.ToItems());
}

bool CShopScene::TouchBegan(engine::Touch* touch) {
    // The popup does not cover the grid; one popup at a time keeps the answer on its own item.
    engine::Point point;
    if (IsItemInfoShown() || !BeginTouch(touch, point)) {
        return false;
    }
    const std::uint16_t id = m_bag->GetItemByPos(point);
    const Item* item = id != 0 ? CItemData::Instance().GetItem(id) : nullptr;
    if (item == nullptr) {
        return false;
    }
    m_selected = id;
    ShowItemInfo(*this, *item, CanPay(*item) ? "Buy" : "Getmore", "Cancel");
    return true;
}

void CShopScene::OnItemInfoClick(const std::string& button) {
    CAudio::Instance()->ButtonClick();
    if (button == "Buy") {
        const Item* item = CItemData::Instance().GetItem(m_selected);
        if (item != nullptr && !CanPay(*item)) {
            // The money fell below the price while the popup was open: it offers more instead.
            ShowItemInfo(*this, *item, "Getmore", "Cancel");
            return;
        }
        Buy(m_selected);
    } else if (button == "Getmore") {
        ShellCommand::SendEvent({"shop", "more", "0"});
        PushScene(SCENE_INAPP, SCENE_SHOP);
    }
}

void CShopScene::Buy(std::uint16_t id) {
    const Item* item = CItemData::Instance().GetItem(id);
    CGStorageData& saved = CGStorageData::Instance();
    if (item == nullptr || !CanPay(*item) || !saved.items.AddItem(id, 0)) {
        return;
    }
    saved.money.AddGold(-item->buy_gold);
    saved.money.AddJewel(-item->buy_jewel);
    CGData::Instance().ToggleMoneyBag();
    saved.SetDirty(true);
}
