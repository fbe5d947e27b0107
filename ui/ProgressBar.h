// A bar picture with a fill picture cut from the left in proportion to a value out of a maximum.
// Frames: name + "1.png" (the bar) and name + "2.png" (the fill).
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/sprite/Sprite.h"

class CProgressBar : public engine::Sprite {
public:
    // An autoreleased bar showing 0. A maximum of 0 or less never shows a fill.
    static CProgressBar* CreateInstance(const std::string& name, int maximum);

    // Shows value out of the maximum (the fill held within the bar); nothing when it is the
    // value shown.
    void SetVal(int value);
    int GetVal() const { return m_value; }
    // The fill, or null when its frame is missing.
    engine::Sprite* GetFill() const { return m_fill; }

private:
    CProgressBar(const std::string& name, int maximum);

    int m_maximum;
    int m_value = -1;
    engine::Sprite* m_fill = nullptr;  // a child of the bar
    engine::Rect m_fillRect;           // the whole fill frame
};
