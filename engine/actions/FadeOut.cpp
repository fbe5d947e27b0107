/*
 * Sets opacity from the remaining progress, ignoring the target's earlier opacity.
 */
#include "engine/actions/FadeOut.h"

#include <cstdint>

#include "engine/scene/Node.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}

void FadeOut::update(float t) {
    if (m_target) {
        // The fraction is cut off: t = 0.25 gives 191.
        m_target->setOpacity(static_cast<std::uint8_t>(255 * (1 - t)));
    }
}

}  // namespace engine
