/*
 * Measures the distance anew at each start and leaves the stepping to MoveBy; from x = 10 to 40 it
 * is 30.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    setDelta(m_end - target->getPosition());
}

}  // namespace engine
