/*
 * Stores the device texts and builds the path of the app's own folder from them. Init must run
 * before the storage getters give anything but an empty string. Every storage path passes the
 * check in HasSelfStorageDir.
 */
#include "platform/Enviroment.h"

#include "platform/ResourceLookup.h"

CEnviroment* CEnviroment::Instance() {
    static CEnviroment environment;
    return &environment;
}

void CEnviroment::Init(const char* storageDir, const char* packageName, const char* userId) {
    m_storageDir = storageDir ? storageDir : "";
    // The folder path is built by plain joining, so the slash must be there: "/data" and
    // "com.game" give "/data/com.game/".
    if (!m_storageDir.empty() && m_storageDir.back() != '/') {
        m_storageDir += '/';
    }
    m_packageName = packageName ? packageName : "";
    m_userId = userId ? userId : "";
}

void CEnviroment::SetScreenSize(int /*width*/, int /*height*/) {
    m_scale = 2;
    m_resourcePath = "large/";
    setAppendResourcePath(m_resourcePath.c_str());
}

bool CEnviroment::HasSelfStorageDir() const {
    const bool absolute = !m_storageDir.empty() && m_storageDir.front() == '/';
    // "." and ".." or a slash would lead to a folder other than one directly below the storage
    // directory.
    const bool oneFolder = !m_packageName.empty() && m_packageName != "." &&
                           m_packageName != ".." && m_packageName.find('/') == std::string::npos;
    return absolute && oneFolder;
}

std::string CEnviroment::GetSelfStorageDir() const {
    return HasSelfStorageDir() ? m_storageDir + m_packageName + "/" : std::string();
}

std::string GetSelfStorageFile(const std::string& name) {
    const std::string dir = CEnviroment::Instance()->GetSelfStorageDir();
    // Without this test an empty folder would turn the name into a path relative to the working
    // directory.
    return dir.empty() ? std::string() : dir + name;
}
