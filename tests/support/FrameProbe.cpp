#include "support/FrameProbe.h"

#include <cstdlib>

namespace testsupport {

::testing::AssertionResult ColourNear(const Picture& frame, int x, int y, Rgba want,
                                      int tolerance) {
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) {
        return ::testing::AssertionFailure() << "(" << x << "," << y << ") lies outside the frame";
    }
    const Rgba got = frame.at(x, frame.height - 1 - y);
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "at (" << x << "," << y << "): got (" << int(got.r) << "," << int(got.g) << ","
           << int(got.b) << "), want (" << int(want.r) << "," << int(want.g) << "," << int(want.b)
           << ")";
}

::testing::AssertionResult ColourAround(const Picture& frame, int x, int y, Rgba want,
                                        int tolerance) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (ColourNear(frame, x + dx, y + dy, want, tolerance)) {
                return ::testing::AssertionSuccess();
            }
        }
    }
    return ColourNear(frame, x, y, want, tolerance);
}

}  // namespace testsupport
