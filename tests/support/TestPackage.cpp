/*
 * Collects zip entries in memory through chained add calls; install() then writes them to the
 * temporary folder and points the resource lookup at the result, so entries must be added before
 * it.
 */
#include "support/TestPackage.h"

#include "IbSettings.h"
#include "foundation/Crypt.h"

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

// m_folder is declared before m_path and so already exists here; m_install is declared last and is
// destroyed first, while the archive is still on disk.
TestPackage::TestPackage() : m_path(m_folder.file("game.apk")) {}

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
    m_install.install(m_path);
    return true;
}

}  // namespace testsupport
