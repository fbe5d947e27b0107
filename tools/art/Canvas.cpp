/*
 * Draws anti-aliased shapes into a float picture and turns the result into bytes. Each shape
 * function returns a closure that holds its own copy of the parameters, plus a bounding box;
 * Outline, Rotated, Moved and Minus wrap the closure of another shape, so they can be nested. Fill
 * uses the box to choose which pixels to visit and the distance to find how much of each is
 * covered, then hands them to Blend. Draw also goes through Blend, which makes it the one place
 * where colours are composited and where the canvas edge is enforced.
 */
#include "tools/art/Canvas.h"

#include <algorithm>
#include <cmath>

#include "tools/common/Hex.h"

namespace art {
namespace {

std::uint8_t ToByte(float v) {
    // Clamping first keeps the cast in range, and the added half rounds to nearest: 0.5 gives
    // 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

}  // namespace

bool ParseColour(std::string_view text, Rgba& colour) {
    // The fourth byte starts at 255, so a colour given without alpha comes out opaque. Nine
    // characters, the '#' and eight digits, are what asks for four bytes. On failure the caller's
    // colour is left untouched.
    std::uint8_t parts[4] = {0, 0, 0, 255};
    std::size_t count = text.size() == 9 ? 4 : 3;
    if (text.empty() || text[0] != '#' || !tools::ParseHex(text.substr(1), parts, count)) {
        return false;
    }
    auto unit = [](std::uint8_t v) { return static_cast<float>(v) / 255.0f; };
    colour = {unit(parts[0]), unit(parts[1]), unit(parts[2]), unit(parts[3])};
    return true;
}

Rgba Shade(Rgba c, float amount) {
    float target = amount > 0 ? 1.0f : 0.0f;
    float t = std::fabs(amount);
    return {c.r + (target - c.r) * t, c.g + (target - c.g) * t, c.b + (target - c.b) * t, c.a};
}

Rgba WithAlpha(Rgba c, float alpha) {
    c.a = alpha;
    return c;
}

// Alpha is mixed along with the colour; t = 0 gives a and t = 1 gives b, and t is not clamped.
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Shape Circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return Length(x - cx, y - cy) - r; }, cx - r, cy - r, cx + r,
            cy + r};
}

Shape Ellipse(float cx, float cy, float rx, float ry) {
    // A scaled circle: exact on the axes and close enough elsewhere for one-pixel edges.
    float k = std::min(rx, ry);
    return {[=](float x, float y) { return (Length((x - cx) / rx, (y - cy) / ry) - 1.0f) * k; },
            cx - rx, cy - ry, cx + rx, cy + ry};
}

Shape RoundRect(float x, float y, float w, float h, float r) {
    // A radius over half the shorter side would make the inner half-sizes below negative, so it is
    // cut to a full semicircle.
    r = std::clamp(r, 0.0f, std::min(w, h) / 2);
    float cx = x + w / 2, cy = y + h / 2;
    float hx = w / 2 - r, hy = h / 2 - r;
    return {[=](float px, float py) {
                // Measures from the inner rectangle left after taking r off every side. Beyond it
                // the straight distance to its corner or side counts, within it the nearer side
                // does, and subtracting r puts the edge back. For a 10 x 10 square with r = 2 the
                // centre gives 0 - 3 - 2 = -5 and the middle of a side 2 + 0 - 2 = 0.
                float qx = std::fabs(px - cx) - hx;
                float qy = std::fabs(py - cy) - hy;
                float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
                return outside + std::min(std::max(qx, qy), 0.0f) - r;
            },
            x, y, x + w, y + h};
}

