// Checks the art of the package installed in the resource lookup: the sheets load through the
// engine's frame cache and hold every fixed and content frame, the fonts have a cell for every
// character the record files use, every picture decodes and every sound is MPEG audio.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/art/Content.h"

namespace art {

// Appends (file, what is wrong) for each problem.
void CheckArt(const Content& content, std::vector<std::pair<std::string, std::string>>& problems);

// Reads a resource through the lookup; empty when it is missing.
std::vector<std::uint8_t> ReadResource(const std::string& name);
// The picture file as the game's picture loader reads it: NAME.cpt deciphered, else NAME.
std::vector<std::uint8_t> ReadPicture(const std::string& name);

}  // namespace art
