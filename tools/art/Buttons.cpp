#include "tools/art/Buttons.h"

#include <algorithm>

#include "tools/art/Glyphs.h"
#include "tools/art/Recipe.h"

namespace art {
namespace {

// Where the skill screen writes a skill's level on its button: centred half the button's width
// less 12 design units from its left edge, 9 up from its bottom, in glyphs of 12 design units.
constexpr float kLevelLeft = 12 * kScale;
constexpr float kLevelUp = 9 * kScale;
constexpr float kLevelGlyph = 12 * kScale;

// The colour's grey of the same brightness, a little flattened: the disabled look.
Rgba Grey(Rgba c) {
    float g = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {g * 0.8f + 0.1f, g * 0.8f + 0.1f, g * 0.8f + 0.1f, c.a};
}

// A skill's button: the word across the top, the sign at the lower right, and at the level's
// place a dark socket with nothing drawn over it, "LV" beside it.
void SkillContent(Canvas& c, Rgba colour, const std::string& word, const std::string& shape,
                  float shift, float rim) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float levelX = w / 2 - kLevelLeft + shift, levelY = h - kLevelUp + shift;
    const float socket = kLevelGlyph + 2;
    c.Fill(RoundRect(levelX - socket / 2, levelY - socket / 2, socket, socket, socket * 0.35f),
           Shade(colour, -0.4f));
    TextStyle small = WordStyle("LV", levelX - socket / 2 - rim * 3, h * 0.16f);
    small.colour = Shade(colour, 0.7f);
    DrawTextCentred(c, "LV", (rim * 2 + levelX - socket / 2) / 2, levelY, small);
    const float signLeft = levelX + socket / 2 + rim;
    const float sign = std::min(w - rim * 3 - signLeft, h * 0.46f);
    DrawGlyph(c, shape, (signLeft + w - rim * 2) / 2, h * 0.68f + shift, sign, {1, 1, 1, 1},
              Shade(colour, 0.5f));
    DrawTextCentred(c, word, w / 2 + shift, h * 0.27f + shift,
                    WordStyle(word, w - rim * 5, h * 0.24f));
}

}  // namespace

TextStyle WordStyle(const std::string& word, float width, float height) {
    TextStyle style;
    style.dotWidth = style.dotHeight = FitDot(word, width, height / engine::BuiltinFont::kRows);
    style.outlineWidth = std::max(1.0f, style.dotWidth * 0.45f);
    return style;
}

void Plate(Canvas& c, float x, float y, float w, float h, float r, Rgba colour, float rim) {
    c.Fill(RoundRect(x, y, w, h, r), Shade(colour, -0.55f));
    float top = y + rim, height = h - 2 * rim;
    c.Fill(RoundRect(x + rim, top, w - 2 * rim, height, std::max(0.0f, r - rim)),
           [=](float, float py) { return Shade(colour, 0.25f - 0.4f * (py - top) / height); });
    c.Fill(RoundRect(x + rim * 2, top + rim, w - 4 * rim, height * 0.35f, r * 0.6f),
           WithAlpha({1, 1, 1, 1}, 0.18f));
}

Canvas Face(int w, int h, Rgba colour, const std::string& word, const std::string& shape,
            float shift, bool pressedRim, FaceLayout layout) {
    Canvas c(w, h);
    float rim = std::max(2.0f, std::min(w, h) * 0.06f);
    Plate(c, 0, 0, w, h, std::min(w, h) * 0.3f, colour, rim);
    if (pressedRim) {
        c.Fill(Outline(RoundRect(rim, rim, w - 2 * rim, h - 2 * rim, std::min(w, h) * 0.25f), rim),
               WithAlpha({1, 1, 1, 1}, 0.8f));
    }
    float cx = w / 2.0f + shift, cy = h / 2.0f + shift;
    float glyph = std::min(w, h) * 0.7f;
    if (layout == FaceLayout::kSkill) {
        SkillContent(c, colour, word, shape, shift, rim);
    } else if (!shape.empty() && word.empty()) {
        DrawGlyph(c, shape, cx, cy, glyph, {1, 1, 1, 1}, Shade(colour, 0.5f));
    } else if (!shape.empty() && w < 3 * h) {
        // Not much wider than high: the sign above, the word under it.
        float g = h * 0.5f;
        DrawGlyph(c, shape, cx, h * 0.36f + shift, g, {1, 1, 1, 1}, Shade(colour, 0.5f));
        DrawTextCentred(c, word, cx, h * 0.78f + shift, WordStyle(word, w - rim * 4, h * 0.22f));
    } else if (!shape.empty()) {
        float gx = rim * 2 + glyph / 2;
        DrawGlyph(c, shape, gx + shift, cy, glyph, {1, 1, 1, 1}, Shade(colour, 0.5f));
        float left = gx + glyph / 2;
        TextStyle style = WordStyle(word, w - left - rim * 3, h * 0.45f);
        DrawTextCentred(c, word, (left + w - rim * 2) / 2 + shift, cy, style);
    } else if (!word.empty()) {
        DrawTextCentred(c, word, cx, cy, WordStyle(word, w - rim * 6, h * 0.5f));
    }
    return c;
}

Canvas DrawButton(int width, int height, Rgba colour, const std::string& word,
                  const std::string& shape, int state, FaceLayout layout) {
    if (state == 1) {
        return Face(width, height, Shade(colour, -0.25f), word, shape, 2, true, layout);
    }
    if (state == 2) {
        Canvas c = Face(width, height, Grey(colour), word, shape, 0, false, layout);
        Canvas faded(width, height);
        faded.Draw(c, 0, 0, 0.75f);
        return faded;
    }
    return Face(width, height, colour, word, shape, 0, false, layout);
}

}  // namespace art
