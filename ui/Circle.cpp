/*
 * Draws a ring around the node's origin with the engine's primitives, between the switch to
 * untextured drawing and the switch back.
 */
#include "ui/Circle.h"

#include "engine/draw/DrawingPrimitives.h"
#include "ui/DrawState.h"

namespace {

// The same count serves every radius, so the number of segments does not grow with the ring.
constexpr unsigned kSegments = 400;
constexpr float kStartAngle = 3.14f;

}  // namespace

CCircle* CCircle::CreateInstance(int radius, const engine::Color4B& color, bool fill) {
    return engine::autoreleased(new CCircle(radius, color, fill));
}

CCircle::CCircle(int radius, const engine::Color4B& color, bool fill)
    : m_radius(radius), m_fill(fill), m_color(color) {}

void CCircle::draw() {
    ui::BeginShape(m_color.r, m_color.g, m_color.b, m_color.a);
    engine::drawCircle(engine::Point(0, 0), static_cast<float>(m_radius), kStartAngle, kSegments,
                       false);
    ui::EndShape();
}
