/*
 * Packs a texture and vertex arrays into the GL facade's draw record and passes it on. Both
 * overloads share one helper for texture, blending and geometry, and differ in giving one tint for
 * the whole draw or a colour for each vertex.
 */
#include "engine/texture/TexturedDraw.h"

#include "engine/texture/Texture2D.h"

namespace engine {

Color4B textureTint(const Texture2D& texture, const Color3B& color, std::uint8_t opacity) {
    bool premultiplied = texture.hasPremultipliedAlpha();
    auto scaled = [&](std::uint8_t c) {
        // The product is computed as int and so does not overflow a byte; the division rounds
        // down. A component of 200 at opacity 128 gives 25600 / 255 = 100, and opacity 255 leaves
        // it unchanged.
        return premultiplied ? static_cast<std::uint8_t>(c * opacity / 255) : c;
    };
    return Color4B{scaled(color.r), scaled(color.g), scaled(color.b), opacity};
}

namespace {

gl::TexturedDraw drawOf(const Texture2D& texture, gl::Enum mode, const float* vertices,
                        const float* texCoords, int count) {
    gl::TexturedDraw draw;
    draw.texture = texture.getName();
    draw.straightAlpha = !texture.hasPremultipliedAlpha();
    draw.mode = mode;
    // Only the pointers are stored here, not the vertices.
    draw.vertices = vertices;
    draw.texCoords = texCoords;
    draw.count = count;
    return draw;
}

}  // namespace

void drawTextured(const Texture2D& texture, gl::Enum mode, const float* vertices,
                  const float* texCoords, int count, const Color3B& color, std::uint8_t opacity) {
    gl::TexturedDraw draw = drawOf(texture, mode, vertices, texCoords, count);
    draw.color = textureTint(texture, color, opacity);
    gl::drawTextured(draw);
}

void drawTextured(const Texture2D& texture, gl::Enum mode, const float* vertices,
                  const float* texCoords, const Color4B* colors, int count) {
    gl::TexturedDraw draw = drawOf(texture, mode, vertices, texCoords, count);
    draw.colors = colors;
    gl::drawTextured(draw);
}

}  // namespace engine
