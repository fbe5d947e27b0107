/*
 * Draws a ring with a sell and an upgrade button and passes their taps on to a callback. The
 * buttons sit in a menu that is a child of the ring, so they move with it.
 */
#include "battle/Property.h"

#include "engine/menu/Menu.h"
#include "ui/DesignPoint.h"
#include "ui/MenuItemFrame.h"

namespace {

constexpr engine::Color4B kRingColour{0, 64, 192, 128};
// The buttons stand this many design units left and right of the ring's centre.
constexpr int kButtonOffset = 40;

}  // namespace

CProperty* CProperty::CreateInstance(CPropertyCallBack* callback, int radius) {
    return engine::autoreleased(new CProperty(callback, radius));
}

CProperty::CProperty(CPropertyCallBack* callback, int radius)
    : CCircle(radius, kRingColour, true), m_callback(callback) {
    engine::Menu* menu = engine::Menu::create();
    // Puts the menu's origin on the ring's own, so the button offsets below count from there: sell
    // at -40 design units, upgrade at +40.
    menu->setPosition(0, 0);
    addChild(menu);
    CMenuItemFrame* sell =
        CMenuItemFrame::itemFromNormalFrame("sellicon", this, menu_selector(CProperty::OnSell), 3);
    sell->setPosition(DesignLength(-kButtonOffset), 0);
    menu->addChild(sell);
    CMenuItemFrame* upgrade = CMenuItemFrame::itemFromNormalFrame(
        "upgradeicon", this, menu_selector(CProperty::OnUpgrade), 3);
    upgrade->setPosition(DesignLength(kButtonOffset), 0);
    menu->addChild(upgrade);
}

void CProperty::OnUpgrade(engine::Ref* /*sender*/) {
    // The ring may be made without a callback; its buttons then do nothing.
    if (m_callback != nullptr) {
        m_callback->OnUpgrade();
    }
}

void CProperty::OnSell(engine::Ref* /*sender*/) {
    if (m_callback != nullptr) {
        m_callback->OnSell();
    }
}
