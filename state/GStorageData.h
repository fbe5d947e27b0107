// The saved progress: everything the player keeps between battles and between runs. Each record
// is a plain structure of fixed size whose little-endian memory image is its image in the save
// file. The rest of the game reaches the records directly; they carry their own rules.
#pragma once

#include <string>
#include <vector>

#include "state/BattleResult.h"
#include "state/GameData.h"
#include "state/Items.h"
#include "state/Money.h"

class CGStorageData {
public:
    // One unit per tower kind (Globaldef::SOLIDER_TYPE); kinds 0 to 4 are used.
    static constexpr int kEquipUnits = 32;
    // Appended to the name of a save file of another user id that a save keeps aside.
    static constexpr const char* kOtherOwnersSuffix = ".other-user";

    static CGStorageData& Instance();

    // Puts the game data back to its defaults; every other record stays.
    void Reset() { gameData.Reset(); }

    // The primary save file and its backup; no file is touched.
    void SetFileName(const char* path);
    void SetBackupFileName(const char* path);

    // Writes the whole store to path (through a temporary beside it, so that a failure leaves
    // the old file). False, and nothing opened, when the store is not dirty or path is empty;
    // false, the store still dirty, when the write fails. A written file leaves it clean.
    // A file at path that failed its load on the owner check is first kept aside as path +
    // kOtherOwnersSuffix (replacing an older one there), so that a lost or changed user id
    // never costs the progress; when it cannot be moved, nothing is written.
    bool Save(const std::string& path);
    // Writes the primary, then the backup, the backup even when the primary failed. True when
    // both were written, or when nothing was dirty. Dirty afterwards only when the backup failed.
    bool Save();
    // Stores the flag, then saves: SetDirty(true) after every change that must reach the file
    // writes both copies at once.
    void SetDirty(bool dirty);
    bool IsDirty() const { return m_dirty; }

    // Reads the save file at path. Every record is taken only when the whole file reads and
    // belongs to this device; otherwise the records stay as they were, the game data goes back
    // to its defaults (Reset) and the result is false.
    bool Load(const std::string& path);
    // Loads the primary, else the backup, which then rewrites the primary.
    bool Load();

    CMoney money;
    CItems items;
    CShopItems shopItems;
    CEquipUnit equipUnits[kEquipUnits];
    CBattleResult battleResult;
    CGameData gameData;
    CStatistics statistics;
    CPurchaseData purchaseData;

private:
    // Moves a file that failed the owner check out of the way of a save; false when it is
    // still in the way.
    bool KeepAside(const std::string& path);

    std::string m_fileName;
    std::string m_backupFileName;
    bool m_dirty = false;
    std::vector<std::string> m_otherOwners;  // files that failed their load on the owner check
};
