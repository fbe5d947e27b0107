// Text in the engine's built-in 5 x 7 dot font, its dots drawn as blocks of a chosen size with
// an optional outline, so that the same letters serve the game's font pictures, the words on
// buttons and the labels of the contact sheet.
#pragma once

#include <string_view>

#include "engine/label/BuiltinFont.h"
#include "tools/art/Canvas.h"

namespace art {

struct TextStyle {
    float dotWidth = 2;   // pixels a font dot is wide
    float dotHeight = 2;  // and high
    Rgba colour{1, 1, 1, 1};
    Rgba outline{0, 0, 0, 1};
    float outlineWidth = 0;  // pixels around every dot; 0 draws none
};

// Width and height of a line of text; characters are one dot apart.
float TextWidth(std::string_view text, const TextStyle& style);
float TextHeight(const TextStyle& style);

// Draws one line with its top-left corner at (x, y); characters without a glyph are blank.
void DrawText(Canvas& canvas, std::string_view text, float x, float y, const TextStyle& style);
// Draws one line centred on (cx, cy).
void DrawTextCentred(Canvas& canvas, std::string_view text, float cx, float cy,
                     const TextStyle& style);
// The largest dot size (at most maxDot, square dots) with which the text fits the width.
float FitDot(std::string_view text, float width, float maxDot);

}  // namespace art
