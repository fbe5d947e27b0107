/*
 * Turns touches into selection and activation of child items. Entering the scene registers the
 * menu with the touch dispatcher and leaving it unregisters. touchBegan hit-tests the children and
 * stores the hit in m_trackedItem; the later callbacks act on that item alone, until an end, a
 * cancel or an exit empties the field.
 */
#include "engine/menu/Menu.h"

#include <utility>

#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

namespace engine {

Menu* Menu::create() {
    return autoreleased(new Menu());
}

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithItems({item});
}

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
    Menu* menu = create();
    for (MenuItem* item : items) {
        if (item) {
            menu->addChild(item);
        }
    }
    return menu;
}

void Menu::onEnter() {
    Layer::onEnter();
    Director::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(
        this, TouchDispatcher::kMenuHandlerPriority, true);
}

void Menu::onExit() {
    Director::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    // An exit in mid-touch drops the tracked item, or it would stay drawn as selected and
    // touchBegan would refuse later touches.
    if (m_trackedItem) {
        m_trackedItem->unselected();
    }
    m_trackedItem = RefPtr<MenuItem>();
    Layer::onExit();
}

bool Menu::isShownAndEnabled() const {
    if (!m_enabled) {
        return false;
    }
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Point location = touch->getLocation();
    const auto& children = getChildren();
    // Node keeps children in ascending z-order, with equals in order of insertion, and draws them
    // that way, so the reverse walk meets the top-most item first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        const Point local = item->convertToNodeSpace(location);
        const Size& size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch, Event*) {
    // One touch is tracked at a time; a second one is refused even over another item.
    if (m_trackedItem || !isShownAndEnabled()) {
        return false;
    }
    MenuItem* item = itemForTouch(touch);
    if (!item) {
        return false;
    }
    m_trackedItem = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch, Event*) {
    if (!m_trackedItem) {
        return;
    }
    const bool on = itemForTouch(touch) == m_trackedItem.get();
    // Moves that do not cross the item's edge change nothing, so selected and unselected run only
    // on a change.
    if (on != m_trackedItem->isSelected()) {
        if (on) {
            m_trackedItem->selected();
        } else {
            m_trackedItem->unselected();
        }
    }
}

void Menu::touchEnded(Touch* touch, Event*) {
    if (!m_trackedItem) {
        return;
    }
    RefPtr<Menu> keepMenu(this);
    // The field is emptied before the handler runs, so a handler that removes this menu makes
    // onExit find nothing to unselect.
    RefPtr<MenuItem> item = std::move(m_trackedItem);
    item->unselected();
    if (itemForTouch(touch) == item.get()) {
        item->activate();
    }
}

void Menu::touchCancelled(Touch*, Event*) {
    if (m_trackedItem) {
        RefPtr<MenuItem> item = std::move(m_trackedItem);
        item->unselected();
    }
}

}  // namespace engine
