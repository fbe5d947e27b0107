/*
 * Ties a button's picture and its clickability to one state number, and keeps a group in which the
 * current item is the one that cannot be clicked.
 */
#include "ui/SwitchMenuItem.h"

#include "engine/sprite/Sprite.h"
#include "ui/FrameMgr.h"

CSwitchMenuItem* CSwitchMenuItem::itemFromFrameName(const std::string& name, engine::Ref* target,
                                                    engine::SEL_MenuHandler selector) {
    auto* item = new CSwitchMenuItem(name, target, selector);
    item->autorelease();
    return item;
}

CSwitchMenuItem::CSwitchMenuItem(const std::string& name, engine::Ref* target,
                                 engine::SEL_MenuHandler selector)
    : CMenuItemFrame(name + "1", target, selector, 1), m_name(name) {}

void CSwitchMenuItem::Switch(int i) {
    if (i == m_index) {
        return;
    }
    // Stored before the frame is looked up, so a missing frame still changes the state and the
    // enabling.
    m_index = i;
    engine::SpriteFrame* frame = CFrameMgr::Instance()->GetFrame(m_name + std::to_string(i + 1));
    if (frame != nullptr && GetSprite() != nullptr) {
        GetSprite()->setDisplayFrame(frame);
    }
    setEnabled(i == 0);
}

void CGroupSwitchMeniItems::AddItem(CSwitchMenuItem* item) {
    if (item == nullptr) {
        return;
    }
    // The bare pointer is used again by SetCurSel, so the item must live as long as the group may
    // switch it.
    m_items.push_back(item);
    if (m_current == -1) {
        item->Switch(1);
        m_current = 0;
    }
}

void CGroupSwitchMeniItems::SetCurSel(int i) {
    if (i < 0 || i >= static_cast<int>(m_items.size()) || i == m_current) {
        return;
    }
    if (m_current >= 0) {
        m_items[m_current]->Switch(0);
    }
    m_items[i]->Switch(1);
    m_current = i;
}
