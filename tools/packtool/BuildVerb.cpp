// build: a content pack's sources as the game's package archive. Under SAMPLE_DIR (at any depth):
//   NAME.txt   a record file, enciphered as it stands
//   NAME.map   a level map in its text form (MapSource.h), compiled and enciphered
//   *.md, *.list   notes for people and tools, not packed
//   art/*.txt  the art recipes, from which the art step draws pictures and sounds (ArtStep.h);
//              a pack without them gets no art
// Each goes to "assets/large/NAME.cpt"; folders only sort the sources, so two sources of one
// name are an error. The entries are sorted by name and the containers padded with zeros, so
// the same sources always give the same archive, byte for byte.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Text.h"
#include "tools/packtool/ArtStep.h"
#include "tools/packtool/MapSource.h"
#include "tools/packtool/Verb.h"
#include "tools/zip/ZipWriter.h"

namespace packtool {
namespace {

std::string_view BaseName(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The plain bytes a source packs as, or false with the reason.
bool PlainBytes(const std::string& path, std::vector<unsigned char>& plain, std::string& error) {
    if (!ReadFile(path, plain, error)) {
        return false;
    }
    if (HasExtension(path, "txt")) {
        return true;
    }
    MapSource map;
    std::string text(plain.begin(), plain.end());
    if (!ParseMapSource(text, map, error)) {
        error = path + ": " + error;
        return false;
    }
    plain = CompileMap(map);
    return true;
}

bool Build(const Args& args, Result& result) {
    Key key{};
    const std::string& dir = args.positional[0];
    std::vector<std::string> files;
    if (!KeyOption(args, key, result.error) || !ListFiles(dir, files, result.error)) {
        return false;
    }
    std::vector<ziptool::ZipEntry> entries;
    for (const std::string& file : files) {
        if (HasExtension(file, "md") || HasExtension(file, "list") ||
            (file.rfind(kArtFolder, 0) == 0 && HasExtension(file, "txt"))) {
            continue;
        }
        const std::string path = dir + "/" + file;
        if (!HasExtension(file, "txt") && !HasExtension(file, "map")) {
            result.error = path + ": not a record file (.txt) or a level map (.map)";
            return false;
        }
        ziptool::ZipEntry entry;
        entry.name = "assets/large/" + std::string(BaseName(file)) + ".cpt";
        auto same = [&](const ziptool::ZipEntry& e) { return e.name == entry.name; };
        if (std::any_of(entries.begin(), entries.end(), same)) {
            result.error = path + ": a second source named " + std::string(BaseName(file));
            return false;
        }
        std::vector<unsigned char> plain;
        if (!PlainBytes(path, plain, result.error)) {
            return false;
        }
        if (!Encipher(key, plain, entry.bytes, result.error)) {
            result.error = path + " is " + result.error;
            return false;
        }
        entries.push_back(std::move(entry));
    }
    std::sort(
        entries.begin(), entries.end(),
        [](const ziptool::ZipEntry& a, const ziptool::ZipEntry& b) { return a.name < b.name; });
    if (!WritePackage(args.positional[1], entries, result.error)) {
        return false;
    }
    return !HasArt(dir) || AddArt(dir, args.positional[1], key, entries, result.error);
}

const VerbRegistration kBuild(
    {"build",
     "packs a pack's sources (record files, maps, art recipes) as the game's package",
     "[--key HEX] SAMPLE_DIR OUT.apk",
     {"--key"},
     2,
     Build});

}  // namespace
}  // namespace packtool
