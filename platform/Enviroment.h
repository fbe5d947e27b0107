// What the game knows about the device: the three texts the Java shell hands over at start
// (external storage directory, package name, device user id) and the screen scale with the
// resource sub-path that the first surface fixes.
#pragma once

#include <string>

class CEnviroment {
public:
    // The one environment of the process, built on first use; never null.
    static CEnviroment* Instance();

    // Copies the three texts (null counts as ""); a storage directory that is not empty gets a
    // trailing "/" when it has none.
    void Init(const char* storageDir, const char* packageName, const char* userId);

    // Every surface gives scale 2 and the "large/" resources, whatever its size; the resource
    // lookup puts the sub-path in front of relative names from then on.
    void SetScreenSize(int width, int height);

    int GetScale() const { return m_scale; }
    std::string GetUserID() const { return m_userId; }
    std::string GetPackageName() const { return m_packageName; }
    std::string GetExternalStorageDir() const { return m_storageDir; }
    std::string GetResourcePath() const { return m_resourcePath; }
    // Whether the app has a folder of its own on the storage: the storage directory was handed
    // over as an absolute path and the package name is one folder name. Without it the game
    // keeps no file at all, rather than write to "/" or beside the working directory.
    bool HasSelfStorageDir() const;
    // The app's own storage folder: storage directory + package name + "/"; empty when the app
    // has none (HasSelfStorageDir).
    std::string GetSelfStorageDir() const;

private:
    CEnviroment() = default;

    std::string m_storageDir;
    std::string m_packageName;
    std::string m_userId;
    std::string m_resourcePath;
    int m_scale = 1;
};

// A name inside the app's storage folder: GetSelfStorageDir() + name, nothing added or removed;
// empty when the app has no storage folder.
std::string GetSelfStorageFile(const std::string& name);
