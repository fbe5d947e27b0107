// The rules a screen's layout keeps, over the boxes of a LayoutProbe. Each answers a failure
// that names every box that breaks it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LayoutProbe.h"

namespace layout {

using Boxes = std::vector<Box>;
using BoxTest = std::function<bool(const Box&)>;

// A test of a box by its name: the frame names listed, a text, any box.
BoxTest Named(std::vector<std::string> names);
BoxTest NameStarts(const std::string& prefix);
bool IsText(const Box& box);
bool Any(const Box& box);

// Every text (those that `which` picks) reads clearly: it overlaps no other text; a sprite or
// panel that it touches holds it wholly (a picture under it, or a panel around it, drawn
// before it), and that picture has no light letters or signs of its own under it; and the text
// lies on the screen. A text wholly covered by something drawn later is hidden, not cut.
::testing::AssertionResult TextsReadClearly(const Boxes& boxes, const BoxTest& which = IsText);

// The boxes that `which` picks stay inside the box `outer`.
::testing::AssertionResult AllInside(const Boxes& boxes, const BoxTest& which, const Box& outer);

// No box that `a` picks partly covers one that `b` picks (lying wholly inside it is allowed:
// a picture on a panel).
::testing::AssertionResult Apart(const Boxes& boxes, const BoxTest& a, const BoxTest& b);

// The boxes that `which` picks, in drawing order.
Boxes Pick(const Boxes& boxes, const BoxTest& which);

}  // namespace layout
