#include "engine/label/LabelTTF.h"

namespace engine {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return autoreleased(new LabelTTF(text, fontName, fontSize));
}

LabelTTF::LabelTTF(const std::string& text, const std::string& fontName, float fontSize)
    : text_(text), fontName_(fontName), fontSize_(fontSize) {
    setAnchorPoint(Point(0.5f, 0.5f));
}

}  // namespace engine
