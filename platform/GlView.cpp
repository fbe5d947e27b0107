/*
 * Computes the factors and the viewport that map view points to surface pixels, then applies them
 * to GL rectangles. setFrameSize has to come before CreateView, which needs the surface size; a
 * later setFrameSize alone changes neither factors nor viewport. Until CreateView succeeds, sizes
 * and rectangles are taken as plain pixels.
 */
#include "platform/GlView.h"

#include <cmath>
#include <limits>

#include "engine/gl/Gl.h"

namespace {

// Truncates towards zero, clamped into the int range (NaN becomes 0).
int truncated(float value) {
    // NaN is the one value that differs from itself.
    if (!(value == value)) {
        return 0;
    }
    // Converting a float outside the int range is undefined, so both ends are caught first. The
    // largest int rounds up to 2147483648 as a float, hence >= and not >.
    if (value >= float(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= float(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// The engine's content scale, which this platform keeps at 1.
constexpr float kContentScale = 1.0f;

}  // namespace

GlView* GlView::Instance() {
    static GlView* view = new GlView();
    return view;
}

void GlView::setFrameSize(int width, int height) {
    m_frame = {float(width), float(height)};
}

void GlView::CreateView(int designWidth, int designHeight, bool stretch) {
    if (designWidth == 0 || designHeight == 0 || m_frame.width <= 0 || m_frame.height <= 0) {
        return;
    }
    m_design = {float(designWidth), float(designHeight)};
    const float fx = m_frame.width / m_design.width;
    const float fy = m_frame.height / m_design.height;
    if (stretch) {
        m_factorX = fx;
        m_factorY = fy;
    } else {
        // The smaller factor keeps both sides inside the surface. A 960 by 640 design on 1920 by
        // 1080 has factors 2 and 1.6875; 1.6875 gives a viewport of 1620 by 1080 at (150, 0).
        m_factorX = m_factorY = fx > fy ? fy : fx;
    }
    const float width = std::trunc(m_design.width * m_factorX);
    const float height = std::trunc(m_design.height * m_factorY);
    m_viewport = {(m_frame.width - width) * 0.5f, (m_frame.height - height) * 0.5f, width, height};
    m_created = true;
}

engine::Rect GlView::getViewPort() const {
    return m_created ? m_viewport : engine::Rect();
}

engine::Size GlView::getSize() const {
    return m_created ? m_design : m_frame;
}

GlView::PixelRect GlView::toPixels(float x, float y, float width, float height) const {
    if (!m_created) {
        return {truncated(x), truncated(y), truncated(width), truncated(height)};
    }
    const float fx = m_factorX / kContentScale;
    const float fy = m_factorY / kContentScale;
    // The position is truncated once after scaling and again after adding the origin, which can
    // end in .5 when the spare pixels are odd. With factor 1.6875 and origin 150, x = 100 becomes
    // 168.75, then 168, then 318. Width and height are scaled but not shifted.
    return {truncated(float(truncated(x * fx)) + m_viewport.origin.x),
            truncated(float(truncated(y * fy)) + m_viewport.origin.y), truncated(width * fx),
            truncated(height * fy)};
}

void GlView::setViewPortInPoints(float x, float y, float width, float height) {
    const PixelRect r = toPixels(x, y, width, height);
    engine::gl::current().viewport(r.x, r.y, r.width, r.height);
}

void GlView::setScissorInPoints(float x, float y, float width, float height) {
    const PixelRect r = toPixels(x, y, width, height);
    engine::gl::current().scissor(r.x, r.y, r.width, r.height);
}
