/*
 * Draws text and numbers through the engine's atlas label, which shows the first line, while each
 * further line is a child label of the same class. The factories go through Create, which
 * initialises the atlas with an empty string, and then fill the label with SetString or SetVal.
 * SetString rebuilds the child lines and the unscaled content size; SetVal rewrites the first line
 * alone.
 */
#include "ui/Label.h"

#include <algorithm>
#include <cstdio>

#include "foundation/ScaleValue.h"

namespace {

// Every "\n" ends a line; the text after the last one is a line only when it is not empty.
std::vector<std::string> Lines(const std::string& text) {
    // "a\n\nb\n" gives "a", "" and "b": the empty middle line is kept so that it still takes up a
    // row.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

// Pads the line with spaces to length, half in front (rounded down) and the rest behind.
std::string Pad(const std::string& line, std::size_t length) {
    if (line.size() >= length) {
        return line;
    }
    // A 3-character line padded to 6 gets 3 / 2 = 1 space in front, and resize adds the other 2
    // behind.
    std::size_t front = (length - line.size()) / 2;
    std::string padded(front, ' ');
    padded += line;
    padded.resize(length, ' ');
    return padded;
}

}  // namespace

CLabel::CLabel(const std::string& text, int value, const std::string& font, int cellWidth,
               int cellHeight, std::uint8_t first)
    : m_text(text),
      m_value(value),
      m_font(font),
      m_cellWidth(cellWidth),
      m_cellHeight(cellHeight),
      m_first(first) {}

CLabel* CLabel::labelWithValue(int value) {
    return labelWithValue(value, kDefaultFont, ScaleValue(kDefaultCell), ScaleValue(kDefaultCell),
                          kDefaultFirst);
}

CLabel* CLabel::Create(const std::string& text, int value, const std::string& font, int cellWidth,
                       int cellHeight, std::uint8_t first) {
    auto* label = new CLabel(text, value, font, cellWidth, cellHeight, first);
    if (!label->initWithString("", font, cellWidth, cellHeight, first)) {
        // The label still holds the reference from new, so it has to be released here; autorelease
        // comes only after success.
        label->release();
        return nullptr;
    }
    return engine::autoreleased(label);
}

CLabel* CLabel::labelWithValue(int value, const std::string& font, int cellWidth, int cellHeight,
                               std::uint8_t first) {
    CLabel* label = Create("", value, font, cellWidth, cellHeight, first);
    if (label != nullptr) {
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        label->SetVal(value);
    }
    return label;
}

CLabel* CLabel::labelWithValue(const std::string& text) {
    return labelWithValue(text, kDefaultFont, ScaleValue(kDefaultCell), ScaleValue(kDefaultCell),
                          kDefaultFirst);
}

CLabel* CLabel::labelWithValue(const std::string& text, const std::string& font, int cellWidth,
                               int cellHeight, std::uint8_t first) {
    CLabel* label = Create(text, 0, font, cellWidth, cellHeight, first);
    if (label != nullptr) {
        label->SetString(text, true);
    }
    return label;
}

void CLabel::SetString(const std::string& text, bool centre) {
    // The children are detached before the list is cleared, because m_lines holds plain pointers
    // and is the only record of which children are lines.
    for (CLabel* line : m_lines) {
        removeChild(line, true);
    }
    m_lines.clear();
    m_text = text;

    const std::vector<std::string> lines = Lines(text);
    std::size_t longest = 0;
    for (const std::string& line : lines) {
        longest = std::max(longest, line.size());
    }
    auto shown = [&](const std::string& line) { return centre ? Pad(line, longest) : line; };
    setString(lines.empty() ? std::string() : shown(lines[0]));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The piece has no "\n" left, so the child builds no lines of its own. The child centres
        // by itself, but a lone line is already its own longest and gains no spaces.
        CLabel* line = labelWithValue(shown(lines[i]), m_font, m_cellWidth, m_cellHeight, m_first);
        if (line == nullptr) {
            continue;
        }
        // The offset uses the line's index, so a skipped or empty line leaves its row blank. With
        // 20-high cells the third line (i = 2) stands at y = -40.
        line->setPosition(0, -static_cast<float>(m_cellHeight) * static_cast<float>(i));
        addChild(line);
        m_lines.push_back(line);
    }
    // One byte counts as one cell: "ab\nabcd" in 20 x 20 cells gives 80 x 40, before any scaling.
    m_contentSize =
        engine::Size(static_cast<float>(m_cellWidth) * static_cast<float>(longest),
                     static_cast<float>(m_cellHeight) * static_cast<float>(lines.size()));
}

void CLabel::SetVal(int value) {
    m_value = value;
    // The longest int, "-2147483648", needs 11 characters and the terminator, so 16 is enough.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    setString(digits);
}

void CLabel::SetSize(float w, float h) {
    // The scale is set outright, not multiplied, so repeated calls do not add up: 10 over a
    // 20-wide cell gives 0.5 each time.
    setScaleX(w / static_cast<float>(m_cellWidth));
    setScaleY(h / static_cast<float>(m_cellHeight));
}

engine::Size CLabel::GetContentSize() const {
    return engine::Size(m_contentSize.width * getScaleX(), m_contentSize.height * getScaleY());
}

void CLabel::setColor(const engine::Color3B& color) {
    LabelAtlas::setColor(color);
    for (CLabel* line : m_lines) {
        line->setColor(color);
    }
}

void CLabel::setHeadColor(const engine::Color3B& color) {
    // Calls the base version directly, since this class's setColor would go on to recolour the
    // lines in m_lines.
    LabelAtlas::setColor(color);
}
