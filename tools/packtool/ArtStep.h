// The art step of packtool build and check: the pictures, sheets, fonts and sounds, made from
// the recipes in SAMPLE_DIR/art and the names the pack's own content gives.
#pragma once

#include <string>
#include <vector>

#include "tools/packtool/RecordRules.h"
#include "tools/packtool/Verb.h"

namespace ziptool {
struct ZipEntry;
}

namespace packtool {

// The recipes' folder inside a sample folder; build packs nothing from it directly.
constexpr std::string_view kArtFolder = "art/";

// Whether the sample folder has art recipes.
bool HasArt(const std::string& sampleDir);

// The package at path holds the data entries (and nothing else): installs it, reads the
// content through the game's readers, draws the art and writes the package again with the
// art added. On failure the package is removed, so that no half-made pack stays behind.
bool AddArt(const std::string& sampleDir, const std::string& path, const Key& key,
            std::vector<ziptool::ZipEntry>& entries, std::string& error);

// Adds a problem for every missing or broken frame, font, picture and sound of the installed
// package.
void CheckArtOf(Problems& problems);

}  // namespace packtool
