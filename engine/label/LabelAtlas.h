#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// One line of text drawn from a font picture whose characters sit in equal cells, left to
// right and then row by row, starting with a first character: a character's cell is its code
// minus the first character. A character outside the font's cells takes its place blank. The
// content size is (characters x cell width, cell height).
class LabelAtlas : public Node {
public:
    // Null when the font picture cannot be loaded or a cell size is not positive.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile,
                              int itemWidth, int itemHeight, std::uint8_t startChar);
    ~LabelAtlas() override;

    virtual void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    Texture2D* getTexture() const { return m_texture; }

    void draw() override;

protected:
    LabelAtlas() = default;
    bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                        int itemHeight, std::uint8_t startChar);

private:
    void updateQuads();

    Texture2D* m_texture = nullptr;  // retained
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    std::uint8_t m_startChar = 0;
    std::string m_text;
    std::vector<float> m_vertices;  // two triangles a shown character
    std::vector<float> m_texCoords;
};

}  // namespace engine
