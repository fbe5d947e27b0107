// The GL state around the drawing nodes' untextured shapes: texturing and the colour and
// texture-coordinate arrays are off while a shape is drawn in one colour, and on again after,
// as the engine's default state has them. The colour's alpha is translucency: the shape covers
// what lies under it by alpha / 255.
#pragma once

#include <cstdint>

namespace ui {

// Switches texturing and the two arrays off and sets the current colour, premultiplied.
void BeginShape(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
// Switches them on again.
void EndShape();

}  // namespace ui
