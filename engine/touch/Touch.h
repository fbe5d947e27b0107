// One finger on the screen, in view coordinates (the view's points, y downwards from the top,
// as the platform reports them); Director::convertToGL turns them into scene coordinates.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create();

    // The previous location takes the current one, the current one the new point.
    void setTouchInfo(int viewId, float x, float y);
    void setId(int id) { id_ = id; }
    int getId() const { return id_; }
    int getViewId() const { return viewId_; }
    const Point& getLocationInView() const { return location_; }
    const Point& getPreviousLocationInView() const { return previous_; }
    // The current location in scene coordinates.
    Point getLocation() const;

private:
    Touch() = default;

    int viewId_ = 0;
    int id_ = 0;
    Point location_;
    Point previous_;
};

}  // namespace engine
