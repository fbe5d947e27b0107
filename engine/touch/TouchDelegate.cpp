#include "engine/touch/TouchDelegate.h"

namespace engine {

bool TouchDelegate::touchBegan(Touch*, Event*) {
    return false;
}

void TouchDelegate::touchMoved(Touch*, Event*) {}

void TouchDelegate::touchEnded(Touch*, Event*) {}

void TouchDelegate::touchCancelled(Touch*, Event*) {}

}  // namespace engine
