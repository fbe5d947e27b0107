// Moves the target in a straight line from where it stands at the start to a position.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Point& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo(float duration, const Point& position);

private:
    Point end_;
    Point start_;
    Point delta_;
};

}  // namespace engine
