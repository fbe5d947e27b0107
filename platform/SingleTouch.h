// Single-touch input: turns the shell's pointer reports into the engine's touch events. One
// pointer is followed at a time: the first that goes down while none is followed; every other
// pointer is ignored until that one ends or is cancelled. Positions (surface pixels) become
// view points through the view's viewport origin and its two factors, read at every report.
// Events go to the view's touch receiver (the engine's touch dispatcher) with no event object.
#pragma once

#include "engine/touch/TouchSet.h"

class GlView;

namespace engine {
class Touch;
}

class SingleTouch {
public:
    // The input of the process, over GlView::Instance().
    static SingleTouch* Instance();

    explicit SingleTouch(GlView& view) : m_view(view) {}
    ~SingleTouch();
    SingleTouch(const SingleTouch&) = delete;
    SingleTouch& operator=(const SingleTouch&) = delete;

    void Begin(int id, float x, float y);
    // The first `count` entries of each array are read; a null array makes the report empty.
    void Move(int count, const int* ids, const float* xs, const float* ys);
    void End(int id, float x, float y);
    void Cancel(int count, const int* ids, const float* xs, const float* ys);

    bool IsTracking() const { return m_touch != nullptr; }
    // The followed pointer, -1 when none.
    int TrackedId() const { return m_trackedId; }

private:
    // Moves the followed touch to a reported position (surface pixels).
    void setTracked(int id, float x, float y);
    void drop();

    GlView& m_view;
    engine::Touch* m_touch = nullptr;  // retained while followed
    int m_trackedId = -1;
};
