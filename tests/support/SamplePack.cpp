#include "support/SamplePack.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ResourceLookup.h"

namespace testsupport {

SamplePack::SamplePack(std::string path) : m_path(path.empty() ? ArchivePath() : std::move(path)) {
    if (!std::filesystem::is_regular_file(m_path)) {
        ADD_FAILURE() << "no package archive at " << m_path << " (does the build make it?)";
        return;
    }
    m_previousPackage = GetPackagePath();
    m_previousSubPath = GetAppendResourcePath();
    m_previousReader = engine::FileUtils::setFileDataReader({});
    m_installed = true;
    EXPECT_TRUE(SetPackagePath(m_path.c_str())) << m_path;
    setAppendResourcePath("large/");
}

SamplePack::~SamplePack() {
    if (!m_installed) {
        return;
    }
    ResetResourceLookup();
    if (!m_previousPackage.empty()) {
        SetPackagePath(m_previousPackage.c_str());
    }
    setAppendResourcePath(m_previousSubPath.c_str());
    engine::FileUtils::setFileDataReader(std::move(m_previousReader));
}

std::string SamplePack::ArchivePath() {
    const char* path = std::getenv("IB_SAMPLE_APK");
    return path ? path : "";
}

std::string SamplePack::SourceDir() {
    const char* dir = std::getenv("IB_SOURCE_DIR");
    return dir ? std::string(dir) + "/sample" : "";
}

}  // namespace testsupport
