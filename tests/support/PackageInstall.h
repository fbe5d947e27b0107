// Makes a package archive the game's package, with the sub-path "large/", and puts the
// resource lookup back as it was before the first install when it goes: the package, the
// sub-path and the engine's resource reader.
#pragma once

#include <string>

#include "engine/platform/FileUtils.h"

namespace testsupport {

class PackageInstall {
public:
    PackageInstall() = default;
    ~PackageInstall();
    PackageInstall(const PackageInstall&) = delete;
    PackageInstall& operator=(const PackageInstall&) = delete;

    // Installs the archive at path; false (and a test failure) when the game refuses it.
    // Every call after the first replaces the package and keeps what the first one saved.
    bool install(const std::string& path);
    // Whether install was called, so that the destructor has something to put back.
    bool active() const { return m_active; }

private:
    std::string m_previousPackage;
    std::string m_previousSubPath;
    engine::FileUtils::Reader m_previousReader;
    bool m_active = false;
};

}  // namespace testsupport
