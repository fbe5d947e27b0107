#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// Untextured shapes in the current node's space, in the current GL colour, through the
// vertex array alone: the caller switches texturing and the colour and texture-coordinate
// arrays off around them (and back on afterwards), as the engine's default state has them on.

// Sets the current GL colour for the shapes: the colour premultiplied by its alpha (rounded,
// as picture pixels are), so that under the engine's default blending an alpha below 255 is
// translucent, like a texture pixel of that colour and alpha.
void setDrawColor(const Color4B& color);
void drawLine(const Point& origin, const Point& destination);
// Outlined (closed or open) or filled; a filled polygon must be convex.
void drawPoly(const Point* vertices, unsigned count, bool closePolygon, bool fill = false);
// An outline of `segments` straight pieces from the angle `angle` (radians) round, with an
// optional line back to the centre.
void drawCircle(const Point& center, float radius, float angle, unsigned segments,
                bool drawLineToCenter);

}  // namespace engine
