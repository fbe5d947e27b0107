// Column-major 4x4 matrices as the fixed-function GL keeps them, the transforms the facade's
// matrix calls multiply in, and the two stacks (model-view and projection) those calls work on.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/gl/Gl.h"

namespace engine::gl {

using Matrix = std::array<float, 16>;

inline constexpr Matrix kIdentityMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// a x b: b applied first.
Matrix product(const Matrix& a, const Matrix& b);
Matrix translation(float x, float y, float z);
// About the axis (x, y, z), counter-clockwise seen from its tip, as glRotate.
Matrix rotation(float degrees, float x, float y, float z);
Matrix scaling(float x, float y, float z);
Matrix orthographic(float left, float right, float bottom, float top, float zNear, float zFar);
Matrix fromArray(const float m[16]);
// Whether the matrix keeps w = 1 for points of the plane z = 0 (no perspective part).
bool keepsW(const Matrix& m);

// The model-view and projection stacks and the mode that picks the one the calls work on.
class MatrixStacks {
public:
    MatrixStacks();

    void setMode(Enum mode) { m_mode = mode; }
    Enum mode() const { return m_mode; }
    void load(const Matrix& m) { stack().back() = m; }
    void multiply(const Matrix& m) { stack().back() = product(stack().back(), m); }
    void push() { stack().push_back(stack().back()); }
    // The last matrix of a stack stays.
    void pop();

    const Matrix& modelView() const { return m_modelView.back(); }
    const Matrix& projection() const { return m_projection.back(); }
    std::size_t modelViewDepth() const { return m_modelView.size(); }

private:
    std::vector<Matrix>& stack() { return m_mode == kProjection ? m_projection : m_modelView; }

    Enum m_mode = kModelView;
    std::vector<Matrix> m_modelView;
    std::vector<Matrix> m_projection;
};

}  // namespace engine::gl
