#include "engine/touch/TouchSet.h"

#include <algorithm>

#include "engine/touch/Touch.h"

namespace engine {

TouchSet::TouchSet(const TouchSet& other) {
    for (Touch* t : other.touches_) {
        add(t);
    }
}

TouchSet& TouchSet::operator=(const TouchSet& other) {
    if (this != &other) {
        TouchSet copy(other);
        clear();
        touches_.swap(copy.touches_);
    }
    return *this;
}

TouchSet::~TouchSet() {
    clear();
}

void TouchSet::add(Touch* touch) {
    if (touch && !contains(touch)) {
        touch->retain();
        touches_.push_back(touch);
    }
}

void TouchSet::remove(Touch* touch) {
    auto it = std::find(touches_.begin(), touches_.end(), touch);
    if (it != touches_.end()) {
        touches_.erase(it);
        touch->release();
    }
}

bool TouchSet::contains(const Touch* touch) const {
    return std::find(touches_.begin(), touches_.end(), touch) != touches_.end();
}

void TouchSet::clear() {
    std::vector<Touch*> old;
    old.swap(touches_);
    for (Touch* t : old) {
        t->release();
    }
}

}  // namespace engine
