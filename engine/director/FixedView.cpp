/*
 * Forwards rectangles to the current GL backend, one point per pixel, cutting fractions towards
 * zero: 10.9 becomes 10.
 */
#include "engine/director/FixedView.h"

#include "engine/gl/Gl.h"

namespace engine {

void FixedView::setViewPortInPoints(float x, float y, float width, float height) {
    gl::current().viewport(int(x), int(y), int(width), int(height));
}

void FixedView::setScissorInPoints(float x, float y, float width, float height) {
    gl::current().scissor(int(x), int(y), int(width), int(height));
}

}  // namespace engine
