#include "support/TestPackage.h"

#include <gtest/gtest.h>

#include "IbSettings.h"
#include "foundation/Crypt.h"
#include "platform/ResourceLookup.h"

namespace testsupport {

std::string EncipherWithDataKey(std::string_view plain) {
    Crypt::bf cipher;
    cipher.SetKey(ibsettings::kDataKey.data(), static_cast<unsigned>(ibsettings::kDataKey.size()));
    std::string container(
        static_cast<std::size_t>(cipher.GetEncryptLength(static_cast<int>(plain.size()))), '\0');
    int length = 0;
    cipher.Encrypt(plain.data(), static_cast<int>(plain.size()), container.data(), length);
    return container;
}

TestPackage::TestPackage() : m_path(m_folder.file("game.apk")) {}

TestPackage::~TestPackage() {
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

TestPackage& TestPackage::addFile(const std::string& name, std::string_view bytes) {
    return addEntry("assets/large/" + name, bytes);
}

TestPackage& TestPackage::addEnciphered(const std::string& name, std::string_view plain) {
    return addFile(name + ".cpt", EncipherWithDataKey(plain));
}

TestPackage& TestPackage::addEntry(const std::string& entryName, std::string_view bytes) {
    m_zip.add(entryName, bytes);
    return *this;
}

bool TestPackage::install() {
    if (!m_zip.write(m_path)) {
        return false;
    }
    if (!m_installed) {
        m_previousPackage = GetPackagePath();
        m_previousSubPath = GetAppendResourcePath();
        m_previousReader = engine::FileUtils::setFileDataReader({});
        m_installed = true;
    }
    EXPECT_TRUE(SetPackagePath(m_path.c_str()));
    setAppendResourcePath("large/");
    return true;
}

}  // namespace testsupport
