/*
 * Checks the glyphs of the built-in font dot by dot through dotAt().
 */
#include "engine/label/BuiltinFont.h"

#include <gtest/gtest.h>

namespace {

using engine::BuiltinFont;

TEST(BuiltinFontTest, EveryPrintableCharacterHasAGlyphAndTheSpaceIsBlank) {
    for (char c = ' '; c <= '~'; ++c) {
        int dots = 0;
        for (int y = 0; y < BuiltinFont::kRows; ++y) {
            for (int x = 0; x < BuiltinFont::kColumns; ++x) {
                dots += BuiltinFont::dotAt(c, x, y);
            }
        }
        // One comparison covers both claims: a space with dots fails, and so does any other
        // character without them.
        EXPECT_EQ(dots == 0, c == ' ') << "'" << c << "'";
    }
    EXPECT_FALSE(BuiltinFont::hasGlyph('\n'));
    // "1": the stem in the middle column, the foot across the bottom row.
    for (int y = 0; y < BuiltinFont::kRows; ++y) {
        EXPECT_TRUE(BuiltinFont::dotAt('1', 2, y));
    }
    EXPECT_TRUE(BuiltinFont::dotAt('1', 1, 6) && BuiltinFont::dotAt('1', 3, 6));
}

// The stem of '1' is lit in every row, so the false just above and below it must come from the
// bounds and not from a dark dot. '\x7f' directly follows '~', the last printable character.
TEST(BuiltinFontTest, NoDotLiesOutsideTheGlyphOrTheFont) {
    EXPECT_FALSE(BuiltinFont::dotAt('1', 2, -1));
    EXPECT_FALSE(BuiltinFont::dotAt('1', 2, BuiltinFont::kRows));
    EXPECT_FALSE(BuiltinFont::dotAt('#', -1, 1));
    EXPECT_FALSE(BuiltinFont::dotAt('#', BuiltinFont::kColumns, 1));
    EXPECT_FALSE(BuiltinFont::dotAt('\x7f', 2, 3));
    EXPECT_FALSE(BuiltinFont::dotAt('\xe4', 2, 3));  // a byte of UTF-8, negative as a char
}

}  // namespace
