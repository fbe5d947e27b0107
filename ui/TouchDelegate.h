// The engine's targeted touch delegate in the game's own terms: the engine's handlers hand each
// touch on to TouchBegan, TouchMoved, TouchEnded and TouchCancelled, which the game's scenes and
// dialogs override. Registering with the dispatcher stays with the owner, which knows its
// priority and when it stops listening.
#pragma once

#include "engine/touch/TouchDelegate.h"

class CTouchDelegate : public engine::TouchDelegate {
public:
    bool touchBegan(engine::Touch* touch, engine::Event* event) final;
    void touchMoved(engine::Touch* touch, engine::Event* event) final;
    void touchEnded(engine::Touch* touch, engine::Event* event) final;
    void touchCancelled(engine::Touch* touch, engine::Event* event) final;

    // Answers false: the touch is not claimed, so the others are never called for it.
    virtual bool TouchBegan(engine::Touch* touch);
    virtual void TouchMoved(engine::Touch* touch);
    virtual void TouchEnded(engine::Touch* touch);
    virtual void TouchCancelled(engine::Touch* touch);

    // Adds this delegate to the director's touch dispatcher, or removes it.
    void AddTouchDelegate(int priority, bool swallows);
    void RemoveTouchDelegate();
};
