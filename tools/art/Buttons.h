// The faces of the buttons, tabs and tags: a rounded plate with its word and sign, in the three
// looks of a button (normal, pressed, disabled).
#pragma once

#include <string>

#include "tools/art/Canvas.h"
#include "tools/art/Font.h"

namespace art {

// The largest square dots with which the word fits width x height, with an outline.
TextStyle WordStyle(const std::string& word, float width, float height);
// A rounded plate with a lighter top half and a dark rim: the common face of buttons, tabs,
// cells and panels.
void Plate(Canvas& c, float x, float y, float w, float h, float r, Rgba colour, float rim);

// How a face places its word and sign. A skill's button leaves the place clear where the skill
// screen writes the level over it.
enum class FaceLayout { kPlain, kSkill };

// One face: the plate in the colour, its sign and word moved by shift pixels (pressed), and a
// light rim inside the edge when pressedRim is set.
Canvas Face(int w, int h, Rgba colour, const std::string& word, const std::string& shape,
            float shift, bool pressedRim, FaceLayout layout = FaceLayout::kPlain);

// A push button in state 0 (normal), 1 (pressed) or 2 (disabled: grey and faded).
Canvas DrawButton(int width, int height, Rgba colour, const std::string& word,
                  const std::string& shape, int state, FaceLayout layout = FaceLayout::kPlain);

}  // namespace art
