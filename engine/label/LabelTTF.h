// A text label in a named system font and size, coloured like any node and anchored at its
// centre. This platform layer has no font rasteriser, so the label carries its text, font and
// size for the game to read and lay out, but draws no glyphs.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class LabelTTF : public Node {
public:
    // An autoreleased label.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text) { text_ = text; }
    const std::string& getString() const { return text_; }
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }

private:
    LabelTTF(const std::string& text, const std::string& fontName, float fontSize);

    std::string text_;
    std::string fontName_;
    float fontSize_;
};

}  // namespace engine
