/*
 * Gathers textured draws as plain triangles that can share one draw call. A caller asks takes
 * first, since add does not check mode or count; add moves the vertices through the matrix on the
 * CPU, and issue sends them without clearing the buffer.
 */
#include "engine/gl/QuadBatch.h"

namespace engine::gl {

bool QuadBatch::takes(Enum mode, int count) {
    // A count that is no multiple of 3 would shift the grouping of every triangle added after it.
    return (mode == kTriangles && count > 0 && count % 3 == 0) ||
           (mode == kTriangleStrip && count >= 3);
}

void QuadBatch::addVertex(const Matrix& m, const TexturedDraw& draw, int i) {
    const float x = draw.vertices[i * 2];
    const float y = draw.vertices[i * 2 + 1];
    m_vertices.push_back({m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13],
                          m[2] * x + m[6] * y + m[14], draw.texCoords[i * 2],
                          draw.texCoords[i * 2 + 1], draw.colors ? draw.colors[i] : draw.color});
}

void QuadBatch::add(const Matrix& m, const TexturedDraw& draw) {
    if (draw.mode == kTriangles) {
        for (int i = 0; i < draw.count; ++i) {
            addVertex(m, draw, i);
        }
        return;
    }
    // Strip triangle i is (i, i + 1, i + 2), an odd one (i + 1, i, i + 2) to keep its facing.
    for (int i = 0; i + 2 < draw.count; ++i) {
        // Four strip vertices give (0, 1, 2) and (2, 1, 3).
        const bool odd = i % 2 != 0;
        addVertex(m, draw, odd ? i + 1 : i);
        addVertex(m, draw, odd ? i : i + 1);
        addVertex(m, draw, i + 2);
    }
}

void QuadBatch::issue(Backend& target) const {
    if (m_vertices.empty()) {
        return;
    }
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = m_vertices.front();
    // These addresses point into m_vertices, so they go stale once add makes it grow.
    target.vertexPointer(3, kFloat, kStride, &first.x);
    target.texCoordPointer(2, kFloat, kStride, &first.s);
    target.colorPointer(4, kUnsignedByte, kStride, &first.color);
    target.drawArrays(kTriangles, 0, vertexCount());
}

}  // namespace engine::gl
