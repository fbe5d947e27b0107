#include "platform/GlView.h"

#include <cmath>
#include <limits>

#include "engine/gl/Gl.h"

namespace {

// Truncates towards zero, clamped into the int range (NaN becomes 0).
int truncated(float value) {
    if (!(value == value)) {
        return 0;
    }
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
    frame_ = {float(width), float(height)};
}

void GlView::CreateView(int designWidth, int designHeight, bool stretch) {
    if (designWidth == 0 || designHeight == 0 || frame_.width <= 0 || frame_.height <= 0) {
        return;
    }
    design_ = {float(designWidth), float(designHeight)};
    const float fx = frame_.width / design_.width;
    const float fy = frame_.height / design_.height;
    if (stretch) {
        factorX_ = fx;
        factorY_ = fy;
    } else {
        factorX_ = factorY_ = fx > fy ? fy : fx;
    }
    const float width = std::trunc(design_.width * factorX_);
    const float height = std::trunc(design_.height * factorY_);
    viewport_ = {(frame_.width - width) * 0.5f, (frame_.height - height) * 0.5f, width, height};
    created_ = true;
}

engine::Rect GlView::getViewPort() const {
    return created_ ? viewport_ : engine::Rect();
}

engine::Size GlView::getSize() const {
    return created_ ? design_ : frame_;
}

GlView::PixelRect GlView::toPixels(float x, float y, float width, float height) const {
    if (!created_) {
        return {truncated(x), truncated(y), truncated(width), truncated(height)};
    }
    const float fx = factorX_ / kContentScale;
    const float fy = factorY_ / kContentScale;
    return {truncated(float(truncated(x * fx)) + viewport_.origin.x),
            truncated(float(truncated(y * fy)) + viewport_.origin.y), truncated(width * fx),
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
