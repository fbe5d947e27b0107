// pack: a folder as a package archive, one entry "assets/large/<path>" per file, sorted by
// path, with fixed timestamps, so that the same folder always gives the same archive.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/packtool/Verb.h"
#include "tools/zip/ZipWriter.h"

namespace packtool {
namespace {

namespace fs = std::filesystem;

bool CollectFiles(const std::string& dir, std::vector<std::string>& files, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = dir + " is not a folder";
        return false;
    }
    fs::recursive_directory_iterator it(dir, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            files.push_back(fs::relative(it->path(), dir, ec).generic_string());
        }
    }
    if (ec) {
        error = "cannot list " + dir + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    return true;
}

bool Pack(const Args& args, Result& result) {
    const std::string& dir = args.positional[0];
    const std::string& out = args.positional[1];
    std::vector<std::string> files;
    if (!CollectFiles(dir, files, result.error)) {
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
    std::string partial = out + ".partial";
    std::remove(partial.c_str());
    if (!ziptool::WriteZip(partial, entries, result.error)) {
        std::remove(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), out.c_str()) != 0) {
        std::remove(partial.c_str());
        result.error = "cannot write " + out;
        return false;
    }
    return true;
}

const VerbRegistration kPack({"pack", "DIR OUT.apk", {}, 2, Pack});

}  // namespace
}  // namespace packtool
