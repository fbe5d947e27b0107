// Draws the whole art of a pack from its recipes and its content: the five sheets with every
// fixed and content frame, the fonts, the company picture, the board pictures, the more-games
// icons and the sounds, as the files to put in the package.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/Content.h"

namespace art {

struct ArtFile {
    std::string name;  // relative to the package's resource folder
    std::vector<std::uint8_t> bytes;
    bool encipher = false;  // pictures that the game reads through its own picture loader
};

// False, with the reason, when a recipe is malformed, a fixed frame, font, picture or sound
// has no recipe, or the frames do not fit their sheets.
bool MakeArt(const std::string& recipeDir, const Content& content, std::vector<ArtFile>& files,
             std::string& error);

}  // namespace art
