// The arithmetic the progress bar and the slider share: how much of a length a value stands for,
// and showing that much of a fill picture from its left edge.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Sprite;
}

namespace ui {

// length x part / whole, held within 0 to length so that a value past either end never shows
// more than the picture; 0 for a whole of 0 or less.
float PartOf(float length, int part, int whole);

// Shows the part of the fill's frame rectangle that starts at its left edge and is width wide,
// at full height, with its left edge at the parent's left edge. Nothing for a null fill.
void ShowFill(engine::Sprite* fill, const engine::Rect& frame, float width);

}  // namespace ui
