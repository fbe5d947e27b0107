// Every text and number of the game: a label drawn from a monospaced font picture (equal cells
// from a first character on), with several lines (each further line a child label one cell
// height lower), centring by padding lines with spaces, a glyph size, a colour for the first
// line alone, and an integer shown in decimal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/label/LabelAtlas.h"

class CLabel : public engine::LabelAtlas {
public:
    // The default font: "char.png", 20 x 20 design-unit cells from the space.
    static constexpr const char* kDefaultFont = "char.png";
    static constexpr int kDefaultCell = 20;
    static constexpr std::uint8_t kDefaultFirst = 32;

    // Autoreleased labels; null when the font picture cannot be loaded. Cell sizes are in the
    // font picture's pixels. A number label is anchored at its centre; a text label at its
    // lower-left corner, centred.
    static CLabel* labelWithValue(int value);
    static CLabel* labelWithValue(int value, const std::string& font, int cellWidth, int cellHeight,
                                  std::uint8_t first);
    static CLabel* labelWithValue(const std::string& text);
    static CLabel* labelWithValue(const std::string& text, const std::string& font, int cellWidth,
                                  int cellHeight, std::uint8_t first);

    // Shows the text, one line per "\n" (a final "\n" adds none); centred lines are padded with
    // spaces to the longest line, the extra space of an odd difference behind.
    void SetString(const std::string& text, bool centre);
    std::string GetString() const { return m_text; }
    // Shows the value on the first line only; the other lines and the content size stay.
    void SetVal(int value);
    int GetVal() const { return m_value; }

    // Scales the label so that one glyph cell measures w x h.
    void SetSize(float w, float h);
    // The size of the text last set, scaled.
    engine::Size GetContentSize() const;

    // Colours every line; setHeadColor the first line alone.
    void setColor(const engine::Color3B& color) override;
    void setHeadColor(const engine::Color3B& color);

    const std::vector<CLabel*>& GetLines() const { return m_lines; }

private:
    // An autoreleased label with an empty first line; null when the font cannot be loaded.
    static CLabel* Create(const std::string& text, int value, const std::string& font,
                          int cellWidth, int cellHeight, std::uint8_t first);
    CLabel(const std::string& text, int value, const std::string& font, int cellWidth,
           int cellHeight, std::uint8_t first);

    std::string m_text;
    int m_value;
    std::string m_font;
    int m_cellWidth;
    int m_cellHeight;
    std::uint8_t m_first;
    std::vector<CLabel*> m_lines;  // lines 2, 3, ...; children, not owned
    engine::Size m_contentSize;
};
