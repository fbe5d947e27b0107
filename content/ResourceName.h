// Names that content hands to the resource lookup (a map's battle file and picture, frame
// names, a downloaded list's icons) must stay inside the package.
#pragma once

#include <string_view>

// True for a non-empty name that the lookup resolves inside the package: it does not start
// with "/", has no ":" as its second character (the record-file reader opens such names from
// the file system too), and has no ".." path segment ("/" and "\" both separate segments).
bool IsResourceName(std::string_view name);
