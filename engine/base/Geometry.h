// Value types in points: origin at the lower left, y upwards.
#pragma once

#include <cmath>

namespace engine {

// Equality compares the floats exactly, so two points reached by different arithmetic can differ
// in the last bit and count as unequal.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}

    constexpr Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float f) const { return {x * f, y * f}; }
    constexpr Point& operator+=(const Point& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr bool operator==(const Point& o) const = default;

    // hypot keeps the squares from overflowing on the way; (3, 4) gives 5.
    float length() const { return std::hypot(x, y); }
    float distance(const Point& o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const = default;
};

// Width and height are expected not to be negative: a negative width puts getMaxX() below
// getMinX(), and then no point is contained.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    // Left and bottom edges are inside, right and top edges outside.
    constexpr bool containsPoint(const Point& p) const {
        // Rect(10, 0, 20, 5) takes x from 10 up to but not including 30, so of two rectangles side
        // by side only one claims a point on the shared edge.
        return p.x >= getMinX() && p.x < getMaxX() && p.y >= getMinY() && p.y < getMaxY();
    }
    // Rectangles that merely touch do not intersect: with x ranges 0 to 10 and 10 to 20, the test
    // 10 < 10 fails.
    constexpr bool intersectsRect(const Rect& o) const {
        return getMinX() < o.getMaxX() && o.getMinX() < getMaxX() && getMinY() < o.getMaxY() &&
               o.getMinY() < getMaxY();
    }
    constexpr bool operator==(const Rect& o) const = default;
};

}  // namespace engine
