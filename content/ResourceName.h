// Names that content files hand to the resource lookup (a map's battle file and picture) must
// stay inside the package: a name the lookup would read from the file system, or one that
// climbs out of its folder, is refused.
#pragma once

#include <string_view>

// True for a non-empty name that the lookup resolves inside the package: it does not start
// with "/", has no ":" as its second character (a drive path), and holds no "..".
inline bool IsResourceName(std::string_view name) {
    return !name.empty() && name.front() != '/' && !(name.size() > 1 && name[1] == ':') &&
           name.find("..") == std::string_view::npos;
}
