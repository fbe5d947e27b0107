// A touchable item of a menu: it calls a member of its target with itself as the sender when
// a touch that began on it ends on it. Its anchor is its centre. The target is not retained:
// it is the menu's owner, which outlives its items.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

using SEL_MenuHandler = void (Ref::*)(Ref* sender);
#define menu_selector(_SELECTOR) static_cast<engine::SEL_MenuHandler>(&_SELECTOR)

class MenuItem : public Node {
public:
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);

    // Calls the target's member when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }
    // The item's rectangle in its parent's space, from its position, anchor and content size.
    Rect rect() const;
    void setTarget(Ref* target, SEL_MenuHandler selector);

protected:
    MenuItem(Ref* target, SEL_MenuHandler selector);

private:
    Ref* m_target;
    SEL_MenuHandler m_selector;
    bool m_enabled = true;
    bool m_selected = false;
};

}  // namespace engine
