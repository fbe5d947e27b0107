/*
 * Builds the 4x4 transforms and multiplies them, with element (row, col) at index col * 4 + row.
 * The builders start from the identity and set only the elements they change, so a translation
 * sits in 12 to 14. MatrixStacks multiplies such a matrix onto the right of the top one, so the
 * newest transform reaches a point first.
 */
#include "engine/gl/Matrix.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace engine::gl {

Matrix product(const Matrix& a, const Matrix& b) {
    Matrix r{};
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                // Row of a times column of b: r[12] is a[0]*b[12] + a[4]*b[13] + a[8]*b[14] +
                // a[12]*b[15].
                sum += a[k * 4 + row] * b[col * 4 + k];
            }
            r[col * 4 + row] = sum;
        }
    }
    return r;
}

Matrix translation(float x, float y, float z) {
    Matrix m = kIdentityMatrix;
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

Matrix rotation(float degrees, float x, float y, float z) {
    Matrix m = kIdentityMatrix;
    const float length = std::sqrt(x * x + y * y + z * z);
    // An axis of no length cannot be normalised: the divisions below would give NaN.
    if (length == 0) {
        return m;
    }
    // About the z axis alone (all that 2D drawing turns) the plane's part is exact.
    if (x == 0 && y == 0) {
        // Only the sign of z counts here: 90 degrees about (0, 0, -2) is -90 about +z.
        const float rad = (z < 0 ? -degrees : degrees) * std::numbers::pi_v<float> / 180;
        m[0] = std::cos(rad);
        m[1] = std::sin(rad);
        m[4] = -std::sin(rad);
        m[5] = std::cos(rad);
        return m;
    }
    x /= length;
    y /= length;
    z /= length;
    const float rad = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    const float t = 1 - c;
    m[0] = x * x * t + c;
    m[1] = y * x * t + z * s;
    m[2] = x * z * t - y * s;
    m[4] = x * y * t - z * s;
    m[5] = y * y * t + c;
    m[6] = y * z * t + x * s;
    m[8] = x * z * t + y * s;
    m[9] = y * z * t - x * s;
    m[10] = z * z * t + c;
    return m;
}

Matrix scaling(float x, float y, float z) {
    Matrix m = kIdentityMatrix;
    m[0] = x;
    m[5] = y;
    m[10] = z;
    return m;
}

Matrix orthographic(float l, float r, float b, float t, float n, float f) {
    Matrix m = kIdentityMatrix;
    m[0] = 2 / (r - l);
    m[5] = 2 / (t - b);
    m[10] = -2 / (f - n);
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[14] = -(f + n) / (f - n);
    return m;
}

Matrix fromArray(const float m[16]) {
    Matrix out;
    std::memcpy(out.data(), m, sizeof(out));
    return out;
}

bool keepsW(const Matrix& m) {
    // m[11] is left out because z = 0 cancels it.
    return m[3] == 0 && m[7] == 0 && m[15] == 1;
}

MatrixStacks::MatrixStacks() : m_modelView{kIdentityMatrix}, m_projection{kIdentityMatrix} {}

void MatrixStacks::pop() {
    // Keeps at least one matrix in the stack, which back() in load, multiply and push relies on.
    if (stack().size() > 1) {
        stack().pop_back();
    }
}

}  // namespace engine::gl
