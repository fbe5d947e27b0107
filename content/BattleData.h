// The definition of one battle, read from its battle file (named in the level map's head): the
// start gold and lives, the reward and shop items of the current difficulty, the road entries,
// the wave table of enemy groups scaled for the difficulty, and the values of the endless mode.
// Reading it also starts the battle's running state in the game-state hub.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/Globaldef.h"
#include "content/GroupInfo.h"

namespace engine {
class Node;
}

class CIni;
class CWave;

class CBattleData {
public:
    using Wave = std::vector<GroupInfo>;

    // The most enemies a battle spawns, all its waves together. Past it the groups in file
    // order are cut to what is left (so to 0 once it is reached), as a group's count is held
    // at GroupInfo::kMaxCount; a battle file that asks for more is named in the log once.
    static constexpr int kMaxEnemies = 10000;

    // The values the endless mode's wave making starts from and advances.
    struct Endless {
        int money = 0;           // the start money, before bonuses
        float difficult = 1.0f;  // "difficult"; 1 when it is below 1e-7
        int flyInterval = 0;     // "flyinterval"
        int sinceFly = 1;        // waves since the last flying wave
        float incDifficult = 0.0f;
        float multiplier = 1.0f;
        int made = 0;  // endless waves made
    };

    // Reads the battle file `name` (without ".cpt") at the hub's difficulty and sets the hub's
    // battle gold and lives (with the player's start bonuses), its battle medals (0), its road
    // entries, its wave total and its wave index (0). A missing file or section reads as
    // missing keys. The enemy counts are held at their bounds (kMaxEnemies).
    CBattleData(const char* name, Globaldef::BATTLEMODE mode);
    // The same from the battle file `name` already read (the battle scene, which checks that
    // it loaded; tests and the fuzz target, which may leave the name out of the log).
    CBattleData(CIni& ini, Globaldef::BATTLEMODE mode, const std::string& name = "");

    // The start lives after the player's bonus (before the hub's clamp to 100).
    int GetInitLife() const { return m_initLife; }
    // The start money as the file gives it.
    int GetInitMoney() const { return m_initMoney; }
    // A copy of the reward for n above 0, an empty reward otherwise.
    Globaldef::Reward GetReward(int n) const;
    // Offers every shop item of the battle to the saved shop stock (without saving).
    void AddItemsToShop() const;

    const std::vector<Wave>& GetWaves() const { return m_waves; }
    int GetWaveCount() const { return static_cast<int>(m_waves.size()); }
    Globaldef::BATTLEMODE GetMode() const { return m_mode; }
    int GetLevel() const { return m_level; }
    const std::vector<std::uint16_t>& GetShopItems() const { return m_shopItems; }
    Endless& GetEndless() { return m_endless; }
    const Endless& GetEndless() const { return m_endless; }

    // The wave factory (battle/WaveFactory.cpp). The wave at the hub's wave index, its enemies
    // to be spawned on board; in the endless mode a new endless wave every time. Null past the
    // last wave. The caller owns the wave and releases it with DeleteWave.
    CWave* CreateWave(engine::Node* board);
    // Deletes the wave and nulls the pointer; nothing for null.
    static void DeleteWave(CWave*& wave);
    // Fills an empty wave with a random wave of the table, its hit points grown with the
    // money made so far and the number of endless waves made.
    void CreateEndlessWave(CWave* wave);

    // text followed by number in decimal ("reward", 2 give "reward2").
    static std::string CombString(const char* text, int number);
    // Removes a final "_boss" from the name and tells whether there was one.
    static bool CheckBossName(std::string& name);

private:
    // name is the battle file's, for the log.
    void Read(CIni& ini, const std::string& name);

    std::vector<Wave> m_waves;
    int m_initLife = 0;
    int m_initMoney = 0;
    int m_level = 0;
    Endless m_endless;
    Globaldef::BATTLEMODE m_mode;
    Globaldef::Reward m_reward;
    std::vector<std::uint16_t> m_shopItems;
};
