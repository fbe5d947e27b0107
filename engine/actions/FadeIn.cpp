/*
 * Sets opacity from progress alone, ignoring the opacity the target had before.
 */
#include "engine/actions/FadeIn.h"

#include <cstdint>

#include "engine/scene/Node.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}

void FadeIn::update(float t) {
    if (m_target) {
        // The fraction is cut off: t = 0.5 gives 127.
        m_target->setOpacity(static_cast<std::uint8_t>(255 * t));
    }
}

}  // namespace engine
