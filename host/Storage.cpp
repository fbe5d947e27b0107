#include "host/Storage.h"

#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "state/SafeFile.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kIdDigits = 32;

bool IsHex(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool IsUserId(const std::string& id) {
    return IsHex(id);
}

std::string Hex(const unsigned char* bytes, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        text += pair;
    }
    return text;
}

// 128 random bits in hexadecimal: the id of a machine that has none of its own.
std::string RandomUserId() {
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        id += part;
    }
    return id;
}

// Makes the folder and those above it that are missing, each with the game's folder mode.
bool MakeFolders(const fs::path& folder, std::string& error) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), SafeFile::kFolderMode) != 0 && errno != EEXIST) {
            error = "cannot make " + made.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = "cannot make " + folder.string() + ": not a folder";
        return false;
    }
    return true;
}

// The kept id, or the machine's written in place of a missing or damaged one.
std::string KeptUserId(const fs::path& file, const std::string& machineId, std::string& error) {
    std::ifstream in(file);
    std::string id;
    if (in >> id && IsUserId(id)) {
        return id;
    }
    id = MachineUserId(machineId, static_cast<unsigned>(::getuid()));
    if (id.empty()) {
        id = RandomUserId();
    }
    const std::string line = id + "\n";
    // Written whole beside it and moved in place, so a run that stops half-way never leaves
    // half an id.
    if (!SafeFile::Write(file.string(), line.data(), line.size())) {
        error = "cannot write " + file.string();
        return {};
    }
    return id;
}

}  // namespace

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/ironbulwark2";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/ironbulwark2";
    }
    return {};
}

std::string ReadMachineId() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(file);
        std::string id;
        if (in >> id && id.size() == kIdDigits && IsHex(id)) {
            return id;
        }
    }
    return {};
}

std::string MachineUserId(const std::string& machineId, unsigned uid) {
    if (machineId.size() != kIdDigits || !IsHex(machineId)) {
        return {};
    }
    // Hashed with the game's own tag, as the machine id's owners ask: the id never shows it.
    const std::string text = "ironbulwark2 user id\n" + machineId + "\n" + std::to_string(uid);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1 ||
        length < kIdDigits / 2) {
        return {};
    }
    return Hex(digest, kIdDigits / 2);
}

std::optional<Storage> PrepareStorage(const std::string& root, std::string& error) {
    return PrepareStorage(root, ReadMachineId(), error);
}

std::optional<Storage> PrepareStorage(const std::string& root, const std::string& machineId,
                                      std::string& error) {
    if (root.empty()) {
        error = "no folder for the game's files: set XDG_DATA_HOME or HOME, or pass --data";
        return std::nullopt;
    }
    const fs::path base = fs::absolute(root);
    Storage storage;
    storage.storageDir = (base / "storage").string();
    storage.writableDir = (base / "files").string() + "/";
    for (const std::string& dir : {storage.storageDir, storage.writableDir}) {
        if (!MakeFolders(dir, error)) {
            return std::nullopt;
        }
    }
    storage.userId = KeptUserId(base / "user-id", machineId, error);
    if (storage.userId.empty()) {
        return std::nullopt;
    }
    return storage;
}

}  // namespace desktop
