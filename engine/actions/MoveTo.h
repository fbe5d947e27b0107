// Moves the target in a straight line from where it stands at the start to a position: a
// move by the distance measured when it starts.
#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& position);

    void startWithTarget(Node* target) override;

protected:
    MoveTo(float duration, const Point& position) : MoveBy(duration, {}), m_end(position) {}

private:
    Point m_end;
};

}  // namespace engine
