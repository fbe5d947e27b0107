/*
 * Scope guards for two settings shared by the whole process, the umask and the working directory,
 * each read before it is changed and put back on destruction, beside two probes that only read the
 * file system.
 */
#include "support/FileModes.h"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>

namespace testsupport {

ScopedUmask::ScopedUmask(mode_t mask) : m_previous(::umask(mask)) {}

ScopedUmask::~ScopedUmask() {
    ::umask(m_previous);
}

ScratchWorkingDir::ScratchWorkingDir() : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(m_folder.path());
}

ScratchWorkingDir::~ScratchWorkingDir() {
    std::error_code ec;
    // The error_code form keeps this destructor from throwing. m_folder is destroyed after this
    // body, so the process has left the folder by then.
    std::filesystem::current_path(m_previous, ec);
}

int ModeOf(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return -1;
    }
    // The mask keeps setuid, setgid and sticky along with the nine rwx bits and drops the file
    // type.
    return static_cast<int>(info.st_mode & 07777);
}

std::vector<std::string> Listing(const std::string& root) {
    std::vector<std::string> paths;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        paths.push_back(std::filesystem::relative(it->path(), root).string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace testsupport
