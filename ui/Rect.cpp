/*
 * Draws a rectangle as a closed four-point polygon, reading the stored size, colour and fill flag
 * at each draw.
 */
#include "ui/Rect.h"

#include "engine/draw/DrawingPrimitives.h"
#include "ui/DrawState.h"

CRect* CRect::CreateInstance(int width, int height, const engine::Color4B& color, bool fill) {
    return engine::autoreleased(new CRect(width, height, color, fill));
}

CRect::CRect(int width, int height, const engine::Color4B& color, bool fill)
    : m_width(width), m_height(height), m_fill(fill), m_color(color) {}

void CRect::SetSize(int width, int height) {
    m_width = width;
    m_height = height;
}

void CRect::draw() {
    ui::BeginShape(m_color.r, m_color.g, m_color.b, m_color.a);
    // The halves are whole numbers, so an odd size loses one unit: width 5 gives x = 2, a shape 4
    // across.
    const float x = static_cast<float>(m_width / 2);
    const float y = static_cast<float>(m_height / 2);
    const engine::Point corners[] = {{-x, y}, {x, y}, {x, -y}, {-x, -y}};
    engine::drawPoly(corners, 4, true, m_fill);
    ui::EndShape();
}
