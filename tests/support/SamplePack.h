// The sample content pack that the default build makes (IB_SAMPLE_APK), installed as the
// game's package for as long as the object lives, with the sub-path "large/".
#pragma once

#include <string>

#include "support/PackageInstall.h"

namespace testsupport {

class SamplePack {
public:
    // Installs the archive at path, or the sample pack when path is empty; installed() tells
    // whether that worked (a test failure says why when it did not).
    explicit SamplePack(std::string path = {});
    SamplePack(const SamplePack&) = delete;
    SamplePack& operator=(const SamplePack&) = delete;

    bool installed() const { return m_install.active(); }
    const std::string& path() const { return m_path; }

    // The sample pack's archive and source folder from the test environment.
    static std::string ArchivePath();
    static std::string SourceDir();

private:
    std::string m_path;
    PackageInstall m_install;
};

}  // namespace testsupport
