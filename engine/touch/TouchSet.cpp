/*
 * A vector of touches in which each stored pointer holds one retain, given back by one release
 * when it leaves. Lookups are linear scans.
 */
#include "engine/touch/TouchSet.h"

#include <algorithm>

#include "engine/touch/Touch.h"

namespace engine {

TouchSet::TouchSet(const TouchSet& other) {
    for (Touch* t : other.m_touches) {
        add(t);
    }
}

TouchSet& TouchSet::operator=(const TouchSet& other) {
    if (this != &other) {
        // The copy retains the new touches before clear releases the old ones, so a touch in both
        // sets survives.
        TouchSet copy(other);
        clear();
        m_touches.swap(copy.m_touches);
    }
    return *this;
}

TouchSet::~TouchSet() {
    clear();
}

void TouchSet::add(Touch* touch) {
    if (touch && !contains(touch)) {
        touch->retain();
        m_touches.push_back(touch);
    }
}

void TouchSet::remove(Touch* touch) {
    auto it = std::find(m_touches.begin(), m_touches.end(), touch);
    if (it != m_touches.end()) {
        m_touches.erase(it);
        touch->release();
    }
}

bool TouchSet::contains(const Touch* touch) const {
    return std::find(m_touches.begin(), m_touches.end(), touch) != m_touches.end();
}

void TouchSet::clear() {
    std::vector<Touch*> old;
    // The set is already empty while its touches are released.
    old.swap(m_touches);
    for (Touch* t : old) {
        t->release();
    }
}

}  // namespace engine
