/*
 * Adds generated art to a package and reports problems with existing art. AddArt installs the
 * package, reads its content, makes the art for it, and writes the package again with the old and
 * new entries together. If any step fails, the package file is removed.
 */
#include "tools/packtool/ArtStep.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tools/art/CheckArt.h"
#include "tools/art/Content.h"
#include "tools/art/MakeArt.h"
#include "tools/zip/ZipWriter.h"

namespace packtool {
namespace {

// Always returns false, so a caller can clean up and report failure in one return.
bool Fail(const std::string& path) {
    std::remove(path.c_str());
    return false;
}

}  // namespace

bool HasArt(const std::string& sampleDir) {
    std::error_code ec;
    // The error code overload makes a missing folder a plain false instead of an exception.
    return std::filesystem::is_directory(sampleDir + "/" + std::string(kArtFolder), ec);
}

bool AddArt(const std::string& sampleDir, const std::string& path, const Key& key,
            std::vector<ziptool::ZipEntry>& entries, std::string& error) {
    if (!InstallPackage(path, key, error)) {
        return Fail(path);
    }
    art::Content content = art::ReadContent();
    std::vector<art::ArtFile> files;
    if (!art::MakeArt(sampleDir + "/" + std::string(kArtFolder), content, files, error)) {
        return Fail(path);
    }
    for (art::ArtFile& file : files) {
        ziptool::ZipEntry entry;
        entry.name = "assets/large/" + file.name + (file.encipher ? ".cpt" : "");
        // Entries are added as the loop goes, so this also catches two art files with one name.
        // The ".cpt" ending is part of the comparison.
        if (std::any_of(entries.begin(), entries.end(),
                        [&](const ziptool::ZipEntry& e) { return e.name == entry.name; })) {
            error = "the art's " + file.name + " is also a data file";
            return Fail(path);
        }
        if (!file.encipher) {
            entry.bytes = std::move(file.bytes);
        } else if (!Encipher(key, file.bytes, entry.bytes, error)) {
            error = file.name + " is " + error;
            return Fail(path);
        }
        entries.push_back(std::move(entry));
    }
    // Sorting makes the order in the package independent of the order in which the art was made.
    std::sort(
        entries.begin(), entries.end(),
        [](const ziptool::ZipEntry& a, const ziptool::ZipEntry& b) { return a.name < b.name; });
    return WritePackage(path, entries, error) || Fail(path);
}

void CheckArtOf(Problems& problems) {
    art::Content content = art::ReadContent();
    std::vector<std::pair<std::string, std::string>> found;
    art::CheckArt(content, found);
    for (const auto& [file, what] : found) {
        problems.Add(file, what);
    }
}

}  // namespace packtool
