// A package archive made by a test: entries under "assets/large/", enciphered with the data key
// where asked, written as a *.apk in a temporary folder and installed as the game's package
// with the sub-path "large/". Destruction puts the resource lookup back as it was.
#pragma once

#include <string>
#include <string_view>

#include "support/PackageInstall.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

namespace testsupport {

// The container of plain enciphered with the data key.
std::string EncipherWithDataKey(std::string_view plain);

class TestPackage {
public:
    TestPackage();
    TestPackage(const TestPackage&) = delete;
    TestPackage& operator=(const TestPackage&) = delete;

    // "assets/large/" + name holding bytes as they are.
    TestPackage& addFile(const std::string& name, std::string_view bytes);
    // "assets/large/" + name + ".cpt" holding plain enciphered with the data key.
    TestPackage& addEnciphered(const std::string& name, std::string_view plain);
    // An entry with exactly that name.
    TestPackage& addEntry(const std::string& entryName, std::string_view bytes);

    // Writes the archive and makes it the package; false (and a test failure) when it cannot.
    bool install();

    const std::string& path() const { return m_path; }
    const TempDir& folder() const { return m_folder; }

private:
    TempDir m_folder;
    ZipBuilder m_zip;
    std::string m_path;
    PackageInstall m_install;
};

}  // namespace testsupport
