// Checks of a frame read back from a render test, at points given in scene coordinates (origin
// at the lower left, y upwards, as the engine draws).
#pragma once

#include <gtest/gtest.h>

#include "support/PictureWriter.h"

namespace testsupport {

// Whether the pixel at (x, y) has the colour within tolerance on every channel.
::testing::AssertionResult ColourNear(const Picture& frame, int x, int y, Rgba want,
                                      int tolerance = 2);
// The same for any pixel within one of (x, y): one-pixel lines may fall on either side.
::testing::AssertionResult ColourAround(const Picture& frame, int x, int y, Rgba want,
                                        int tolerance = 2);

// Whether two frames are the same pixel for pixel; else how many pixels differ and the first.
::testing::AssertionResult SameFrame(const Picture& got, const Picture& want);

}  // namespace testsupport
