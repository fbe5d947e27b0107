/*
 * Passes each engine touch call to the virtual method for the same phase, leaving out the event
 * and returning TouchBegan's answer unchanged.
 */
#include "ui/TouchDelegate.h"

#include "engine/director/Director.h"
#include "engine/touch/TouchDispatcher.h"

bool CTouchDelegate::touchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    return TouchBegan(touch);
}

void CTouchDelegate::touchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    TouchMoved(touch);
}

void CTouchDelegate::touchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    TouchEnded(touch);
}

void CTouchDelegate::touchCancelled(engine::Touch* touch, engine::Event* /*event*/) {
    TouchCancelled(touch);
}

bool CTouchDelegate::TouchBegan(engine::Touch* /*touch*/) {
    return false;
}

// Empty rather than pure, so a subclass that claims touches overrides just the phases it needs.
void CTouchDelegate::TouchMoved(engine::Touch* /*touch*/) {}

void CTouchDelegate::TouchEnded(engine::Touch* /*touch*/) {}

void CTouchDelegate::TouchCancelled(engine::Touch* /*touch*/) {}

// No record is kept here of being registered, so the owner must pair this call with
// RemoveTouchDelegate itself.
void CTouchDelegate::AddTouchDelegate(int priority, bool swallows) {
    engine::Director::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, priority,
                                                                                  swallows);
}

void CTouchDelegate::RemoveTouchDelegate() {
    engine::Director::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
}
