/*
 * Draws lines, polygons and circles by handing arrays of points to the current GL backend. Each
 * shape picks a primitive mode and goes through drawVertices(), which draws before it returns, so
 * local arrays are enough.
 */
#include "engine/draw/DrawingPrimitives.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "engine/gl/Gl.h"

namespace engine {
namespace {

void drawVertices(gl::Enum mode, const Point* points, std::size_t count) {
    gl::Backend& gl = gl::current();
    // Point is two packed floats, the layout the vertex array reads.
    static_assert(sizeof(Point) == 2 * sizeof(float));
    // A stride of 0 means tightly packed points.
    gl.vertexPointer(2, gl::kFloat, 0, points);
    gl.drawArrays(mode, 0, static_cast<int>(count));
}

}  // namespace

void setDrawColor(const Color4B& color) {
    // Channel 255 at alpha 128 is sent as (255 * 128 + 127) / 255 = 128.
    gl::current().color4ub(premultiplied(color.r, color.a), premultiplied(color.g, color.a),
                           premultiplied(color.b, color.a), color.a);
}

void drawLine(const Point& origin, const Point& destination) {
    const Point points[] = {origin, destination};
    drawVertices(gl::kLines, points, 2);
}

void drawPoly(const Point* vertices, unsigned count, bool closePolygon, bool fill) {
    if (vertices == nullptr || count == 0) {
        return;
    }
    // Filling takes precedence over closePolygon. A fan spreads from the first vertex, so it suits
    // convex outlines.
    gl::Enum mode = fill ? gl::kTriangleFan : closePolygon ? gl::kLineLoop : gl::kLineStrip;
    drawVertices(mode, vertices, count);
}

void drawCircle(const Point& center, float radius, float angle, unsigned segments,
                bool drawLineToCenter) {
    if (segments == 0) {
        return;
    }
    std::vector<Point> points;
    points.reserve(segments + 2);
    const double step = 2 * std::numbers::pi / segments;
    // The last point repeats the first to close the strip: 4 segments give 5 points. The angle is
    // in radians.
    for (unsigned i = 0; i <= segments; ++i) {
        double a = i * step + angle;
        points.emplace_back(center.x + radius * static_cast<float>(std::cos(a)),
                            center.y + radius * static_cast<float>(std::sin(a)));
    }
    if (drawLineToCenter) {
        points.push_back(center);
    }
    drawVertices(gl::kLineStrip, points.data(), points.size());
}

}  // namespace engine
