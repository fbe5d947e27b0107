/*
 * Shows an item's state by switching the visibility of its image children. Every change of an
 * image or of the selected or enabled flag ends in updateImagesVisibility, which picks the one to
 * show from the current flags. The image fields are plain pointers; the reference taken by
 * addChild keeps the nodes alive.
 */
#include "engine/menu/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    auto* item = new MenuItemSprite(target, selector);
    item->initWithImages(normal, selected, disabled);
    return autoreleased(item);
}

MenuItemSprite::MenuItemSprite(Ref* target, SEL_MenuHandler selector)
    : MenuItem(target, selector) {}

void MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

void MenuItemSprite::replace(Node*& slot, Node* image) {
    // Setting the same image again must stop here, or removal could release its last reference
    // before it is added back.
    if (slot == image) {
        return;
    }
    if (slot) {
        removeChild(slot, true);
    }
    slot = image;
    if (image) {
        // addChild ignores a node that already has a parent, so the image is detached first,
        // without cleanup to keep its actions.
        image->removeFromParentAndCleanup(false);
        addChild(image);
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replace(m_normal, image);
    // This size is also the area Menu hit-tests. It is read once, so a later resize of the image
    // is not followed.
    setContentSize(m_normal ? m_normal->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replace(m_selected, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replace(m_disabled, image);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = m_normal;
    // A disabled item ignores the selected flag: without a disabled image it falls back to the
    // normal one.
    if (!isEnabled() && m_disabled) {
        shown = m_disabled;
    } else if (isEnabled() && isSelected() && m_selected) {
        shown = m_selected;
    }
    for (Node* image : {m_normal, m_selected, m_disabled}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

}  // namespace engine
