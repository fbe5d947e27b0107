// A rectangle centred on the node's origin, filled or outlined, in one colour.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

class CRect : public engine::Node {
public:
    // An autoreleased node.
    static CRect* CreateInstance(int width, int height, const engine::Color4B& color, bool fill);

    void SetColor(const engine::Color4B& color) { m_color = color; }
    void SetSize(int width, int height);
    void SetFill(bool fill) { m_fill = fill; }
    const engine::Color4B& GetColor() const { return m_color; }

    void draw() override;

protected:
    CRect(int width, int height, const engine::Color4B& color, bool fill);

private:
    int m_width;
    int m_height;
    bool m_fill;
    engine::Color4B m_color;
};
