// A layer filled with one colour: a rectangle from its lower-left corner over its content
// size. The colour's alpha is the layer's opacity; the fill is blended by that alpha.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // The size of the window.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    Color4B getColor4B() const;

    void draw() override;

protected:
    LayerColor(const Color4B& color, float width, float height);
};

}  // namespace engine
