/*
 * Moves the progress store between memory and its two files, a primary and a backup. Saving
 * serialises the records through SaveFile into a memory image, which SafeFile then puts on disk;
 * loading takes the same path backwards. The dirty flag gates writes and is cleared by a
 * successful one. A load also notes a path whose file belongs to another user id, and a later save
 * renames that file before writing.
 */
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
    m_fileName = path ? path : "";
}

void CGStorageData::SetBackupFileName(const char* path) {
    m_backupFileName = path ? path : "";
}

bool CGStorageData::Save(const std::string& path) {
    if (!m_dirty || path.empty() || !KeepAside(path)) {
        return false;
    }
    MemoryStream image;
    if (!SaveFile::Write(image, *this) ||
        !SafeFile::Write(path, image.Data(), static_cast<std::size_t>(image.Size()))) {
        return false;
    }
    m_dirty = false;
    return true;
}

bool CGStorageData::Save() {
    if (!m_dirty) {
        return true;
    }
    // Success here clears the dirty flag, and the backup's Save would then return false without
    // writing; hence the flag is set again below.
    bool primary = Save(m_fileName);
    // The backup is written whenever the primary was to be, even when the primary failed.
    m_dirty = true;
    bool backup = Save(m_backupFileName);
    return primary && backup;
}

void CGStorageData::SetDirty(bool dirty) {
    m_dirty = dirty;
    Save();
}

bool CGStorageData::KeepAside(const std::string& path) {
    const auto found = std::find(m_otherOwners.begin(), m_otherOwners.end(), path);
    if (found == m_otherOwners.end()) {
        return true;
    }
    const std::string aside = path + kOtherOwnersSuffix;
    // A missing file (ENOENT) has nothing to keep, so the save may go ahead.
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        const std::string line = path + " belongs to another user id; kept as " + aside;
        engine::logPrint("Quarn", line.c_str());
    } else if (errno != ENOENT) {
        return false;  // still in the way: not overwritten
    }
    m_otherOwners.erase(found);
    return true;
}

bool CGStorageData::Load(const std::string& path) {
    std::vector<unsigned char> bytes;
    // Forgotten before the copy below is taken, since assigning the copy back also brings back its
    // list.
    std::erase(m_otherOwners, path);
    if (!path.empty() && SafeFile::Read(path, SaveFile::MaxFileSize(), bytes)) {
        // Read into a copy, so that a file that fails part-way leaves no record half-read.
        CGStorageData loaded(*this);
        MemoryStream stream(bytes.data(), static_cast<int>(bytes.size()));
        if (SaveFile::Read(stream, loaded)) {
            *this = loaded;
            return true;
        }
        // The first stream has already been read from, so the owner check starts again on a fresh
        // one.
        MemoryStream head(bytes.data(), static_cast<int>(bytes.size()));
        if (SaveFile::IsOtherOwners(head)) {
            m_otherOwners.push_back(path);
        }
    }
    Reset();
    return false;
}

bool CGStorageData::Load() {
    if (Load(m_fileName)) {
        return true;
    }
    if (!Load(m_backupFileName)) {
        return false;
    }
    // Repair the primary from the backup; the backup itself is not rewritten.
    m_dirty = true;
    // A failure here leaves the flag set, so the next Save() tries both files again; the load
    // still counts as successful.
    Save(m_fileName);
    return true;
}
