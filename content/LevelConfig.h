// The difficulty table of "level.txt": per difficulty (sections "normal", "nightmare", "hell")
// one row of factors for every battle, eight rows per campaign, campaign 1 battle 1 first.
#pragma once

#include <vector>

class CIni;

// One row: how much stronger and richer a battle's enemies are.
struct LevelData {
    float hp = 1.0f;     // hit points and group cost
    float speed = 1.0f;  // walking speed
    float count = 1.0f;  // enemies per group
    int resistance = 0;  // points added to each resistance
    float jewel = 1.0f;  // chance of the medal drop
    float money = 1.0f;  // gold paid on death
};

class LevelConfig {
public:
    // The table of "level.txt", built on first use.
    static LevelConfig& Instance();

    // Reads the three difficulty sections in order; a missing one gives an empty list.
    explicit LevelConfig(CIni& ini);

    // The row of a battle at a difficulty (0 to 2), campaign and battle; the neutral row when
    // the table has none for them. The battle number is not held to 1..8: battle 9 of
    // campaign 1 is battle 1 of campaign 2.
    const LevelData& GetConfig(int level, int campaign, int battle) const;

    // Appends the rows of one section (none when it is missing) as the next difficulty.
    void AddLevel(CIni& ini, const char* name);

private:
    LevelData m_default;
    std::vector<std::vector<LevelData>> m_levels;
};
