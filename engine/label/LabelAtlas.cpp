/*
 * Draws text as textured triangles cut from a grid of equal character cells. initWithString()
 * stores the texture and cell layout, then setString() sizes the node and rebuilds the vertex
 * arrays, which draw() submits unchanged each time. The geometry is therefore only as current as
 * the last setString() call.
 */
#include "engine/label/LabelAtlas.h"

#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "engine/texture/TexturedDraw.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                               int itemWidth, int itemHeight, std::uint8_t startChar) {
    auto* label = new LabelAtlas();
    if (!label->initWithString(text, charMapFile, itemWidth, itemHeight, startChar)) {
        label->release();
        return nullptr;
    }
    return autoreleased(label);
}

LabelAtlas::~LabelAtlas() {
    if (m_texture != nullptr) {
        m_texture->release();
    }
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile,
                                int itemWidth, int itemHeight, std::uint8_t startChar) {
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(charMapFile);
    // Positive cell sizes matter beyond appearance: updateQuads() divides by them.
    if (texture == nullptr || itemWidth <= 0 || itemHeight <= 0) {
        return false;
    }
    // Retained before the old texture is released, so that loading the same picture again cannot
    // free it in between.
    texture->retain();
    if (m_texture != nullptr) {
        m_texture->release();
    }
    m_texture = texture;
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startChar = startChar;
    // Comes last because it computes the size and quads from the fields set above.
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    m_text = text;
    setContentSize(Size(static_cast<float>(m_itemWidth) * static_cast<float>(m_text.size()),
                        static_cast<float>(m_itemHeight)));
    updateQuads();
}

void LabelAtlas::updateQuads() {
    m_vertices.clear();
    m_texCoords.clear();
    if (m_texture == nullptr) {
        return;
    }
    // Integer division drops a partial cell at the edge: a texture 100 wide with cells of 12 has 8
    // columns.
    int columns = m_texture->getPixelsWide() / m_itemWidth;
    int rows = m_texture->getPixelsHigh() / m_itemHeight;
    float texW = static_cast<float>(m_texture->getPixelsWide());
    float texH = static_cast<float>(m_texture->getPixelsHigh());
    float w = static_cast<float>(m_itemWidth);
    float h = static_cast<float>(m_itemHeight);
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        // The cast keeps bytes above 127 from turning negative where char is signed.
        int cell = static_cast<int>(static_cast<std::uint8_t>(m_text[i])) - m_startChar;
        // A texture smaller than one cell gives columns * rows = 0, so every character is skipped
        // before the division by columns below.
        if (cell < 0 || cell >= columns * rows) {
            continue;
        }
        // With first character 48 and 4 columns, code 55 is cell 7: column 3, row 1.
        float left = static_cast<float>(cell % columns) * w / texW;
        float right = left + w / texW;
        float top = static_cast<float>(cell / columns) * h / texH;
        float bottom = top + h / texH;
        // Uses the text index, not the number of quads so far, so skipped characters leave a gap.
        float x1 = static_cast<float>(i) * w;
        float x2 = x1 + w;
        // Two triangles: bottom-left, bottom-right, top-left; top-left, bottom-right, top-right.
        const float quad[12] = {x1, 0, x2, 0, x1, h, x1, h, x2, 0, x2, h};
        // Texture rows count downwards while y grows upwards, so the quad's y = 0 edge takes
        // `bottom`.
        const float coords[12] = {left, bottom, right, bottom, left,  top,
                                  left, top,    right, bottom, right, top};
        m_vertices.insert(m_vertices.end(), quad, quad + 12);
        m_texCoords.insert(m_texCoords.end(), coords, coords + 12);
    }
}

void LabelAtlas::draw() {
    if (m_texture != nullptr) {
        // Two floats make a vertex: three shown characters give 36 floats and 18 vertices.
        drawTextured(*m_texture, gl::kTriangles, m_vertices.data(), m_texCoords.data(),
                     static_cast<int>(m_vertices.size() / 2), getColor(), getOpacity());
    }
}

}  // namespace engine
