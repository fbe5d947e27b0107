#include "engine/label/LabelTTF.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/image/Image.h"
#include "engine/label/BuiltinFont.h"
#include "engine/texture/Texture2D.h"

namespace engine {
namespace {

constexpr int kAdvance = BuiltinFont::kColumns + 1;  // dots from one character to the next
constexpr int kLineAdvance = BuiltinFont::kRows + 1;
constexpr float kLargestDot = 64;

// A seventh of the font size in whole pixels, at least one; clamped before the conversion.
int dotSize(float fontSize) {
    float dot = fontSize / BuiltinFont::kRows;
    if (!(dot >= 1)) {
        return 1;
    }
    return static_cast<int>(std::min(dot, kLargestDot) + 0.5f);
}

// The characters of a line: a byte that continues a UTF-8 sequence starts none.
std::vector<char> characters(std::string_view line) {
    std::vector<char> out;
    for (char c : line) {
        if ((static_cast<std::uint8_t>(c) & 0xC0) != 0x80) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::vector<char>> lines(std::string_view text) {
    std::vector<std::vector<char>> out;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        out.push_back(characters(text.substr(start, end - start)));
        if (end == std::string_view::npos) {
            return out;
        }
        start = end + 1;
    }
}

// Dots a line is wide; 64 bits, since a text of any length must not overflow it.
long long lineDots(const std::vector<char>& line) {
    return line.empty() ? 0 : static_cast<long long>(line.size()) * kAdvance - 1;
}

long long evenUp(long long pixels) {
    return pixels + pixels % 2;
}

// The text's picture, width x height RGBA pixels: white dots with full alpha on a clear
// ground (premultiplied), each line centred. Empty when there is nothing to show or the
// picture would be too large for a texture.
std::vector<std::uint8_t> rasterise(const std::vector<std::vector<char>>& text, int dot,
                                    long long wide, long long high) {
    std::vector<std::uint8_t> pixels;
    if (wide > Image::kMaxSide || high > Image::kMaxSide ||
        !Image::sizeAllowed(static_cast<int>(wide), static_cast<int>(high))) {
        return pixels;
    }
    int width = static_cast<int>(wide);
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(high) * 4, 0);
    for (std::size_t l = 0; l < text.size(); ++l) {
        int left = static_cast<int>((width - lineDots(text[l]) * dot) / 2);
        int top = static_cast<int>(l) * kLineAdvance * dot;
        for (std::size_t i = 0; i < text[l].size(); ++i) {
            for (int row = 0; row < BuiltinFont::kRows; ++row) {
                for (int col = 0; col < BuiltinFont::kColumns; ++col) {
                    if (!BuiltinFont::dotAt(text[l][i], col, row)) {
                        continue;
                    }
                    int x = left + (static_cast<int>(i) * kAdvance + col) * dot;
                    for (int y = top + row * dot; y < top + (row + 1) * dot; ++y) {
                        auto at = pixels.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * 4;
                        std::fill_n(at, dot * 4, std::uint8_t{255});
                    }
                }
            }
        }
    }
    return pixels;
}

}  // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return autoreleased(new LabelTTF(text, fontName, fontSize));
}

LabelTTF::LabelTTF(const std::string& text, const std::string& fontName, float fontSize)
    : m_text(text), m_fontName(fontName), m_fontSize(fontSize), m_dot(dotSize(fontSize)) {
    setAnchorPoint(Point(0.5f, 0.5f));
    updateTexture();
}

void LabelTTF::setString(const std::string& text) {
    m_text = text;
    updateTexture();
}

void LabelTTF::draw() {
    if (getTexture() != nullptr && !getTexture()->hasCurrentName()) {
        updateTexture();
    }
    Sprite::draw();
}

// The node's colour and opacity tint the white dots as they tint any sprite.
void LabelTTF::updateTexture() {
    std::vector<std::vector<char>> text = lines(m_text);
    long long widthDots = 0;
    for (const auto& line : text) {
        widthDots = std::max(widthDots, lineDots(line));
    }
    // Even sizes, a clear column or row added where needed, so that a label centred on a
    // whole point puts its texels on whole pixels.
    long long width = evenUp(widthDots * m_dot);
    long long height = evenUp((static_cast<long long>(text.size()) * kLineAdvance - 1) * m_dot);
    Size size(static_cast<float>(width), static_cast<float>(height));
    std::vector<std::uint8_t> pixels = rasterise(text, m_dot, width, height);
    if (pixels.empty()) {
        setTexture(nullptr);
    } else {
        if (getTexture() == nullptr) {
            auto* texture = new Texture2D();
            setTexture(texture);
            texture->release();
        }
        getTexture()->initWithData(pixels.data(), Texture2D::PixelFormat::kRGBA8888,
                                   static_cast<int>(width), static_cast<int>(height), size, true);
    }
    setTextureRect(Rect(0, 0, size.width, size.height), false, size);
}

}  // namespace engine
