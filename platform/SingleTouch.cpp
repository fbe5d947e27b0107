/*
 * Runs a single touch slot through its life: Begin fills it, Move updates it, and End or Cancel
 * empties it, with the receiver looked up afresh for each event. The slot holds its own reference
 * to the touch; drop gives that up and resets the id in one step.
 */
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
    const engine::Rect viewport = m_view.getViewPort();
    // With a viewport origin of 20 and a factor of 2, a reported x of 500 becomes (500 - 20) / 2 =
    // 240.
    m_touch->setTouchInfo(0, (x - viewport.origin.x) / m_view.getScreenScaleFactorX(),
                          (y - viewport.origin.y) / m_view.getScreenScaleFactorY());
    m_touch->setId(id);
}

void SingleTouch::drop() {
    if (m_touch) {
        m_touch->release();
        m_touch = nullptr;
    }
    m_trackedId = -1;
}

void SingleTouch::Begin(int id, float x, float y) {
    if (m_touch) {
        return;
    }
    m_touch = engine::Touch::create();
    m_touch->retain();  // the slot's own reference
    setTracked(id, x, y);
    m_trackedId = id;
    engine::TouchSet set;
    set.add(m_touch);
    if (engine::TouchesReceiver* receiver = m_view.getTouchesReceiver()) {
        receiver->touchesBegan(set, nullptr);
    }
}

// An empty report skips the loop and still reaches the receiver, with an empty set.
void SingleTouch::Move(int count, const int* ids, const float* xs, const float* ys) {
    if (!ids || !xs || !ys) {
        count = 0;
    }
    engine::TouchSet set;
    for (int i = 0; i < count; ++i) {
        if (!m_touch || ids[i] != m_trackedId) {
            return;
        }
        setTracked(ids[i], xs[i], ys[i]);
        set.add(m_touch);
    }
    if (engine::TouchesReceiver* receiver = m_view.getTouchesReceiver()) {
        receiver->touchesMoved(set, nullptr);
    }
}

void SingleTouch::End(int id, float x, float y) {
    if (!m_touch || id != m_trackedId) {
        return;
    }
    setTracked(id, x, y);
    engine::TouchSet set;
    set.add(m_touch);
    // The set is filled first because this clears m_touch. The slot is free before the receiver
    // runs, so a handler already sees IsTracking() as false and a new Begin is accepted.
    drop();
    if (engine::TouchesReceiver* receiver = m_view.getTouchesReceiver()) {
        receiver->touchesEnded(set, nullptr);
    }
}

void SingleTouch::Cancel(int count, const int* ids, const float* xs, const float* ys) {
    if (!ids || !xs || !ys) {
        count = 0;
    }
    engine::TouchSet set;
    for (int i = 0; i < count; ++i) {
        // After a match the slot is empty, so a repeated id later in the report is passed over.
        if (m_touch && ids[i] == m_trackedId) {
            setTracked(ids[i], xs[i], ys[i]);
            set.add(m_touch);
            drop();
        }
    }
    if (engine::TouchesReceiver* receiver = m_view.getTouchesReceiver()) {
        receiver->touchesCancelled(set, nullptr);
    }
}
