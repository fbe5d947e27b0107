/*
 * Draws the box edges whose bits are set, each as a separate line, inside one untextured drawing
 * bracket.
 */
#include "ui/Frame.h"

#include "engine/draw/DrawingPrimitives.h"
#include "ui/DrawState.h"

CFrame* CFrame::CreateInstance(int width, int height, int edges, const engine::Color4B& color) {
    return engine::autoreleased(new CFrame(width, height, edges, color));
}

CFrame::CFrame(int width, int height, int edges, const engine::Color4B& color)
    : m_width(width), m_height(height), m_edges(edges), m_color(color) {}

void CFrame::draw() {
    ui::BeginShape(m_color.r, m_color.g, m_color.b, m_color.a);
    // The halves are whole numbers, so an odd size loses one: width 101 gives x = 50 and a box 100
    // wide.
    const float x = static_cast<float>(m_width / 2);
    const float y = static_cast<float>(m_height / 2);
    // Each bit is tested alone, so edges 5 (kLeft and kRight) draws just the two vertical lines.
    if (m_edges & kLeft) {
        engine::drawLine(engine::Point(-x, -y), engine::Point(-x, y));
    }
    if (m_edges & kRight) {
        engine::drawLine(engine::Point(x, -y), engine::Point(x, y));
    }
    if (m_edges & kTop) {
        engine::drawLine(engine::Point(-x, y), engine::Point(x, y));
    }
    if (m_edges & kBottom) {
        engine::drawLine(engine::Point(-x, -y), engine::Point(x, -y));
    }
    ui::EndShape();
}
