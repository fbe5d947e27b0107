/*
 * Holds the enabled and selected flags and the callback that Menu drives: selected and unselected
 * follow the touch, and activate calls the target.
 */
#include "engine/menu/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    return autoreleased(new MenuItem(target, selector));
}

MenuItem::MenuItem(Ref* target, SEL_MenuHandler selector) : m_target(target), m_selector(selector) {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    // An item without a target or selector can be selected but activates silently.
    if (m_enabled && m_target && m_selector) {
        (m_target->*m_selector)(this);
    }
}

void MenuItem::selected() {
    m_selected = true;
}

void MenuItem::unselected() {
    m_selected = false;
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
}

// A 100 by 40 item at (200, 100) with the centre anchor gives origin (150, 80). Scale and rotation
// are not counted.
Rect MenuItem::rect() const {
    const Size& s = getContentSize();
    const Point& a = getAnchorPoint();
    return {getPosition().x - s.width * a.x, getPosition().y - s.height * a.y, s.width, s.height};
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    m_target = target;
    m_selector = selector;
}

}  // namespace engine
