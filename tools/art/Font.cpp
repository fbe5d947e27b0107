/*
 * Draws text by turning each character's dots into one shape and filling it on the canvas.
 * DrawText lays the outline pass under the colour pass, both through DrawDots, and DrawTextCentred
 * uses the measuring functions to find the corner it passes on. FitDot inverts the same width
 * formula, so it must change together with TextWidth and the advance in DrawDots.
 */
#include "tools/art/Font.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace art {

using engine::BuiltinFont;

namespace {

// Every dot of the line as a block, grown by `grow` on each side; a glyph's dots are one shape,
// so that neighbouring dots join without seams.
void DrawDots(Canvas& canvas, std::string_view text, float x, float y, const TextStyle& s,
              float grow, Rgba colour) {
    // One empty column follows the glyph's own columns.
    float advance = (BuiltinFont::kColumns + 1) * s.dotWidth;
    float hw = s.dotWidth / 2 + grow, hh = s.dotHeight / 2 + grow;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::vector<std::pair<float, float>> centres;
        for (int row = 0; row < BuiltinFont::kRows; ++row) {
            for (int col = 0; col < BuiltinFont::kColumns; ++col) {
                if (BuiltinFont::dotAt(text[i], col, row)) {
                    centres.emplace_back(
                        x + static_cast<float>(i) * advance + (col + 0.5f) * s.dotWidth,
                        y + (row + 0.5f) * s.dotHeight);
                }
            }
        }
        // A blank still takes its advance, because positions come from the index i.
        if (centres.empty()) {
            continue;
        }
        float left = x + static_cast<float>(i) * advance;
        Shape glyph;
        glyph.left = left - grow;
        glyph.top = y - grow;
        glyph.right = left + BuiltinFont::kColumns * s.dotWidth + grow;
        glyph.bottom = y + BuiltinFont::kRows * s.dotHeight + grow;
        // Signed distance to the nearest block, negative inside. With hw and hh 1, a point 3 right
        // of a centre has qx 2 and qy -1, giving 2; the centre itself gives -1.
        glyph.distance = [centres, hw, hh](float px, float py) {
            float best = 1e30f;
            for (const auto& [cx, cy] : centres) {
                float qx = std::fabs(px - cx) - hw, qy = std::fabs(py - cy) - hh;
                float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                best = std::min(best, outside + std::min(std::max(qx, qy), 0.0f));
            }
            return best;
        };
        canvas.Fill(glyph, colour);
    }
}

}  // namespace

float TextWidth(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return 0;
    }
    // The gap after the last character is not counted: two characters of 5 columns take 2 * 6 - 1
    // = 11 dots.
    return (static_cast<float>(text.size()) * (BuiltinFont::kColumns + 1) - 1) * style.dotWidth;
}

float TextHeight(const TextStyle& style) {
    return BuiltinFont::kRows * style.dotHeight;
}

void DrawText(Canvas& canvas, std::string_view text, float x, float y, const TextStyle& style) {
    // The whole line's outline goes first, so that no letter's outline covers its neighbour's
    // dots.
    if (style.outlineWidth > 0) {
        DrawDots(canvas, text, x, y, style, style.outlineWidth, style.outline);
    }
    DrawDots(canvas, text, x, y, style, 0, style.colour);
}

void DrawTextCentred(Canvas& canvas, std::string_view text, float cx, float cy,
                     const TextStyle& style) {
    DrawText(canvas, text, cx - TextWidth(text, style) / 2, cy - TextHeight(style) / 2, style);
}

float FitDot(std::string_view text, float width, float maxDot) {
    float columns = static_cast<float>(text.size()) * (BuiltinFont::kColumns + 1) - 1;
    // Two characters have 11 columns, so a width of 44 gives dots of 4 if maxDot allows. The floor
    // of 1 holds even where the text is then wider than asked, and empty text gets maxDot.
    return columns <= 0 ? maxDot : std::min(maxDot, std::max(1.0f, width / columns));
}

}  // namespace art
