// Named small pictures (icons) drawn into a square: coins, hearts, stars, arrows, lock, the
// skills' signs and so on. Recipes name them with shape=...
#pragma once

#include <string>
#include <vector>

#include "tools/art/Canvas.h"

namespace art {

// Draws the glyph centred on (cx, cy) within a square of side `size` pixels; main and second
// are its two colours. False for an unknown shape name.
bool DrawGlyph(Canvas& canvas, const std::string& shape, float cx, float cy, float size, Rgba main,
               Rgba second);
bool IsGlyph(const std::string& shape);

// Shapes that several painters share.
Shape Star(float cx, float cy, float outer, float inner, float turn = 0);
Shape Triangle(float x0, float y0, float x1, float y1, float x2, float y2);

}  // namespace art
