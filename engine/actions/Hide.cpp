/*
 * Clears the target's visible flag on update; without a target nothing happens.
 */
#include "engine/actions/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    return autoreleased(new Hide());
}

void Hide::update(float) {
    if (m_target) {
        m_target->setVisible(false);
    }
}

}  // namespace engine
