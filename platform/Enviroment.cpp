#include "platform/Enviroment.h"

#include "platform/ResourceLookup.h"

CEnviroment* CEnviroment::Instance() {
    static CEnviroment environment;
    return &environment;
}

void CEnviroment::Init(const char* storageDir, const char* packageName, const char* userId) {
    m_storageDir = storageDir ? storageDir : "";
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

std::string CEnviroment::GetSelfStorageDir() const {
    return m_storageDir + m_packageName + "/";
}

std::string GetSelfStorageFile(const std::string& name) {
    return CEnviroment::Instance()->GetSelfStorageDir() + name;
}
