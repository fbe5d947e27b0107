/*
 * Judges the boxes of one probe pass against layout rules and gives each verdict as a googletest
 * result. The rule checks walk the boxes and gather a line of text for each broken case; Result
 * turns no text into success and any text into a failure that carries it, so one run shows all the
 * faults. The predicates choose which boxes a rule applies to, while the geometry comes from
 * Overlap, Inside and LightArtUnder.
 */
#include "LayoutChecks.h"

#include <algorithm>
#include <sstream>

namespace layout {
namespace {

::testing::AssertionResult Result(const std::ostringstream& faults) {
    if (faults.str().empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << faults.str();
}

}  // namespace

BoxTest Named(std::vector<std::string> names) {
    return [names = std::move(names)](const Box& box) {
        return std::find(names.begin(), names.end(), box.name) != names.end();
    };
}

BoxTest NameStarts(const std::string& prefix) {
    return [prefix](const Box& box) { return box.name.starts_with(prefix); };
}

bool IsText(const Box& box) {
    return box.kind == Box::kText;
}

bool Any(const Box&) {
    return true;
}

Boxes Pick(const Boxes& boxes, const BoxTest& which) {
    Boxes picked;
    std::copy_if(boxes.begin(), boxes.end(), std::back_inserter(picked), which);
    return picked;
}

::testing::AssertionResult TextsReadClearly(const Boxes& boxes, const BoxTest& which) {
    std::ostringstream faults;
    const Box screen = Screen();
    for (const Box& text : boxes) {
        if (text.kind != Box::kText || !which(text)) {
            continue;
        }
        if (!Inside(text, screen)) {
            faults << "\n  " << text.Describe() << " runs off the screen";
        }
        for (const Box& other : boxes) {
            if (&other == &text || !Overlap(text, other)) {
                continue;
            }
            if (other.kind == Box::kText) {
                // When both texts are picked, the outer loop meets the pair twice, and only the
                // pass where other stands later in the vector reports it. A text that is not
                // picked is never the outer one, so its overlap is reported at once.
                if (&other > &text || !which(other)) {
                    faults << "\n  " << text.Describe() << " overlaps " << other.Describe();
                }
                continue;
            }
            // Something drawn later may cover the text wholly or lie wholly within it. A partial
            // overlap fails in either drawing order, and so does a smaller sprite beneath the
            // text.
            const bool later = other.order > text.order;
            if (Inside(text, other)) {
                if (!later && LightArtUnder(text, other)) {
                    faults << "\n  " << text.Describe() << " stands on the light art of "
                           << other.Describe();
                }
            } else if (!(later && Inside(other, text))) {
                faults << "\n  " << text.Describe() << " runs over the edge of "
                       << other.Describe();
            }
        }
    }
    return Result(faults);
}

::testing::AssertionResult AllInside(const Boxes& boxes, const BoxTest& which, const Box& outer) {
    std::ostringstream faults;
    for (const Box& box : boxes) {
        if (which(box) && !Inside(box, outer)) {
            faults << "\n  " << box.Describe() << " is not inside " << outer.Describe();
        }
    }
    return Result(faults);
}

::testing::AssertionResult Apart(const Boxes& boxes, const BoxTest& a, const BoxTest& b) {
    std::ostringstream faults;
    for (const Box& x : boxes) {
        for (const Box& y : boxes) {
            // Nesting passes in both directions, so two boxes with the same corners pass as well.
            if (&x == &y || !a(x) || !b(y) || !Overlap(x, y) || Inside(x, y) || Inside(y, x)) {
                continue;
            }
            // Each pair once when both tests pick both boxes.
            if (a(y) && b(x) && &y < &x) {
                continue;
            }
            faults << "\n  " << x.Describe() << " overlaps " << y.Describe();
        }
    }
    return Result(faults);
}

}  // namespace layout
