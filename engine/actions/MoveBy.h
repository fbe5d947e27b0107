// Moves the target by a distance from where it stands at the start.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float duration, const Point& delta);
    void setDelta(const Point& delta) { m_delta = delta; }

private:
    Point m_delta;
    Point m_start;
};

}  // namespace engine
