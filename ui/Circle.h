// A circle outline centred on the node's origin, in one colour. The fill flag is kept for the
// callers but the circle is always drawn as an outline.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

class CCircle : public engine::Node {
public:
    // An autoreleased node.
    static CCircle* CreateInstance(int radius, const engine::Color4B& color, bool fill);

    void SetR(int radius) { m_radius = radius; }
    int GetR() const { return m_radius; }
    void SetColor(const engine::Color4B& color) { m_color = color; }
    const engine::Color4B& GetColor() const { return m_color; }
    void SetFill(bool fill) { m_fill = fill; }

    void draw() override;

protected:
    // For nodes built on the circle (the tower ring).
    CCircle(int radius, const engine::Color4B& color, bool fill);

private:
    int m_radius;
    bool m_fill;
    engine::Color4B m_color;
};
