#include "engine/touch/Touch.h"

#include "engine/director/Director.h"

namespace engine {

Touch* Touch::create() {
    return autoreleased(new Touch());
}

void Touch::setTouchInfo(int viewId, float x, float y) {
    viewId_ = viewId;
    previous_ = location_;
    location_ = {x, y};
}

Point Touch::getLocation() const {
    return Director::sharedDirector()->convertToGL(location_);
}

}  // namespace engine
