// Fades the target's own opacity from 255 to 0.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    void update(float t) override;

protected:
    explicit FadeOut(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
