// A straight move to a position given in pixels, from where the node stands when it starts.
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

class MoveToInPixels : public engine::ActionInterval {
public:
    static MoveToInPixels* actionWithDuration(float seconds, const engine::Point& end);

    void startWithTarget(engine::Node* node) override;
    void update(float t) override;

private:
    MoveToInPixels(float seconds, const engine::Point& end) : ActionInterval(seconds), m_end(end) {}

    engine::Point m_end;
    engine::Point m_start;
    engine::Point m_delta;
};
