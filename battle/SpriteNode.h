// The common base of the battle's two panels (the wave popup and the result panel): a sprite
// showing a picture, and the sized text labels the panels and the tutorial tips write on their
// pictures.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/sprite/Sprite.h"

class CLabel;

class CSpriteNode : public engine::Sprite {
public:
    // A text label in the default font whose glyphs are 0.6 x designSize wide and designSize
    // high (design units), anchored at anchor, at a point of the parent (in pixels), added to the
    // parent; null, adding nothing, when the font is missing.
    static CLabel* AddLabel(engine::Node* parent, const std::string& text, int designSize,
                            const engine::Point& point, const engine::Point& anchor);

protected:
    // Shows the sprite frame name + ".png" (nothing when there is none), about its centre.
    explicit CSpriteNode(const char* frame);
};
