#include "engine/texture/TexturedDraw.h"

#include <vector>

#include "engine/texture/Texture2D.h"

namespace engine {

void drawTextured(const Texture2D& texture, gl::Enum mode, const float* vertices,
                  const float* texCoords, int count, const Color3B& color, std::uint8_t opacity) {
    if (count <= 0) {
        return;
    }
    bool premultiplied = texture.hasPremultipliedAlpha();
    auto scaled = [&](std::uint8_t c) {
        return premultiplied ? static_cast<std::uint8_t>(c * opacity / 255) : c;
    };
    Color4B tint{scaled(color.r), scaled(color.g), scaled(color.b), opacity};
    std::vector<Color4B> colors(static_cast<std::size_t>(count), tint);

    gl::Backend& gl = gl::current();
    if (!premultiplied) {
        gl.blendFunc(gl::kSrcAlpha, gl::kOneMinusSrcAlpha);
    }
    gl.bindTexture(gl::kTexture2D, texture.getName());
    gl.vertexPointer(2, gl::kFloat, 0, vertices);
    gl.texCoordPointer(2, gl::kFloat, 0, texCoords);
    gl.colorPointer(4, gl::kUnsignedByte, 0, colors.data());
    gl.drawArrays(mode, 0, count);
    if (!premultiplied) {
        gl.blendFunc(gl::kOne, gl::kOneMinusSrcAlpha);
    }
}

}  // namespace engine
