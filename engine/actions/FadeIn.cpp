#include "engine/actions/FadeIn.h"

#include <cstdint>

#include "engine/scene/Node.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}

void FadeIn::update(float t) {
    if (target_) {
        target_->setOpacity(static_cast<std::uint8_t>(255 * t));
    }
}

}  // namespace engine
