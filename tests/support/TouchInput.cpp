/*
 * Plays touches into the director's dispatcher without a window. TouchAt makes a touch, MoveTo
 * places it, and each phase method sends it through Dispatch in a set of its own; Tap and Drag
 * chain these steps.
 */
#include "support/TouchInput.h"

#include "engine/director/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/touch/TouchSet.h"

namespace testsupport {

namespace {

constexpr float kViewHeight = 640;

// The phase is a pointer to a dispatcher member, so the four phases share this one path; the event
// passed along is null.
void Dispatch(engine::Touch* touch,
              void (engine::TouchDispatcher::*phase)(const engine::TouchSet&, engine::Event*)) {
    engine::TouchSet set;
    set.add(touch);
    (engine::Director::sharedDirector()->getTouchDispatcher()->*phase)(set, nullptr);
}

}  // namespace

engine::Touch* TouchInput::TouchAt(float x, float y) {
    engine::Touch* touch = engine::Touch::create();
    MoveTo(touch, x, y);
    return touch;
}

void TouchInput::MoveTo(engine::Touch* touch, float x, float y) {
    // Flips y to the view's downward axis: y = 100 becomes 640 - 100 = 540.
    touch->setTouchInfo(0, x, kViewHeight - y);
}

void TouchInput::Began(engine::Touch* touch) {
    Dispatch(touch, &engine::TouchDispatcher::touchesBegan);
}

void TouchInput::Moved(engine::Touch* touch) {
    Dispatch(touch, &engine::TouchDispatcher::touchesMoved);
}

void TouchInput::Ended(engine::Touch* touch) {
    Dispatch(touch, &engine::TouchDispatcher::touchesEnded);
}

void TouchInput::Cancelled(engine::Touch* touch) {
    Dispatch(touch, &engine::TouchDispatcher::touchesCancelled);
}

void TouchInput::Tap(float x, float y) {
    engine::Touch* touch = TouchAt(x, y);
    Began(touch);
    Ended(touch);
}

void TouchInput::Drag(const engine::Point& from, const engine::Point& to) {
    engine::Touch* touch = TouchAt(from);
    Began(touch);
    // The touch must hold its new place before Moved sends it; Ended then reports that same place.
    MoveTo(touch, to);
    Moved(touch);
    Ended(touch);
}

}  // namespace testsupport
