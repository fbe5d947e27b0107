// Conversions of numbers that come from content files. A float or double that is narrowed to an
// int is clamped to the int range first, and a double narrowed to a float to the float range, so
// that no value read from a file makes a conversion undefined.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Numeric {

// Truncates toward zero; NaN gives 0, values past the int range give its nearest bound.
inline int ToInt(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= 2147483647.0) {
        return std::numeric_limits<int>::max();
    }
    if (v <= -2147483648.0) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}

// A finite double beyond the float range becomes the largest float of its sign; infinities and
// NaN stay what they are.
inline float ToFloat(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax && !std::isinf(v)) {
        return std::numeric_limits<float>::max();
    }
    if (v < -kMax && !std::isinf(v)) {
        return -std::numeric_limits<float>::max();
    }
    return static_cast<float>(v);
}

// A 64-bit result held at the int range.
inline int Saturate(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (v < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}

// a + b, held at the int range instead of overflowing.
inline int AddClamped(int a, int b) {
    return Saturate(static_cast<std::int64_t>(a) + b);
}

}  // namespace Numeric
