// The GL view of the game: it maps the design size the game draws in (view points) onto the
// surface (pixels). Created with the stretch flag it uses separate horizontal and vertical
// factors, so the design size covers the whole surface; without it one factor fits the design
// size inside the surface, centred. Viewport and scissor rectangles given in view points, and
// touches coming back (SingleTouch), go through the two factors. All arithmetic is in floats.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/director/View.h"

class GlView : public engine::View {
public:
    // The one view of the process, built on first use and never destroyed.
    static GlView* Instance();

    GlView() = default;

    // The surface size in pixels.
    void setFrameSize(int width, int height);
    const engine::Size& getFrameSize() const { return m_frame; }
    // Fixes the design size, the factors and the viewport. Nothing happens when the design
    // width or height is 0, or while the surface has no area (the view stays uncreated).
    void CreateView(int designWidth, int designHeight, bool stretch);
    bool isCreated() const { return m_created; }

    // Surface pixels per view point; 1 before the view is created.
    float getScreenScaleFactorX() const { return m_factorX; }
    float getScreenScaleFactorY() const { return m_factorY; }
    // Where the design size lands on the surface, in pixels; all zero before creation.
    engine::Rect getViewPort() const;

    // The design size once created, the frame size before.
    engine::Size getSize() const override;
    // Set the GL viewport and scissor box from a rectangle in view points: scaled by the
    // factors and shifted by the viewport origin once created, truncated but unscaled before.
    void setViewPortInPoints(float x, float y, float width, float height) override;
    void setScissorInPoints(float x, float y, float width, float height) override;

private:
    struct PixelRect {
        int x, y, width, height;
    };
    PixelRect toPixels(float x, float y, float width, float height) const;

    engine::Size m_frame;
    engine::Size m_design;
    engine::Rect m_viewport;
    bool m_created = false;
    float m_factorX = 1;
    float m_factorY = 1;
};
