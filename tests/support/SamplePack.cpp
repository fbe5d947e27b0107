/*
 * Resolves the archive path, from the environment if none is given, and installs it only when it
 * is a regular file.
 */
#include "support/SamplePack.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace testsupport {

SamplePack::SamplePack(std::string path) : m_path(path.empty() ? ArchivePath() : std::move(path)) {
    if (!std::filesystem::is_regular_file(m_path)) {
        ADD_FAILURE() << "no package archive at " << m_path << " (does the build make it?)";
        return;
    }
    m_install.install(m_path);
}

std::string SamplePack::ArchivePath() {
    const char* path = std::getenv("IB_SAMPLE_APK");
    // An unset variable becomes an empty path, because a std::string can't be built from null.
    return path ? path : "";
}

std::string SamplePack::SourceDir() {
    const char* dir = std::getenv("IB_SOURCE_DIR");
    return dir ? std::string(dir) + "/sample" : "";
}

}  // namespace testsupport
