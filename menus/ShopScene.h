// The shop tab: the items on sale (the saved shop list) in the item grid. Touching an item opens
// its popup, whose first button buys it for its gold and medals, or, when the player cannot pay
// that, opens the in-app store. The list never shrinks: an item can be bought again and again.
#pragma once

#include <cstdint>
#include <string>

#include "menus/ShopBaseScene.h"
#include "ui/ItemInfoNode.h"

class CBag;

class CShopScene : public CShopBaseScene, public CItemInfoNodeCallBack {
public:
    explicit CShopScene(CSceneCallBack* callback);

    // A touch on an item of the grid opens its popup, unless a popup is open already.
    bool TouchBegan(engine::Touch* touch) override;
    // "Buy" buys the selected item, or, when the money no longer covers its price, opens its
    // popup again with "Getmore"; "Getmore" opens the in-app store over the shop.
    void OnItemInfoClick(const std::string& button) override;
    // Puts the item into the bag (slot 0 when empty, else the first empty one) and pays its
    // whole price, then saves; nothing when the money does not cover the price, the bag is
    // full or the id is unknown.
    void Buy(std::uint16_t id);

    CBag* GetBag() const { return m_bag; }
    std::uint16_t GetSelectedItem() const { return m_selected; }

private:
    CBag* m_bag = nullptr;  // a child of the scene
    std::uint16_t m_selected = 0;
};
