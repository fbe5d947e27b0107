#include "host/Storage.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace desktop {

namespace {

namespace fs = std::filesystem;

bool IsUserId(const std::string& id) {
    return !id.empty() && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// 128 random bits in hexadecimal.
std::string NewUserId() {
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        id += part;
    }
    return id;
}

// The kept id, or a new one written beside it first and then moved in place, so that a run
// that stops half-way never leaves half an id.
std::string KeptUserId(const fs::path& file, std::string& error) {
    std::ifstream in(file);
    std::string id;
    if (in >> id && IsUserId(id)) {
        return id;
    }
    id = NewUserId();
    const fs::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << id << '\n';
        if (!out.flush()) {
            error = "cannot write " + temporary.string();
            return {};
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) {
        error = "cannot write " + file.string() + ": " + ec.message();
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

std::optional<Storage> PrepareStorage(const std::string& root, std::string& error) {
    if (root.empty()) {
        error = "no folder for the game's files: set XDG_DATA_HOME or HOME, or pass --data";
        return std::nullopt;
    }
    const fs::path base = fs::absolute(root);
    Storage storage;
    storage.storageDir = (base / "storage").string();
    storage.writableDir = (base / "files").string() + "/";
    for (const std::string& dir : {storage.storageDir, storage.writableDir}) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) {
            error = "cannot make " + dir + ": " + ec.message();
            return std::nullopt;
        }
    }
    storage.userId = KeptUserId(base / "user-id", error);
    if (storage.userId.empty()) {
        return std::nullopt;
    }
    return storage;
}

}  // namespace desktop
