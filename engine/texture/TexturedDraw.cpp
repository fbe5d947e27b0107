#include "engine/texture/TexturedDraw.h"

#include <vector>

#include "engine/texture/Texture2D.h"

namespace engine {

Color4B textureTint(const Texture2D& texture, const Color3B& color, std::uint8_t opacity) {
    bool premultiplied = texture.hasPremultipliedAlpha();
    auto scaled = [&](std::uint8_t c) {
        return premultiplied ? static_cast<std::uint8_t>(c * opacity / 255) : c;
    };
    return Color4B{scaled(color.r), scaled(color.g), scaled(color.b), opacity};
}

void drawTextured(const Texture2D& texture, gl::Enum mode, const float* vertices,
                  const float* texCoords, int count, const Color3B& color, std::uint8_t opacity) {
    if (count <= 0) {
        return;
    }
    std::vector<Color4B> colors(static_cast<std::size_t>(count),
                                textureTint(texture, color, opacity));
    drawTextured(texture, mode, vertices, texCoords, colors.data(), count);
}

void drawTextured(const Texture2D& texture, gl::Enum mode, const float* vertices,
                  const float* texCoords, const Color4B* colors, int count) {
    if (count <= 0) {
        return;
    }
    bool premultiplied = texture.hasPremultipliedAlpha();
    gl::Backend& gl = gl::current();
    if (!premultiplied) {
        gl.blendFunc(gl::kSrcAlpha, gl::kOneMinusSrcAlpha);
    }
    gl.bindTexture(gl::kTexture2D, texture.getName());
    gl.vertexPointer(2, gl::kFloat, 0, vertices);
    gl.texCoordPointer(2, gl::kFloat, 0, texCoords);
    gl.colorPointer(4, gl::kUnsignedByte, 0, colors);
    gl.drawArrays(mode, 0, count);
    if (!premultiplied) {
        gl.blendFunc(gl::kOne, gl::kOneMinusSrcAlpha);
    }
}

}  // namespace engine
