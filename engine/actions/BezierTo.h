// Moves the target along a cubic Bezier curve from where it stands at the start to an end
// point, bent by two control points (all in the target's parent space).
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

struct BezierConfig {
    Point endPosition;
    Point controlPoint1;
    Point controlPoint2;
};

class BezierTo : public ActionInterval {
public:
    static BezierTo* create(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierTo(float duration, const BezierConfig& config);

private:
    BezierConfig m_config;
    Point m_start;
};

}  // namespace engine
