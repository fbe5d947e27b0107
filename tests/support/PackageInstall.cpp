/*
 * Swaps the game's package for a test's and undoes it on destruction, working from what the first
 * install saved.
 */
#include "support/PackageInstall.h"

#include <gtest/gtest.h>

#include "platform/ResourceLookup.h"

namespace testsupport {

PackageInstall::~PackageInstall() {
    if (!m_active) {
        return;
    }
    ResetResourceLookup();
    // An empty path means no package was set before, and the reset alone restores that.
    if (!m_previousPackage.empty()) {
        SetPackagePath(m_previousPackage.c_str());
    }
    setAppendResourcePath(m_previousSubPath.c_str());
    engine::FileUtils::setFileDataReader(std::move(m_previousReader));
}

bool PackageInstall::install(const std::string& path) {
    if (!m_active) {
        m_previousPackage = GetPackagePath();
        m_previousSubPath = GetAppendResourcePath();
        m_previousReader = engine::FileUtils::setFileDataReader({});
        // Set before the path is tried, so a refused package is undone as well.
        m_active = true;
    }
    bool set = SetPackagePath(path.c_str());
    EXPECT_TRUE(set) << path;
    setAppendResourcePath("large/");
    return set;
}

}  // namespace testsupport
