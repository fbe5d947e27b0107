/*
 * Draws grid lines and maps points to cells over the same area. IsIn and draw both turn away cell
 * sizes below 1 first: a size of 0 would divide by zero in one and keep the other's loops from
 * ending.
 */
#include "ui/Grid.h"

#include "engine/draw/DrawingPrimitives.h"
#include "foundation/Numeric.h"
#include "ui/DrawState.h"

namespace {

constexpr std::uint8_t kAlpha = 160;

}  // namespace

CGrid* CGrid::CreateInstance(int width, int height, int cellWidth, int cellHeight,
                             const engine::Color3B& color) {
    return engine::autoreleased(new CGrid(width, height, cellWidth, cellHeight, color));
}

CGrid::CGrid(int width, int height, int cellWidth, int cellHeight, const engine::Color3B& color)
    : m_width(width),
      m_height(height),
      m_cellWidth(cellWidth),
      m_cellHeight(cellHeight),
      m_color(color) {}

bool CGrid::IsIn(const engine::Point& point, int* column, int* row) const {
    if (m_cellWidth < 1 || m_cellHeight < 1) {
        return false;
    }
    // Truncated before the test, so a point less than a pixel left of or below the origin is in.
    const int dx = Numeric::ToInt(double(point.x) - getPosition().x);
    const int dy = Numeric::ToInt(double(point.y) - getPosition().y);
    if (dx < 0 || dy < 0 || dx >= m_width || dy >= m_height) {
        return false;
    }
    // The outputs are written only as a pair and only for a hit. With width 100 and cells 32 wide,
    // dx 70 gives column 2 and dx 99 the narrower last column 3.
    if (column != nullptr && row != nullptr) {
        *column = dx / m_cellWidth;
        *row = dy / m_cellHeight;
    }
    return true;
}

void CGrid::draw() {
    if (m_cellWidth < 1 || m_cellHeight < 1) {
        return;
    }
    ui::BeginShape(m_color.r, m_color.g, m_color.b, kAlpha);
    const float w = static_cast<float>(m_width);
    const float h = static_cast<float>(m_height);
    // Width 100 with cells of 32 gives lines at 0, 32, 64 and 96. The long long counter lets the
    // last step pass the largest int without overflow.
    for (long long x = 0; x <= m_width; x += m_cellWidth) {
        engine::drawLine(engine::Point(float(x), 0), engine::Point(float(x), h));
    }
    for (long long y = 0; y <= m_height; y += m_cellHeight) {
        engine::drawLine(engine::Point(0, float(y)), engine::Point(w, float(y)));
    }
    ui::EndShape();
}
