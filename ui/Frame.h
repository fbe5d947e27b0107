// Chosen edges of a box centred on the node's origin, in one colour.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

class CFrame : public engine::Node {
public:
    // Edge bits.
    enum { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

    // An autoreleased node.
    static CFrame* CreateInstance(int width, int height, int edges, const engine::Color4B& color);

    // Sets (on) or clears (off) the mask's edge bits.
    void Enable(int mask, bool on) { m_edges = on ? (m_edges | mask) : (m_edges & ~mask); }
    // Replaces the edges.
    void Set(int edges) { m_edges = edges; }
    int GetEdges() const { return m_edges; }

    void draw() override;

protected:
    CFrame(int width, int height, int edges, const engine::Color4B& color);

private:
    int m_width;
    int m_height;
    int m_edges;
    engine::Color4B m_color;
};
