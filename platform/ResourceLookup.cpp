/*
 * Turns resource names into bytes or existence answers, based on one process-wide state that holds
 * the package path and the sub-path. ReadResourceFile hands a name starting with "/" to the
 * engine's file reader and sends any other through EntryName to ReadEntry; FileExist splits names
 * the same way. The archive is opened anew for each lookup and closed by its handle on every
 * return path, so a changed package path takes effect at the next call.
 */
#include "platform/ResourceLookup.h"

#include <sys/stat.h>
#include <unzip.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/platform/FileUtils.h"

namespace {

struct LookupState {
    std::string packagePath;
    std::string subPath;
};

LookupState& state() {
    static LookupState s;
    return s;
}

std::string EntryName(const char* name) {
    // No separator is inserted, so the sub-path has to end in its own slash: "large/" and "a.png"
    // give "assets/large/a.png", while "large" would give "assets/largea.png".
    return "assets/" + state().subPath + name;
}

struct ZipCloser {
    void operator()(void* zip) const { unzClose(zip); }
};
using ZipHandle = std::unique_ptr<void, ZipCloser>;

ZipHandle OpenZip(const char* path) {
    // A null or empty path gives an empty handle without a call to the zip library; unique_ptr
    // does not run its closer on null.
    return ZipHandle(path && *path ? unzOpen64(path) : nullptr);
}

// The whole entry, or null when it is missing, unreadable, short or fails its CRC.
std::unique_ptr<unsigned char[]> ReadEntry(const char* entry, std::size_t* size) {
    ZipHandle zip = OpenZip(state().packagePath.c_str());
    if (!zip || unzLocateFile(zip.get(), entry, 1) != UNZ_OK) {
        return nullptr;
    }
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(zip.get()) != UNZ_OK) {
        return nullptr;
    }
    auto length = static_cast<std::size_t>(info.uncompressed_size);
    // A failed allocation gives null instead of throwing and is turned into a null result after
    // the entry is closed. An empty entry still gets a non-null array of length 0, so callers can
    // tell it from a failure.
    std::unique_ptr<unsigned char[]> data(new (std::nothrow) unsigned char[length]);
    std::size_t got = 0;
    while (data && got < length) {
        // The read call returns its count as an int, so each chunk is capped at 1 GiB to fit; an
        // entry of 2.5 GiB takes at least three reads.
        unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(length - got, 1u << 30));
        int n = unzReadCurrentFile(zip.get(), data.get() + got, chunk);
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    // Closing the entry checks its CRC once it has been read to the end.
    int closed = unzCloseCurrentFile(zip.get());
    if (!data || got != length || closed != UNZ_OK) {
        return nullptr;
    }
    if (size) {
        *size = length;
    }
    return data;
}

}  // namespace

void InstallResourceLookup() {
    engine::FileUtils::setFileDataReader(&ReadResourceFile);
}

bool IsPackageName(const char* path) {
    return path != nullptr && std::strstr(path, ".apk") != nullptr;
}

bool SetPackagePath(const char* path) {
    InstallResourceLookup();
    if (!IsPackageName(path)) {
        return false;
    }
    state().packagePath = path;
    return true;
}

std::string GetPackagePath() {
    return state().packagePath;
}

void ResetResourceLookup() {
    state() = LookupState();
}

void setAppendResourcePath(const char* path) {
    state().subPath = path ? path : "";
}

std::string GetAppendResourcePath() {
    return state().subPath;
}

std::unique_ptr<unsigned char[]> ReadResourceFile(const char* name, const char* mode,
                                                  std::size_t* size) {
    // The mode matters only to the engine's reader; for an archive entry it merely has to be
    // non-null.
    if (name == nullptr || mode == nullptr) {
        return nullptr;
    }
    if (name[0] == '/') {
        auto data = engine::FileUtils::readFile(name, mode, size);
        if (!data) {
            engine::FileUtils::reportReadFailure(name);
        }
        return data;
    }
    // Cleared first because ReadEntry writes the size only on success.
    if (size) {
        *size = 0;
    }
    std::string entry = EntryName(name);
    auto data = ReadEntry(entry.c_str(), size);
    if (!data) {
        engine::FileUtils::reportReadFailure(entry);
    }
    return data;
}

bool FileExist(const char* name) {
    if (name == nullptr || name[0] == '\0') {
        return false;
    }
    if (name[0] == '/') {
        struct stat info {};
        return ::stat(name, &info) == 0;
    }
    return FileIsInZip(state().packagePath.c_str(), EntryName(name).c_str());
}

bool FileIsInZip(const char* archivePath, const char* entryName) {
    if (entryName == nullptr) {
        return false;
    }
    ZipHandle zip = OpenZip(archivePath);
    return zip && unzLocateFile(zip.get(), entryName, 1) == UNZ_OK;
}

bool IsZipArchive(const char* path) {
    struct stat info {};
    // The temporary handle counts as true when the archive opened, and closes it again at the end
    // of this statement.
    return path != nullptr && ::stat(path, &info) == 0 && S_ISREG(info.st_mode) && OpenZip(path);
}
