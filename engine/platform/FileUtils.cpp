/*
 * Reads whole resources and keeps the process-wide file settings. getFileData goes through the
 * installed reader or, without one, through readFile, and reports a failure of the latter by
 * message box. All settings live in one State object reached through state(), with no locking, so
 * changes must not race with reads.
 */
#include "engine/platform/FileUtils.h"

#include <sys/stat.h>

#include <cstdio>
#include <new>

#include "engine/platform/MessageBox.h"

namespace engine {
namespace {

struct State {
    FileUtils::Reader reader;
    float contentScale = 1.0f;
    bool popupNotify = true;
    std::string writeablePath;
};

State& state() {
    // Built on first use, so it is ready even when called during the static initialisation of
    // another source file.
    static State s;
    return s;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::unique_ptr<unsigned char[]> FileUtils::getFileData(const char* name, const char* mode,
                                                        std::size_t* size) {
    if (state().reader) {
        // The reader's answer is passed on untouched: zeroing size and reporting a failure belong
        // to the plain path below, so a reader must do both itself if wanted.
        return state().reader(name, mode, size);
    }
    if (size) {
        *size = 0;
    }
    auto data = readFile(name, mode, size);
    // Null arguments fail without a message box.
    if (!data && name && mode) {
        reportReadFailure(name);
    }
    return data;
}

FileUtils::Reader FileUtils::setFileDataReader(Reader reader) {
    Reader previous = std::move(state().reader);
    state().reader = std::move(reader);
    return previous;
}

std::unique_ptr<unsigned char[]> FileUtils::readFile(const char* path, const char* mode,
                                                     std::size_t* size) {
    if (path == nullptr || mode == nullptr) {
        return nullptr;
    }
    struct stat info {};
    // The check comes before fopen because a directory can be opened for reading on some systems,
    // and its length would be meaningless.
    if (::stat(path, &info) != 0 || !S_ISREG(info.st_mode)) {
        return nullptr;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, mode));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) {
        return nullptr;
    }
    long end = std::ftell(file.get());
    if (end < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) {
        return nullptr;
    }
    // An empty file gives a non-null array of length zero, which keeps it distinct from a failed
    // read.
    auto length = static_cast<std::size_t>(end);
    std::unique_ptr<unsigned char[]> data(new (std::nothrow) unsigned char[length]);
    if (!data) {
        return nullptr;
    }
    // A short read still succeeds; size then holds fewer bytes than were allocated.
    std::size_t got = std::fread(data.get(), 1, length, file.get());
    if (size) {
        *size = got;
    }
    return data;
}

std::string FileUtils::fullPathFromRelativePath(std::string_view name) {
    return std::string(name);
}

std::string FileUtils::removeSuffixFromFile(std::string_view name) {
    std::string result(name);
    if (state().contentScale != 2.0f) {
        return result;
    }
    static constexpr std::string_view kSuffix = "-hd";
    std::size_t slash = result.rfind('/');
    // With "img/hero-hd.png", base is 4 and stem is 11, so the three characters from 8 go and
    // "img/hero.png" remains. A dot before base belongs to a directory, as in "v1.2/hero-hd", and
    // the stem then runs to the end of the name.
    std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = result.rfind('.');
    std::size_t stem = dot == std::string::npos || dot < base ? result.size() : dot;
    // The length test keeps the match inside the file name and the subtraction from wrapping
    // around.
    if (stem - base >= kSuffix.size() &&
        std::string_view(result).substr(stem - kSuffix.size(), kSuffix.size()) == kSuffix) {
        result.erase(stem - kSuffix.size(), kSuffix.size());
    }
    return result;
}

void FileUtils::setContentScaleFactor(float scale) {
    state().contentScale = scale;
}

void FileUtils::setPopupNotify(bool on) {
    state().popupNotify = on;
}

bool FileUtils::isPopupNotify() {
    return state().popupNotify;
}

void FileUtils::reportReadFailure(std::string_view path) {
    if (!state().popupNotify) {
        return;
    }
    std::string text = "Get data from file(" + std::string(path) + ") failed!";
    messageBox(text.c_str(), "Notification");
}

void FileUtils::setWriteablePath(std::string_view path) {
    state().writeablePath = std::string(path);
    // The slash lets callers append a file name directly; an empty path stays empty rather than
    // becoming the root.
    if (!path.empty() && path.back() != '/') {
        state().writeablePath += '/';
    }
}

std::string FileUtils::getWriteablePath() {
    return state().writeablePath;
}

}  // namespace engine
