// A node that covers the window like a scene, for grouping a screen's content: its content size
// is the window size when it is made, and its lower-left corner sits at its position.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();

protected:
    Layer();
};

}  // namespace engine