Shape Segment(float x0, float y0, float x1, float y1, float halfWidth) {
    float dx = x1 - x0, dy = y1 - y0;
    // The floor keeps a segment of zero length from dividing by zero; it then draws as a circle of
    // radius halfWidth.
    float len2 = std::max(dx * dx + dy * dy, 1e-6f);
    return {[=](float x, float y) {
                float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f);
                return Length(x - x0 - t * dx, y - y0 - t * dy) - halfWidth;
            },
            std::min(x0, x1) - halfWidth, std::min(y0, y1) - halfWidth,
            std::max(x0, x1) + halfWidth, std::max(y0, y1) + halfWidth};
}

Shape Polygon(std::vector<float> p) {
    Shape s;
    s.left = s.right = p[0];
    s.top = s.bottom = p[1];
    for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
        s.left = std::min(s.left, p[i]);
        s.right = std::max(s.right, p[i]);
        s.top = std::min(s.top, p[i + 1]);
        s.bottom = std::max(s.bottom, p[i + 1]);
    }
    // Counted before the capture below moves p away and leaves it empty.
    std::size_t n = p.size() / 2;
    s.distance = [p = std::move(p), n](float x, float y) {
        float best = 1e30f;
        bool inside = false;
        // Starting j at the last point makes the closing edge part of the walk, so the first point
        // need not be repeated.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            float ax = p[2 * j], ay = p[2 * j + 1], bx = p[2 * i], by = p[2 * i + 1];
            float ex = bx - ax, ey = by - ay;
            float t = std::clamp(
                ((x - ax) * ex + (y - ay) * ey) / std::max(ex * ex + ey * ey, 1e-6f), 0.0f, 1.0f);
            best = std::min(best, Length(x - ax - t * ex, y - ay - t * ey));
            // Even-odd test: each edge crossed by a ray from the point towards larger x flips
            // inside. The first condition also guarantees that ey is not zero, and its strict
            // comparison counts a corner lying exactly on the ray consistently for both edges that
            // meet there.
            if ((ay > y) != (by > y) && x < ax + (y - ay) * ex / ey) {
                inside = !inside;
            }
        }
        return inside ? -best : best;
    };
    return s;
}

Shape Outline(Shape shape, float width) {
    float h = width / 2;
    auto d = shape.distance;
    // The band reaches h to either side of the old edge, hence the larger box. With width 4, a
    // point 3 pixels outside the old edge gives 3 - 2 = 1 and is outside the band.
    return {[d, h](float x, float y) { return std::fabs(d(x, y)) - h; }, shape.left - h,
            shape.top - h, shape.right + h, shape.bottom + h};
}

Shape Rotated(Shape shape, float cx, float cy, float angle) {
    // On screen y points down, so a counter-clockwise turn is a negative mathematical angle.
    float c = std::cos(angle), s = std::sin(angle);
    auto d = shape.distance;
    Shape out;
    // Sampling turns the point back into the unturned shape, while the corners below are turned
    // forwards; the signs of s must stay opposite in the two, or the box would no longer enclose
    // the shape.
    out.distance = [=](float x, float y) {
        float dx = x - cx, dy = y - cy;
        return d(cx + c * dx - s * dy, cy + s * dx + c * dy);
    };
    float xs[4] = {shape.left, shape.right, shape.right, shape.left};
    float ys[4] = {shape.top, shape.top, shape.bottom, shape.bottom};
    out.left = out.top = 1e30f;
    out.right = out.bottom = -1e30f;
    for (int i = 0; i < 4; ++i) {
        float dx = xs[i] - cx, dy = ys[i] - cy;
        float rx = cx + c * dx + s * dy, ry = cy - s * dx + c * dy;
        out.left = std::min(out.left, rx);
        out.right = std::max(out.right, rx);
        out.top = std::min(out.top, ry);
        out.bottom = std::max(out.bottom, ry);
    }
    return out;
}

Shape Moved(Shape shape, float dx, float dy) {
    auto d = shape.distance;
    return {[=](float x, float y) { return d(x - dx, y - dy); }, shape.left + dx, shape.top + dy,
            shape.right + dx, shape.bottom + dy};
}

