// The saved progress: everything the player keeps between battles and between runs. Each record
// is a plain structure of fixed size whose little-endian memory image is its image in the save
// file. The rest of the game reaches the records directly; they carry their own rules.
#pragma once

#include "state/BattleResult.h"
#include "state/GameData.h"
#include "state/Items.h"
#include "state/Money.h"

class CGStorageData {
public:
    // One unit per tower kind (Globaldef::SOLIDER_TYPE); kinds 0 to 4 are used.
    static constexpr int kEquipUnits = 32;

    static CGStorageData& Instance();

    // Puts the game data back to its defaults; every other record stays.
    void Reset() { gameData.Reset(); }

    // Marks the progress as changed (true after every change that must reach the save file).
    void SetDirty(bool dirty) { dirty_ = dirty; }
    bool IsDirty() const { return dirty_; }

    CMoney money;
    CItems items;
    CShopItems shopItems;
    CEquipUnit equipUnits[kEquipUnits];
    CBattleResult battleResult;
    CGameData gameData;
    CStatistics statistics;
    CPurchaseData purchaseData;

private:
    bool dirty_ = false;
};
