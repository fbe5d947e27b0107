// A menu item shown by up to three nodes: normal, selected and disabled (usually sprites).
// Only one is visible at a time: the disabled image while disabled (the normal one when there
// is none), the selected image while a touch is on the item (the normal one when there is
// none), else the normal image. The images are children of the item; its content size is the
// normal image's.
#pragma once

#include "engine/menu/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  SEL_MenuHandler selector);

    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selected; }
    Node* getDisabledImage() const { return m_disabled; }
    // Replacing an image removes the old one from the item.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite(Ref* target, SEL_MenuHandler selector);
    // For items that build their images first: sets the three images (each may be null).
    void initWithImages(Node* normal, Node* selected, Node* disabled);

private:
    void replace(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* m_normal = nullptr;
    Node* m_selected = nullptr;
    Node* m_disabled = nullptr;
};

}  // namespace engine
