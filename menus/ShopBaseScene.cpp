/*
 * Builds the background and the tab column of a tab screen and turns tab presses and the exit into
 * scene changes. A derived constructor passes its own TYPE, which marks the current tab; a press
 * goes through ShowTab, which compares it with that mark before asking for another scene. Popups
 * are plain children found again by their class, so no pointer to them has to be kept up to date.
 */
#include "menus/ShopBaseScene.h"

#include "foundation/Audio.h"
#include "foundation/TouchRecord.h"
#include "ui/Bag.h"
#include "ui/DesignPoint.h"
#include "ui/ItemInfoNode.h"
#include "ui/SceneCode.h"

namespace {

// The tabs stand in a column on the left, in design units.
constexpr int kTabX = 51;
// Indexed by TYPE, so the order follows the enum: the shop on top at 251, the equipment lowest at
// 177.
constexpr int kTabY[] = {251, 214, 177};

}  // namespace

CShopBaseScene::CShopBaseScene(CSceneCallBack* callback, TYPE type)
    : CBaseScene(callback, true, true) {
    AddSprite("background", ScreenCentre(), nullptr);
    // The tabs are added in the order of TYPE, because SetCurSel and GetCurSel are used with the
    // enum's values as positions in the group.
    m_tabs.AddItem(AddSwitchMenuItem("Shop", this, menu_selector(CShopBaseScene::OnShop),
                                     DesignPoint(kTabX, kTabY[TYPE_SHOP])));
    m_tabs.AddItem(AddSwitchMenuItem("Inventory", this, menu_selector(CShopBaseScene::OnInventory),
                                     DesignPoint(kTabX, kTabY[TYPE_INVENTORY])));
    m_tabs.AddItem(AddSwitchMenuItem("Equip", this, menu_selector(CShopBaseScene::OnEquip),
                                     DesignPoint(kTabX, kTabY[TYPE_EQUIP])));
    m_tabs.SetCurSel(type);
}

engine::Point CShopBaseScene::ScreenCentre() {
    return DesignPoint(240, 160);
}

CBag* CShopBaseScene::AddBag(int zOrder) {
    CBag* bag = CBag::CreateInstance("shopbackground.png");
    addChild(bag, zOrder);
    bag->setPosition(DesignPoint(273, 140));
    return bag;
}

void CShopBaseScene::ShowItemInfo(CItemInfoNodeCallBack& callback, const Item& item,
                                  const char* button1, const char* button2) {
    CItemInfoNode* popup = CItemInfoNode::CreateInstance(callback, item, button1, button2);
    addChild(popup, kMenuZOrder);
    popup->setPosition(ScreenCentre());
}

bool CShopBaseScene::IsItemInfoShown() const {
    // Presence is what counts, not visibility: a popup that is merely hidden still answers true
    // until it is removed from the children.
    for (engine::Node* child : getChildren()) {
        if (dynamic_cast<CItemInfoNode*>(child) != nullptr) {
            return true;
        }
    }
    return false;
}

bool CShopBaseScene::BeginTouch(const engine::Touch* touch, engine::Point& point) {
    // The point is written only on success; after false it holds whatever the caller put there.
    TouchRecord record;
    if (!record.Beg(0, touch)) {
        return false;
    }
    point = record.begin;
    return true;
}

void CShopBaseScene::OnClose() {
    ShowScene(SCENE_LEVELS, 0, true);
}

void CShopBaseScene::OnShop(engine::Ref* /*sender*/) {
    ShowTab(TYPE_SHOP, SCENE_SHOP);
}

void CShopBaseScene::OnInventory(engine::Ref* /*sender*/) {
    ShowTab(TYPE_INVENTORY, SCENE_INVENTORY);
}

void CShopBaseScene::OnEquip(engine::Ref* /*sender*/) {
    ShowTab(TYPE_EQUIP, SCENE_EQUIP);
}

void CShopBaseScene::ShowTab(TYPE type, int code) {
    CAudio::Instance()->ButtonClick();
    // The group's choice is left alone here, as the next scene marks its own tab in its
    // constructor.
    if (m_tabs.GetCurSel() != type) {
        ShowScene(code, 0, true);
    }
}
