/*
 * Checks a name segment by segment, splitting at either slash.
 */
#include "content/ResourceName.h"

bool IsResourceName(std::string_view name) {
    if (name.empty() || name.front() == '/' || (name.size() > 1 && name[1] == ':')) {
        return false;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find_first_of("/\\", start);
        // The whole segment must equal "..", so "a/../b" is refused while "a..b" passes.
        if (name.substr(start, end == std::string_view::npos ? end : end - start) == "..") {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        start = end + 1;
    }
}
