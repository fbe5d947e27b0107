// A zero-length action that does its work in update(), called once: by its first step when it
// runs on its own, or by the sequence that holds it.
#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void step(float dt) override;
};

}  // namespace engine
