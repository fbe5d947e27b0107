// A tutorial tips panel: a sprite stretched sideways to a requested width from three pictures
// (a left cap, middle pieces, a right cap), on which icons, text lines and one arrow pointing
// at a part of the battle screen are placed. The node itself is the central middle piece, so
// placing the panel places its centre.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/sprite/Sprite.h"

class CLabel;

class CTileBoard : public engine::Sprite {
public:
    // The side an arrow stands on and points to.
    enum DIRECTION { DIR_UP = 0, DIR_LEFT = 1, DIR_RIGHT = 2, DIR_DOWN = 3 };

    // An autoreleased plain panel of the width in pixels.
    static CTileBoard* CreateInstance(int width);

    // The panel as built, in pixels.
    int GetW() const { return m_width; }
    int GetH() const { return m_height; }

    // A sprite of the frame (its full name, an empty sprite when there is none) at a point
    // measured in pixels from the panel's left edge and bottom.
    engine::Sprite* AddSprite(const char* frame, const engine::Point& point);
    // A text line of glyphs 0.6 x designSize by designSize (design units), its left middle at
    // the point. A text that would run into the right cap is broken at spaces and goes on in
    // further lines below, left-aligned.
    CLabel* AddLabel(const char* text, int designSize, const engine::Point& point);
    // "arrow.png" outside the panel on that side, offset pixels along it, pointing outwards.
    void AddArrow(DIRECTION side, int offset);

protected:
    // Builds the panel for a requested width in pixels.
    explicit CTileBoard(int width);

    // The panel's frame point (from its left edge and bottom) in the node's own coordinates.
    engine::Point ToNode(const engine::Point& point) const;

private:
    int m_width = 0;
    int m_height = 0;
    float m_middleWidth = 0.0f;
};
