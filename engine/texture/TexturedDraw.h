#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/gl/Gl.h"

namespace engine {

class Texture2D;

// Draws vertices (x, y float pairs) with texture coordinates (s, t pairs) of one texture,
// tinted by a node's colour and opacity: premultiplied-alpha textures get premultiplied
// vertex colours and the engine's default blending; straight-alpha textures blend by source
// alpha for this one call. Inside a frame consecutive draws of one texture and state go out
// together (gl::drawTextured).
void drawTextured(const Texture2D& texture, gl::Enum mode, const float* vertices,
                  const float* texCoords, int count, const Color3B& color, std::uint8_t opacity);
// The same with a colour per vertex, each made by textureTint.
void drawTextured(const Texture2D& texture, gl::Enum mode, const float* vertices,
                  const float* texCoords, const Color4B* colors, int count);
// The vertex colour of a node's colour and opacity on the texture.
Color4B textureTint(const Texture2D& texture, const Color3B& color, std::uint8_t opacity);

}  // namespace engine
