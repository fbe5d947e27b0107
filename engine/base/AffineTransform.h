// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The transform that applies `first`, then this one.
    AffineTransform after(const AffineTransform& first) const;
    // The inverse; a singular transform (a zero scale) inverts to the identity.
    AffineTransform inverse() const;
    AffineTransform translated(float x, float y) const;
    AffineTransform scaled(float sx, float sy) const;
    // Rotated by `radians` counter-clockwise.
    AffineTransform rotated(float radians) const;
    // Column-major 4x4 matrix for the GL facade.
    void toMatrix4(float m[16]) const;
};

}  // namespace engine
