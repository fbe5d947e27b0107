/*
 * Keeps a finger's current and previous view points and converts the current one to scene
 * coordinates only on request.
 */
#include "engine/touch/Touch.h"

#include "engine/director/Director.h"

namespace engine {

Touch* Touch::create() {
    return autoreleased(new Touch());
}

void Touch::setTouchInfo(int viewId, float x, float y) {
    m_viewId = viewId;
    m_previous = m_location;
    m_location = {x, y};
}

Point Touch::getLocation() const {
    return Director::sharedDirector()->convertToGL(m_location);
}

}  // namespace engine
