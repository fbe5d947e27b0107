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
    void setId(int id) { m_id = id; }
    int getId() const { return m_id; }
    int getViewId() const { return m_viewId; }
    const Point& getLocationInView() const { return m_location; }
    const Point& getPreviousLocationInView() const { return m_previous; }
    // The current location in scene coordinates.
    Point getLocation() const;

private:
    Touch() = default;

    int m_viewId = 0;
    int m_id = 0;
    Point m_location;
    Point m_previous;
};

}  // namespace engine
