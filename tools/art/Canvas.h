// A picture being drawn: straight-alpha RGBA in floats, rows from the top down, with shapes
// given as signed distance functions (negative inside, in pixels) so that every edge is
// anti-aliased over one pixel without supersampling.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace art {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// "#rrggbb" or "#rrggbbaa"; false for anything else.
bool ParseColour(std::string_view text, Rgba& colour);
// The colour mixed towards white (amount > 0) or black (amount < 0), amount in -1..1.
Rgba Shade(Rgba colour, float amount);
Rgba WithAlpha(Rgba colour, float alpha);
Rgba Mix(Rgba a, Rgba b, float t);

// A shape: its signed distance at a point, and a box outside which it is surely empty.
struct Shape {
    std::function<float(float x, float y)> distance;
    float left = 0, top = 0, right = 0, bottom = 0;
};

Shape Circle(float cx, float cy, float r);
Shape Ellipse(float cx, float cy, float rx, float ry);
// A rectangle [x, x + w] x [y, y + h] with corners rounded by r.
Shape RoundRect(float x, float y, float w, float h, float r);
// The points within halfWidth of the segment (a capsule).
Shape Segment(float x0, float y0, float x1, float y1, float halfWidth);
// A closed polygon of at least three points, x and y interleaved.
Shape Polygon(std::vector<float> points);
// The band of the given width around the shape's edge.
Shape Outline(Shape shape, float width);
// The shape turned by angle (radians, counter-clockwise as seen on screen) about (cx, cy).
Shape Rotated(Shape shape, float cx, float cy, float angle);
Shape Moved(Shape shape, float dx, float dy);
// The part of a that is outside b.
Shape Minus(Shape a, Shape b);

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // Paints the shape over what is there; paint gives the colour at a pixel centre.
    void Fill(const Shape& shape, Rgba colour);
    void Fill(const Shape& shape, const std::function<Rgba(float x, float y)>& paint);
    // Sets every pixel (no blending).
    void Clear(Rgba colour);
    // Puts src over this canvas with its top-left corner at (x, y), at the given opacity.
    void Draw(const Canvas& src, int x, int y, float opacity = 1.0f);
    // Blends one colour over the pixel at (x, y); nothing outside the canvas.
    void Blend(int x, int y, Rgba colour, float coverage);

    Rgba At(int x, int y) const;
    // 8-bit straight-alpha RGBA (4 bytes a pixel) or RGB over black (3 bytes a pixel).
    std::vector<std::uint8_t> ToRgba8() const;
    std::vector<std::uint8_t> ToRgb8() const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgba> m_pixels;
};

}  // namespace art
