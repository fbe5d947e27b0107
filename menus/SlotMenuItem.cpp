/*
 * Shows a slot's content through one picture child that serves both the item and the lock, so
 * whichever was set last replaces the other. The item id is 0 while the slot is empty or locked.
 * Enable(true) does not take the lock away; SetItem does, by showing an item or hiding the
 * picture.
 */
#include "menus/SlotMenuItem.h"

#include "content/ItemData.h"
#include "engine/sprite/Sprite.h"
#include "ui/FrameMgr.h"

CSlotMenuItem* CSlotMenuItem::CreateInstance(std::uint16_t id, engine::Ref* target,
                                             engine::SEL_MenuHandler selector) {
    auto* slot = engine::autoreleased(new CSlotMenuItem(target, selector));
    slot->SetItem(id);
    return slot;
}

CSlotMenuItem::CSlotMenuItem(engine::Ref* target, engine::SEL_MenuHandler selector)
    : CMenuItemFrame("square1", target, selector, 3) {}

void CSlotMenuItem::SetItem(std::uint16_t id) {
    const Item* item = id != 0 ? CItemData::Instance().GetItem(id) : nullptr;
    if (item == nullptr) {
        if (m_picture != nullptr) {
            m_picture->setVisible(false);
        }
        // An unknown id is stored as 0 as well, so GetItem never returns an id that the table did
        // not have when it was set.
        m_id = 0;
        return;
    }
    ShowPicture(item->filename.c_str());
    m_id = id;
}

void CSlotMenuItem::Enable(bool flag) {
    if (flag) {
        return;
    }
    ShowPicture("square3");
    m_id = 0;
}

void CSlotMenuItem::ShowPicture(const char* frameName) {
    engine::SpriteFrame* frame = CFrameMgr::Instance()->GetFrame(frameName);
    // If no sprite can be made, m_picture stays null and the next call tries again.
    if (m_picture == nullptr) {
        m_picture = engine::Sprite::createWithSpriteFrame(frame);
        if (m_picture == nullptr) {
            return;
        }
        addChild(m_picture);
        m_picture->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        return;
    }
    // A missing frame leaves the slot looking empty rather than showing the old picture.
    m_picture->setVisible(frame != nullptr);
    if (frame != nullptr) {
        m_picture->setDisplayFrame(frame);
    }
}
