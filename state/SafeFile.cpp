#include "state/SafeFile.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace SafeFile {
namespace {

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool Sync(int fd) {
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Makes the rename itself durable. The new file is complete by then, so a folder that cannot
// be synced does not fail the write.
void SyncFolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        Sync(fd);
        ::close(fd);
    }
}

}  // namespace

bool Write(const std::string& path, const void* bytes, std::size_t size) {
    if (path.empty()) {
        return false;
    }
    std::string temporary = path + ".tmp";
    // A temporary left by an earlier run would keep its own mode; the new one gets ours.
    ::unlink(temporary.c_str());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        return false;
    }
    bool written = WriteAll(fd, static_cast<const unsigned char*>(bytes), size) && Sync(fd);
    // A failed close may mean the bytes never reached the file.
    written = (::close(fd) == 0) && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool Read(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bytes.resize(maxBytes);
    std::size_t got = 0;
    bool ok = true;
    while (got < maxBytes) {
        ssize_t count = ::read(fd, bytes.data() + got, maxBytes - got);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            ok = count == 0;
            break;
        }
        got += static_cast<std::size_t>(count);
    }
    ::close(fd);
    bytes.resize(got);
    return ok;
}

}  // namespace SafeFile
