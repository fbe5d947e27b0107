/*
 * Compares pixels of a frame held top row first with colours expected at scene points, whose y
 * runs upwards, and answers with GoogleTest results whose text says what differed. ColourNear does
 * the flip and the comparison, and ColourAround calls it for a point and its neighbours. SameFrame
 * takes no tolerance. Alpha plays no part in the comparisons.
 */
#include "support/FrameProbe.h"

#include <cstdlib>

namespace testsupport {

::testing::AssertionResult ColourNear(const Picture& frame, int x, int y, Rgba want,
                                      int tolerance) {
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) {
        return ::testing::AssertionFailure() << "(" << x << "," << y << ") lies outside the frame";
    }
    // In a frame 320 high, scene y 0 is row 319 and y 319 is row 0.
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
            // A neighbour outside the frame just fails here, so points on the border can be probed
            // too.
            if (ColourNear(frame, x + dx, y + dy, want, tolerance)) {
                return ::testing::AssertionSuccess();
            }
        }
    }
    // Nothing matched, so this repeats the centre's check for a failure text that names the point
    // asked for.
    return ColourNear(frame, x, y, want, tolerance);
}

::testing::AssertionResult SameFrame(const Picture& got, const Picture& want) {
    if (got.width != want.width || got.height != want.height) {
        return ::testing::AssertionFailure() << "sizes differ";
    }
    long differ = 0;
    long first = -1;
    for (std::size_t i = 0; i < got.pixels.size(); ++i) {
        const Rgba& a = got.pixels[i];
        const Rgba& b = want.pixels[i];
        if (a.r != b.r || a.g != b.g || a.b != b.b) {
            // The index is taken only while the count is still 0, so later differences leave it
            // alone.
            first = differ++ == 0 ? long(i) : first;
        }
    }
    if (differ == 0) {
        return ::testing::AssertionSuccess();
    }
    // In a frame 4 wide and 3 high, index 6 is column 2 of row 1, reported as (2,1).
    const Rgba& a = got.pixels[std::size_t(first)];
    const Rgba& b = want.pixels[std::size_t(first)];
    // Scene coordinates, as the other probes take them.
    return ::testing::AssertionFailure()
           << differ << " pixels differ, the first at (" << first % got.width << ","
           << got.height - 1 - first / got.width << "): (" << int(a.r) << "," << int(a.g) << ","
           << int(a.b) << ") for (" << int(b.r) << "," << int(b.g) << "," << int(b.b) << ")";
}

}  // namespace testsupport
