#include "engine/menu/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    return autoreleased(new MenuItem(target, selector));
}

MenuItem::MenuItem(Ref* target, SEL_MenuHandler selector) : target_(target), selector_(selector) {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (enabled_ && target_ && selector_) {
        (target_->*selector_)(this);
    }
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

Rect MenuItem::rect() const {
    const Size& s = getContentSize();
    const Point& a = getAnchorPoint();
    return {getPosition().x - s.width * a.x, getPosition().y - s.height * a.y, s.width, s.height};
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    target_ = target;
    selector_ = selector;
}

}  // namespace engine
