// A button with numbered states, each showing its own frame (state i: name + (i + 1) + ".png");
// only state 0 can be clicked. And the radio group of such buttons that the shop's tabs are:
// the current one is in state 1, the others in state 0.
#pragma once

#include <string>
#include <vector>

#include "ui/MenuItemFrame.h"

class CSwitchMenuItem : public CMenuItemFrame {
public:
    // An autoreleased item whose first image is the frame name + "1" (or name + "11", see
    // CMenuItemFrame), in state 0.
    static CSwitchMenuItem* itemFromFrameName(const std::string& name, engine::Ref* target,
                                              engine::SEL_MenuHandler selector);

    // Shows state i: its frame on the normal image (kept as it is when that frame is missing),
    // enabled only in state 0. Nothing at all when i is the state shown.
    void Switch(int i);
    int GetIndex() const { return m_index; }

private:
    CSwitchMenuItem(const std::string& name, engine::Ref* target, engine::SEL_MenuHandler selector);

    std::string m_name;
    int m_index = 0;
};

class CGroupSwitchMeniItems {
public:
    virtual ~CGroupSwitchMeniItems() {}

    // Appends the item (the group does not own it); the first one becomes current, in state 1.
    void AddItem(CSwitchMenuItem* item);
    // Makes item i current: the old one goes to state 0, item i to state 1. Ignored for a
    // number outside the items or equal to the current one.
    void SetCurSel(int i);
    // -1 while the group is empty.
    int GetCurSel() const { return m_current; }

private:
    std::vector<CSwitchMenuItem*> m_items;
    int m_current = -1;
};
