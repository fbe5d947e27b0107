// A view of a fixed size whose points are pixels: viewport and scissor pass through unscaled.
// Used headless and wherever the surface is exactly the design size.
#pragma once

#include "engine/director/View.h"

namespace engine {

class FixedView : public View {
public:
    explicit FixedView(const Size& size) : m_size(size) {}

    Size getSize() const override { return m_size; }
    void setViewPortInPoints(float x, float y, float width, float height) override;
    void setScissorInPoints(float x, float y, float width, float height) override;

private:
    Size m_size;
};

}  // namespace engine