Shape Minus(Shape a, Shape b) {
    auto da = a.distance, db = b.distance;
    // Taking a part away cannot enlarge a, so its box still serves.
    return {[=](float x, float y) { return std::max(da(x, y), -db(x, y)); }, a.left, a.top, a.right,
            a.bottom};
}

// The explicit zero alpha matters: a default Rgba is opaque black, not transparent.
Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(std::size_t(width) * height, Rgba{0, 0, 0, 0}) {}

void Canvas::Fill(const Shape& shape, Rgba colour) {
    Fill(shape, [colour](float, float) { return colour; });
}

void Canvas::Fill(const Shape& shape, const std::function<Rgba(float, float)>& paint) {
    // The box is widened by a pixel, as an edge pixel can be partly covered from just outside it,
    // and cut to the canvas so that large or off-canvas shapes cost nothing extra.
    int x0 = std::max(0, static_cast<int>(std::floor(shape.left)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(shape.top)) - 1);
    int x1 = std::min(m_width, static_cast<int>(std::ceil(shape.right)) + 1);
    int y1 = std::min(m_height, static_cast<int>(std::ceil(shape.bottom)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
            // A pixel whose centre lies on the edge is half covered; from half a pixel inside it
            // is full, from half a pixel outside it is empty.
            float coverage = std::clamp(0.5f - shape.distance(cx, cy), 0.0f, 1.0f);
            if (coverage > 0) {
                Blend(x, y, paint(cx, cy), coverage);
            }
        }
    }
}

void Canvas::Clear(Rgba colour) {
    std::fill(m_pixels.begin(), m_pixels.end(), colour);
}

void Canvas::Blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    Rgba& d = m_pixels[std::size_t(y) * m_width + x];
    // Source-over with straight alpha: colours are weighted by alpha and divided by the resulting
    // alpha. White at half coverage over a transparent pixel stays white with alpha 0.5; over
    // opaque black it gives grey 0.5 with alpha 1. The zero test below avoids dividing by zero.
    float sa = c.a * coverage;
    float da = d.a * (1 - sa);
    float a = sa + da;
    if (a <= 0) {
        d = {0, 0, 0, 0};
        return;
    }
    d = {(c.r * sa + d.r * da) / a, (c.g * sa + d.g * da) / a, (c.b * sa + d.b * da) / a, a};
}

void Canvas::Draw(const Canvas& src, int x, int y, float opacity) {
    for (int row = 0; row < src.m_height; ++row) {
        for (int col = 0; col < src.m_width; ++col) {
            Rgba c = src.m_pixels[std::size_t(row) * src.m_width + col];
            if (c.a > 0) {
                // Blend drops what falls outside, so x and y may be negative or the source may
                // overhang.
                Blend(x + col, y + row, c, opacity);
            }
        }
    }
}

// Unlike Blend this does not check the range: x and y must lie inside the canvas.
Rgba Canvas::At(int x, int y) const {
    return m_pixels[std::size_t(y) * m_width + x];
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
    std::vector<std::uint8_t> out;
    out.reserve(m_pixels.size() * 4);
    for (const Rgba& p : m_pixels) {
        std::uint8_t a = ToByte(p.a);
        // A pixel whose alpha rounds to 0 gets zero colour bytes too, so invisible leftovers do
        // not reach the output.
        bool clear = a == 0;
        out.push_back(clear ? 0 : ToByte(p.r));
        out.push_back(clear ? 0 : ToByte(p.g));
        out.push_back(clear ? 0 : ToByte(p.b));
        out.push_back(a);
    }
    return out;
}

std::vector<std::uint8_t> Canvas::ToRgb8() const {
    std::vector<std::uint8_t> out;
    out.reserve(m_pixels.size() * 3);
    for (const Rgba& p : m_pixels) {
        out.push_back(ToByte(p.r * p.a));
        out.push_back(ToByte(p.g * p.a));
        out.push_back(ToByte(p.b * p.a));
    }
    return out;
}

}  // namespace art
