// Fades the target's own opacity from 0 to 255.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    void update(float t) override;

protected:
    explicit FadeIn(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
