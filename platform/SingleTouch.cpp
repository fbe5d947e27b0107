#include "platform/SingleTouch.h"

#include "engine/touch/Touch.h"
#include "engine/touch/TouchesReceiver.h"
#include "platform/GlView.h"

SingleTouch* SingleTouch::Instance() {
    static SingleTouch input(*GlView::Instance());
    return &input;
}

SingleTouch::~SingleTouch() {
    drop();
}

void SingleTouch::setTracked(int id, float x, float y) {
    const engine::Rect viewport = view_.getViewPort();
    touch_->setTouchInfo(0, (x - viewport.origin.x) / view_.getScreenScaleFactorX(),
                         (y - viewport.origin.y) / view_.getScreenScaleFactorY());
    touch_->setId(id);
}

void SingleTouch::drop() {
    if (touch_) {
        touch_->release();
        touch_ = nullptr;
    }
    trackedId_ = -1;
}

void SingleTouch::Begin(int id, float x, float y) {
    if (touch_) {
        return;
    }
    touch_ = engine::Touch::create();
    touch_->retain();  // the slot's own reference
    setTracked(id, x, y);
    trackedId_ = id;
    engine::TouchSet set;
    set.add(touch_);
    if (engine::TouchesReceiver* receiver = view_.getTouchesReceiver()) {
        receiver->touchesBegan(set, nullptr);
    }
}

void SingleTouch::Move(int count, const int* ids, const float* xs, const float* ys) {
    if (!ids || !xs || !ys) {
        count = 0;
    }
    engine::TouchSet set;
    for (int i = 0; i < count; ++i) {
        if (!touch_ || ids[i] != trackedId_) {
            return;
        }
        setTracked(ids[i], xs[i], ys[i]);
        set.add(touch_);
    }
    if (engine::TouchesReceiver* receiver = view_.getTouchesReceiver()) {
        receiver->touchesMoved(set, nullptr);
    }
}

void SingleTouch::End(int id, float x, float y) {
    if (!touch_ || id != trackedId_) {
        return;
    }
    setTracked(id, x, y);
    engine::TouchSet set;
    set.add(touch_);
    drop();
    if (engine::TouchesReceiver* receiver = view_.getTouchesReceiver()) {
        receiver->touchesEnded(set, nullptr);
    }
}

void SingleTouch::Cancel(int count, const int* ids, const float* xs, const float* ys) {
    if (!ids || !xs || !ys) {
        count = 0;
    }
    engine::TouchSet set;
    for (int i = 0; i < count; ++i) {
        if (touch_ && ids[i] == trackedId_) {
            setTracked(ids[i], xs[i], ys[i]);
            set.add(touch_);
            drop();
        }
    }
    if (engine::TouchesReceiver* receiver = view_.getTouchesReceiver()) {
        receiver->touchesCancelled(set, nullptr);
    }
}
