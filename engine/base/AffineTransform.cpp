/*
 * Builds every change by composition: translated, scaled and rotated put the new step before the
 * existing transform, so it acts in local coordinates and the order of calls matters.
 */
#include "engine/base/AffineTransform.h"

#include <cmath>

namespace engine {

AffineTransform AffineTransform::after(const AffineTransform& f) const {
    return {a * f.a + c * f.b, b * f.a + d * f.b,        a * f.c + c * f.d,
            b * f.c + d * f.d, a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) {
        return identity();
    }
    // Scale 2 with tx = 6 has det 4 and k = 0.25, giving scale 0.5 and tx = -3.
    const float k = 1 / det;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

AffineTransform AffineTransform::translated(float x, float y) const {
    // On a transform scaled by 2, moving x by 3 adds 6 to tx.
    return after({1, 0, 0, 1, x, y});
}

AffineTransform AffineTransform::scaled(float sx, float sy) const {
    return after({sx, 0, 0, sy, 0, 0});
}

AffineTransform AffineTransform::rotated(float radians) const {
    const float s = std::sin(radians);
    const float co = std::cos(radians);
    return after({co, s, -s, co, 0, 0});
}

void AffineTransform::toMatrix4(float m[16]) const {
    // The translation lands in elements 12 and 13; z passes through unchanged.
    const float values[16] = {a, b, 0, 0, c, d, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    for (int i = 0; i < 16; ++i) {
        m[i] = values[i];
    }
}

}  // namespace engine
