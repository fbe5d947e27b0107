/*
 * Default callbacks that claim no touch, so a subclass has to override touchBegan to hear the
 * later phases; destruction unregisters the delegate.
 */
#include "engine/touch/TouchDelegate.h"

#include "engine/director/Director.h"

namespace engine {

TouchDelegate::~TouchDelegate() {
    Director::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
}

bool TouchDelegate::touchBegan(Touch*, Event*) {
    return false;
}

void TouchDelegate::touchMoved(Touch*, Event*) {}

void TouchDelegate::touchEnded(Touch*, Event*) {}

void TouchDelegate::touchCancelled(Touch*, Event*) {}

}  // namespace engine
