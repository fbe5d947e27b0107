// The engine's one built-in font: every printable ASCII character, from the space to "~", as
// a glyph of 5 x 7 dots. System-font labels draw their text with it, so that they show words
// without a font rasteriser, and the content tools draw their letters from the same glyphs.
#pragma once

namespace engine {

class BuiltinFont {
public:
    static constexpr int kColumns = 5;  // dots a glyph is wide
    static constexpr int kRows = 7;     // and high, descenders included
    static constexpr char kFirst = ' ';
    static constexpr char kLast = '~';

    static bool hasGlyph(char c);
    // Whether the dot in column x (0 at the left), row y (0 at the top) of c's glyph is on;
    // false outside the glyph and for a character without one.
    static bool dotAt(char c, int x, int y);
};

}  // namespace engine
