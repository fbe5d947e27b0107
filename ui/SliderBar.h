// A bar with a fill and a draggable mark that sets an integer value from a minimum to a maximum.
// Its owner hands it the touches (it is not a touch delegate). Dragging the mark follows the
// finger; a tap on the bar jumps to the tapped place when the touch ends there. Touch points are
// the screen's, taken as points of the bar's parent, which is expected at the screen origin.
// Frames: "progressbar1.png" (bar), "progressbar2.png" (fill), "progressmark1.png" (mark) and
// "progressmark2.png" (mark while dragged).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/sprite/Sprite.h"
#include "foundation/TouchRecord.h"

namespace engine {
class Touch;
}

class CSliderBar : public engine::Sprite {
public:
    // An autoreleased slider at value 0. A maximum not above the minimum shows no fill and takes
    // no touch.
    static CSliderBar* CreateInstance(int minimum, int maximum);

    // Shows the value (the fill and the mark held within the bar); nothing when it is the value
    // shown.
    void SetVal(int value);
    int GetVal() const { return m_minimum + m_offset; }

    // True when the slider takes the touch: one on the mark starts a drag, one elsewhere on the
    // bar a tap.
    virtual bool TouchBegan(engine::Touch* touch);
    virtual void TouchMoved(engine::Touch* touch);
    virtual void TouchEnded(engine::Touch* touch);
    virtual void TouchCancelled(engine::Touch* touch);
    // Whether a touch is being followed.
    bool IsMyTouchEvent() const { return m_touch.IsInRecord(); }

    engine::Sprite* GetFill() const { return m_fill; }
    engine::Sprite* GetMark() const { return m_mark; }

private:
    enum { kTap = 0, kDrag = 1 };

    CSliderBar(int minimum, int maximum);
    void Show(int value);
    // A point of the parent in the bar's own coordinates (origin at its lower-left corner).
    engine::Point ToBar(const engine::Point& point) const;
    // The value a place along the bar stands for, rounded to the nearest step.
    int StepsAt(float x) const;
    void ShowMark(const char* frame);

    int m_minimum;
    int m_range;  // maximum - minimum
    int m_offset = 0;
    engine::Sprite* m_fill = nullptr;  // children of the bar
    engine::Sprite* m_mark = nullptr;
    engine::Rect m_barRect;
    engine::Rect m_fillRect;
    TouchRecord m_touch;  // its tag is kDrag while the mark is dragged, kTap for a tap
};
