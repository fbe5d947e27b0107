/*
 * Turns a value into a width and crops a fill sprite to a width.
 */
#include "ui/Fill.h"

#include <algorithm>

#include "engine/sprite/Sprite.h"

namespace ui {

float PartOf(float length, int part, int whole) {
    if (whole <= 0) {
        return 0;
    }
    // For length 200, 3 of 4 gives 150, while 5 of 4 gives 250 and is held to 200.
    return std::clamp(length * float(part) / float(whole), 0.0f, length);
}

void ShowFill(engine::Sprite* fill, const engine::Rect& frame, float width) {
    if (fill == nullptr) {
        return;
    }
    const float height = frame.size.height;
    fill->setTextureRect(engine::Rect(frame.origin.x, frame.origin.y, width, height));
    // Half the width as the centre keeps the left edge at 0.
    fill->setPosition(width * 0.5f, height * 0.5f);
}

}  // namespace ui
