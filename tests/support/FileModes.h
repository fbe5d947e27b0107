// File-system probes for the tests of what the game and the shell write: the umask and the
// working directory set for a scope, the permission bits of a path and a listing of a folder.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace testsupport {

// Sets the process's umask for as long as it lives.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask);
    ~ScopedUmask();
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_previous;
};

// Makes a fresh folder the working directory for as long as it lives.
class ScratchWorkingDir {
public:
    ScratchWorkingDir();
    ~ScratchWorkingDir();
    ScratchWorkingDir(const ScratchWorkingDir&) = delete;
    ScratchWorkingDir& operator=(const ScratchWorkingDir&) = delete;

    const TempDir& folder() const { return m_folder; }

private:
    TempDir m_folder;
    std::filesystem::path m_previous;
};

// The permission bits of the path (symbolic links not followed), or -1 when it is not there.
int ModeOf(const std::string& path);

// Every path under root, relative to it, in name order; empty for an empty or missing folder.
std::vector<std::string> Listing(const std::string& root);

}  // namespace testsupport
