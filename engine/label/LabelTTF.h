// A text label in a named system font and size, coloured like any node and anchored at its
// centre. It draws its text in the engine's built-in dot font (the font name is kept for the
// game to read, never looked up): a dot is a square of whole pixels, as near a seventh of the
// font size as that allows (at least one), so that a line stands about the font size high and
// stays sharp. Characters are one dot apart, lines ("\n") one dot apart and centred; a
// character without a glyph, a UTF-8 sequence counting as one, takes its place blank. The
// content size is the text's box, rounded up to even pixels; empty text is 0 wide and draws
// nothing.
#pragma once

#include <string>

#include "engine/sprite/Sprite.h"

namespace engine {

class LabelTTF : public Sprite {
public:
    // An autoreleased label.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    // The pixels a dot of the font is wide and high.
    int getDotSize() const { return m_dot; }

    // Uploads the text's picture again first when its texture has no name in the current GL
    // context (made headless, or lost with the context).
    void draw() override;

private:
    LabelTTF(const std::string& text, const std::string& fontName, float fontSize);
    void updateTexture();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize;
    int m_dot;
};

}  // namespace engine
