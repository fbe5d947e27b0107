// pack: a folder as a package archive, one entry "assets/large/<path>" per file, sorted by
// path, with fixed timestamps, so that the same folder always gives the same archive.
#include <string>
#include <vector>

#include "tools/packtool/Verb.h"
#include "tools/zip/ZipWriter.h"

namespace packtool {
namespace {

bool Pack(const Args& args, Result& result) {
    const std::string& dir = args.positional[0];
    const std::string& out = args.positional[1];
    std::vector<std::string> files;
    if (!ListFiles(dir, files, result.error)) {
        return false;
    }
    std::vector<ziptool::ZipEntry> entries;
    for (const std::string& file : files) {
        ziptool::ZipEntry entry;
        entry.name = "assets/large/" + file;
        if (!ReadFile(dir + "/" + file, entry.bytes, result.error)) {
            return false;
        }
        entries.push_back(std::move(entry));
    }
    return WritePackage(out, entries, result.error);
}

const VerbRegistration kPack({"pack",
                              "packs a folder as a package archive, each file as it stands",
                              "DIR OUT.apk",
                              {},
                              2,
                              Pack});

}  // namespace
}  // namespace packtool
