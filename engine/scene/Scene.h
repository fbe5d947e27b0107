// The root of a tree of nodes that the director runs. It covers the window: its content size
// is the window size when it is made, and its lower-left corner sits at its position.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();

protected:
    Scene();
};

}  // namespace engine
