// The GL view as the director sees it: the size the scene is laid out in (in points), the
// viewport and scissor rectangles given in those points, and the receiver of the platform's
// touch events (the director's touch dispatcher, set when the view is handed to it).
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class TouchesReceiver;

class View {
public:
    virtual ~View() = default;

    virtual Size getSize() const = 0;
    virtual void setViewPortInPoints(float x, float y, float width, float height) = 0;
    virtual void setScissorInPoints(float x, float y, float width, float height) = 0;

    void setTouchesReceiver(TouchesReceiver* receiver) { m_receiver = receiver; }
    TouchesReceiver* getTouchesReceiver() const { return m_receiver; }

private:
    TouchesReceiver* m_receiver = nullptr;
};

}  // namespace engine
