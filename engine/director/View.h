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

    void setTouchesReceiver(TouchesReceiver* receiver) { receiver_ = receiver; }
    TouchesReceiver* getTouchesReceiver() const { return receiver_; }

private:
    TouchesReceiver* receiver_ = nullptr;
};

}  // namespace engine
