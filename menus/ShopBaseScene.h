// What the shop, the inventory and the equipment tab share: the background, the three tabs (the
// current one chosen and disabled) and the way back to the level select. Each tab is a scene of
// its own; pressing another tab replaces this one. The tabs take the touches no button takes.
#pragma once

#include "ui/BaseScene.h"
#include "ui/SwitchMenuItem.h"

class CBag;
class CItemInfoNodeCallBack;
struct Item;

class CShopBaseScene : public CBaseScene {
public:
    enum TYPE { TYPE_SHOP = 0, TYPE_INVENTORY = 1, TYPE_EQUIP = 2 };

    // The exit button and the back key: the level select.
    void OnClose() override;
    // The tabs, each with the click sound; the current tab asks for nothing.
    virtual void OnShop(engine::Ref* sender);
    virtual void OnInventory(engine::Ref* sender);
    virtual void OnEquip(engine::Ref* sender);

    const CGroupSwitchMeniItems& GetTabs() const { return m_tabs; }

protected:
    CShopBaseScene(CSceneCallBack* callback, TYPE type);

    // The centre of the screen, where the tabs' popups open.
    static engine::Point ScreenCentre();
    // The tabs' item grid on the "shopbackground.png" frame, added at its place with the z-order.
    CBag* AddBag(int zOrder);
    // The item's popup with its two buttons, opened at the screen centre over the menu.
    void ShowItemInfo(CItemInfoNodeCallBack& callback, const Item& item, const char* button1,
                      const char* button2);
    // Whether an item's popup is open.
    bool IsItemInfoShown() const;
    // The point of a touch that begins on the screen; false for one off the screen.
    static bool BeginTouch(const engine::Touch* touch, engine::Point& point);

private:
    void ShowTab(TYPE type, int code);

    CGroupSwitchMeniItems m_tabs;
};
