// One enemy group of a wave: how many enemies, how fast they follow each other, which enemy and
// by which road entry. The battle definition fills one per group record of a wave section and
// scales it once for the difficulty; the battle copies the groups into its waves.
#pragma once

#include <string>

#include "content/Globaldef.h"

struct LevelData;

struct GroupInfo {
    // The most enemies one group spawns after the difficulty scaling: a larger count is held
    // here, so that no content makes a wave that exhausts the memory. The battle's total has
    // its bound too (CBattleData::kMaxEnemies).
    static constexpr int kMaxCount = 10000;

    int count = 0;          // enemies the group spawns
    float interval = 0.0f;  // seconds of the wave clock between two spawns
    std::string name;       // the enemy's name, without the boss ending
    bool boss = false;      // a boss is drawn full size, the others at two thirds
    int entry = 0;          // 0: the battle picks a road entry per enemy; n: always entry n
    Globaldef::EnemyInfo enemy;
    float cost = 0.0f;      // the group's weight in the endless hit-point formula
    int begin = 0;          // endless waves to be made before this group's wave can be picked
    int first = 0;          // index of the group's first enemy in its wave, set by the wave
    unsigned rotation = 0;  // the battle's round-robin counter over the road entries

    // The road entry (of the hub's entries) for the group's next enemy: the group's own entry
    // when it has one, else the next one in turn, skipping entries for flyers only when the
    // enemy walks and another entry is open to it. A default entry (no road) when the hub has
    // no entry or the group's entry lies past them.
    Globaldef::Entry GetEntry(bool flies);

    // Scales the group for a difficulty (0 to 2) at the hub's selected campaign and battle.
    // Answers whether the count was held at kMaxCount.
    bool SetLevel(int level);
    // Scales the group by one row of the difficulty table: hit points (rounded), cost, speed,
    // money, the medal drop's chance and the count by their factors, each resistance raised
    // by the row's points and held at 100 at most, the count at kMaxCount. Answers whether
    // the count was held.
    bool SetLevel(const LevelData& row);
};
