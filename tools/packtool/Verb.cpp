/*
 * Keeps the registry of verbs and the key, container, file and package helpers that the verbs
 * share. Static VerbRegistration objects fill the registry before main runs, and main then reads
 * it through FindVerb and Verbs. The helpers that can fail return false and set an error text, so
 * a verb can pass on the first failure as it is. Reading a container chains the key option, the
 * file read and the cipher, while output files are built under a ".partial" name and renamed when
 * complete.
 */
#include "tools/packtool/Verb.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "IbSettings.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "foundation/Crypt.h"
#include "platform/ResourceLookup.h"
#include "tools/common/Hex.h"
#include "tools/zip/ZipWriter.h"

namespace packtool {
namespace {

// A static inside the function is built on the first call, so registrations in other files can run
// in any order during start-up.
std::vector<Verb>& Registry() {
    static std::vector<Verb> verbs;
    return verbs;
}

}  // namespace

// Inserts at the sorted place, so the order of registration does not show: "save-read" lands
// before "save-resave" either way. The verb's name, summary and usage are views, so their texts
// must live as long as the registry, as literals do.
VerbRegistration::VerbRegistration(Verb verb) {
    auto& verbs = Registry();
    auto at = std::lower_bound(verbs.begin(), verbs.end(), verb.name,
                               [](const Verb& v, std::string_view name) { return v.name < name; });
    verbs.insert(at, std::move(verb));
}

const std::vector<Verb>& Verbs() {
    return Registry();
}

// The pointer leads into the registry's vector, so a later registration could make it dangle.
const Verb* FindVerb(std::string_view name) {
    for (const Verb& verb : Registry()) {
        if (verb.name == name) {
            return &verb;
        }
    }
    return nullptr;
}

bool KeyOption(const Args& args, Key& key, std::string& error) {
    auto it = args.options.find("--key");
    if (it == args.options.end()) {
        key = ibsettings::kDataKey;
        return true;
    }
    // key.size() is 8 bytes, two hex digits each, hence the 16 in the message.
    if (!tools::ParseHex(it->second, key.data(), key.size())) {
        error = "--key takes 16 hex digits";
        return false;
    }
    return true;
}

bool ReadContainer(const Args& args, const std::string& path, std::vector<unsigned char>& plain,
                   std::string& error) {
    Key key{};
    // The key is checked first, so a bad --key is reported before the file is touched.
    if (!KeyOption(args, key, error) || !ReadFile(path, plain, error)) {
        return false;
    }
    Crypt::bf cipher;
    cipher.SetKey(key.data(), key.size());
    // The cipher takes int lengths. A larger size would be changed by the cast, so it becomes -1
    // and fails like a bad decipher.
    int length = plain.size() > INT32_MAX
                     ? -1
                     : cipher.Decrypt(plain.data(), static_cast<int>(plain.size()));
    if (length < 0) {
        error = path + " does not decipher (damaged, or another key)";
        return false;
    }
    // Deciphering is done in place, and the plain bytes can be fewer than the container's, so the
    // rest is cut off.
    plain.resize(static_cast<std::size_t>(length));
    return true;
}

bool Encipher(const Key& key, const std::vector<unsigned char>& plain,
              std::vector<unsigned char>& container, std::string& error) {
    Crypt::bf cipher;
    cipher.SetKey(key.data(), key.size());
    int length =
        plain.size() > INT32_MAX ? -1 : cipher.GetEncryptLength(static_cast<int>(plain.size()));
    if (length < 0) {
        error = "too large for a container";
        return false;
    }
    // Zero padding, so that the same plain bytes always give the same container.
    container.assign(static_cast<std::size_t>(length), 0);
    cipher.Encrypt(plain.data(), static_cast<int>(plain.size()), container.data(), length);
    return true;
}

bool ListFiles(const std::string& dir, std::vector<std::string>& files, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = dir + " is not a folder";
        return false;
    }
    // With ec passed in, a folder that cannot be read ends the loop instead of throwing.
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
    // Directory iteration has no fixed order, so sorting makes the list repeatable. It covers the
    // whole vector, including anything the caller had put in it.
    std::sort(files.begin(), files.end());
    return true;
}

bool WritePackage(const std::string& path, const std::vector<ziptool::ZipEntry>& entries,
                  std::string& error) {
    std::string partial = path + ".partial";
    // Clears what an interrupted earlier run may have left under the temporary name.
    std::remove(partial.c_str());
    if (!ziptool::WriteZip(partial, entries, error)) {
        std::remove(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// The key, sub-path, message box and log are touched only after both checks pass. They are
// process-wide, so they stay in force for the rest of the run.
bool InstallPackage(const std::string& path, const Key& key, std::string& error) {
    if (!SetPackagePath(path.c_str())) {
        error = path + ": a package archive's name must contain .apk";
        return false;
    }
    if (!IsZipArchive(path.c_str())) {
        std::error_code ec;
        // Tells a file that is there but is no zip from one that is missing.
        error = std::filesystem::exists(path, ec)
                    ? path + " is not a package archive: it does not open as a zip"
                    : "cannot read " + path;
        return false;
    }
    SetContentKey(key);
    setAppendResourcePath("large/");
    engine::FileUtils::setPopupNotify(false);
    engine::setLogSink([](const char*, const char*) {});
    return true;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& error) {
    std::size_t size = 0;
    auto data = engine::FileUtils::readFile(path.c_str(), "rb", &size);
    if (!data) {
        error = "cannot read " + path;
        return false;
    }
    // Reached only after a successful read, so a failure leaves bytes as it was.
    bytes.assign(data.get(), data.get() + size);
    return true;
}

bool WriteFile(const std::string& path, const unsigned char* bytes, std::size_t size,
               std::string& error) {
    std::string partial = path + ".partial";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot write " + path;
        return false;
    }
    // An empty file is valid output; skipping fwrite for size 0 lets bytes be null then.
    bool ok = (size == 0 || std::fwrite(bytes, 1, size, file) == size);
    // fclose comes first in the expression so that the file is closed even after a short write.
    // Its result counts because buffered bytes may be written only here, where a full disk can
    // first show.
    ok = (std::fclose(file) == 0) && ok;
    // The rename is tried only when all bytes are out, so path never receives a partial file.
    if (!ok || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace packtool
