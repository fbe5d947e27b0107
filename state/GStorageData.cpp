#include "state/GStorageData.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "engine/platform/Log.h"
#include "foundation/MemoryStream.h"
#include "state/SafeFile.h"
#include "state/SaveFile.h"

CGStorageData& CGStorageData::Instance() {
    static CGStorageData store;
    return store;
}

void CGStorageData::SetFileName(const char* path) {
    fileName_ = path ? path : "";
}

void CGStorageData::SetBackupFileName(const char* path) {
    backupFileName_ = path ? path : "";
}

bool CGStorageData::Save(const std::string& path) {
    if (!dirty_ || path.empty() || !KeepAside(path)) {
        return false;
    }
    MemoryStream image;
    if (!SaveFile::Write(image, *this) ||
        !SafeFile::Write(path, image.Data(), static_cast<std::size_t>(image.Size()))) {
        return false;
    }
    dirty_ = false;
    return true;
}

bool CGStorageData::Save() {
    if (!dirty_) {
        return true;
    }
    bool primary = Save(fileName_);
    // The backup is written whenever the primary was to be, even when the primary failed.
    dirty_ = true;
    bool backup = Save(backupFileName_);
    return primary && backup;
}

void CGStorageData::SetDirty(bool dirty) {
    dirty_ = dirty;
    Save();
}

bool CGStorageData::KeepAside(const std::string& path) {
    const auto found = std::find(otherOwners_.begin(), otherOwners_.end(), path);
    if (found == otherOwners_.end()) {
        return true;
    }
    const std::string aside = path + kOtherOwnersSuffix;
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        const std::string line = path + " belongs to another user id; kept as " + aside;
        engine::logPrint("Quarn", line.c_str());
    } else if (errno != ENOENT) {
        return false;  // still in the way: not overwritten
    }
    otherOwners_.erase(found);
    return true;
}

bool CGStorageData::Load(const std::string& path) {
    std::vector<unsigned char> bytes;
    std::erase(otherOwners_, path);
    if (!path.empty() && SafeFile::Read(path, SaveFile::MaxFileSize(), bytes)) {
        // Read into a copy, so that a file that fails part-way leaves no record half-read.
        CGStorageData loaded(*this);
        MemoryStream stream(bytes.data(), static_cast<int>(bytes.size()));
        if (SaveFile::Read(stream, loaded)) {
            *this = loaded;
            return true;
        }
        MemoryStream head(bytes.data(), static_cast<int>(bytes.size()));
        if (SaveFile::IsOtherOwners(head)) {
            otherOwners_.push_back(path);
        }
    }
    Reset();
    return false;
}

bool CGStorageData::Load() {
    if (Load(fileName_)) {
        return true;
    }
    if (!Load(backupFileName_)) {
        return false;
    }
    // Repair the primary from the backup; the backup itself is not rewritten.
    dirty_ = true;
    Save(fileName_);
    return true;
}
