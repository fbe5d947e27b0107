// The textured triangles gathered for one draw call: their vertices through the model-view
// matrix they were drawn under, with texture coordinates and colours, in one interleaved vertex
// buffer, in the order they were drawn. The state cache keeps one and draws it with an identity
// model-view matrix.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/gl/Gl.h"
#include "engine/gl/Matrix.h"

namespace engine::gl {

// The GL state the cache keeps, each item either known (asked for, or issued) or not.
struct GlState {
    enum class Colour : std::uint8_t { kUnknown, kBytes, kFloats };

    // Bits of the capabilities and of the client arrays the cache keeps.
    std::uint8_t capsKnown = 0;
    std::uint8_t caps = 0;
    std::uint8_t arraysKnown = 0;
    std::uint8_t arrays = 0;
    bool blendKnown = false;
    Enum blendSrc = 0;
    Enum blendDst = 0;
    bool textureKnown = false;
    unsigned texture = 0;
    Colour colourKind = Colour::kUnknown;
    std::array<float, 4> colour{};

    void setBlend(Enum src, Enum dst) {
        blendKnown = true;
        blendSrc = src;
        blendDst = dst;
    }
    void setTexture(unsigned name) {
        textureKnown = true;
        texture = name;
    }
    bool operator==(const GlState&) const = default;
};

class QuadBatch {
public:
    // Whether a draw of this mode can join a batch: triangles, or a triangle strip.
    static bool takes(Enum mode, int count);

    bool empty() const { return m_vertices.empty(); }
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    void clear() { m_vertices.clear(); }
    // Adds the draw's triangles (a strip as the triangles GL makes of it, each in the vertex
    // order GL gives it), their vertices through m.
    void add(const Matrix& m, const TexturedDraw& draw);
    // Points the three arrays at the buffer and draws every triangle in one call.
    void issue(Backend& target) const;

    // The state the batch is drawn with, texture and blending included.
    GlState state;

private:
    struct Vertex {
        float x, y, z;
        float s, t;
        Color4B color;
    };
    void addVertex(const Matrix& m, const TexturedDraw& draw, int i);

    std::vector<Vertex> m_vertices;
};

}  // namespace engine::gl
