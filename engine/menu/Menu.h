// A layer of menu items that takes targeted touches at the standard menu priority (-128),
// swallowing them, while it is in the running scene. A touch is taken when it begins on an
// item that is visible and enabled (hit-tested in the item's own space, top-most item first)
// and the menu and its ancestors are visible and the menu is enabled. That item is shown
// selected while the touch is on it and activated when the touch ends on it; a touch that
// ends elsewhere activates nothing. The menu and the item
// stay alive until the end of the dispatch even when the item's handler removes them.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "engine/touch/TouchDelegate.h"

namespace engine {

class Menu : public Layer, public TouchDelegate {
public:
    // Null items are skipped.
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithItems(std::initializer_list<MenuItem*> items);

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    void onEnter() override;
    void onExit() override;

    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;

protected:
    Menu() = default;

private:
    MenuItem* itemForTouch(const Touch* touch) const;
    bool isShownAndEnabled() const;

    RefPtr<MenuItem> m_trackedItem;  // the item the current touch began on
    bool m_enabled = true;
};

}  // namespace engine
