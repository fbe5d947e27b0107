// The plain records and enumerations that the content definitions, the battle and the menus
// pass around. Every user includes this one header.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "content/Item.h"

class CRecord;

namespace Globaldef {

// A board tile: x counted rightwards from the left edge, y upwards from the bottom row.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const Point& a, const Point& b) { return !(a == b); }
    // Ordered by x, then y.
    friend bool operator<(const Point& a, const Point& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    }
};

// Tower kinds; the names are the sections of the tower definition file.
enum SOLIDER_TYPE {
    SOLIDER_GUN = 0,
    SOLIDER_TANK = 1,
    SOLIDER_TOWER = 2,
    SOLIDER_ML = 3,
    SOLIDER_RADAR = 4,
    SOLIDER_NONE = 5,
};

// Skills: 0 to 5 are passive bonuses, 6 to 8 battle magic.
enum SKILL_TYPE {
    SKILL_ESTATES = 0,
    SKILL_LIFE = 1,
    SKILL_TERRAIN = 2,
    SKILL_TOPOGRAPHY = 3,
    SKILL_ENERGY = 4,
    SKILL_GATHER = 5,
    SKILL_FLAME = 6,
    SKILL_FREEZE = 7,
    SKILL_BOMB = 8,
    SKILL_NONE = 9,
};

// Facing of character sprites and of straight roads.
enum DIRECTION {
    DIR_LEFT = 0,
    DIR_UP = 1,
    DIR_RIGHT = 2,
    DIR_DOWN = 3,
    DIR_UP_LEFT = 4,
    DIR_UP_RIGHT = 5,
    DIR_DOWN_LEFT = 6,
    DIR_DOWN_RIGHT = 7,
};

// Tables indexed by tower kind have this many slots; kinds 0 to 4 are the only ones used.
constexpr int kSoliderKinds = 32;

// One level of one tower kind. The tower definition file fills each field from the key of its
// own name.
struct SoliderInfo {
    float speed = 0.0f;  // shots per second
    bool can_attack_fly = false;
    float range = 0.0f;  // board tiles
    int physical = 0;    // damage against ground enemies
    int fire = 0;        // damage against flying enemies
    int water = 0;
    int air = 0;
    int earth = 0;
    int critical = 0;  // chance of a critical hit in percent
    int price = 0;     // building (level 1) or upgrading to this level
    int sell_price = 0;
    int maxlevel = 0;
    int xp = 0;
    bool animate = false;    // the sprite loops its own animation instead of turning
    bool assistant = false;  // projects its bonus item as an aura
    std::string animation;
    std::string filename;  // base name of the sprite frames
    std::string name;
    std::string effect;
    int effect_type = 0;  // 0 direct, 1 bezier, 2 arrow, 3 blow, 4 missile, 5 light
    int item = 0;         // id of the level's own bonus item, 0 for none
    Item bonus;
    SOLIDER_TYPE type = SOLIDER_NONE;

    float GetRange() const { return range; }
    bool SupportTerrainData() const { return true; }
    // The price with the rise for the towers of this kind already built in the battle.
    int GetPrice() const;
    int GetShowInfo() const { return GetPrice(); }
    // 0 while the battle gold covers the price, 1 (greyed) otherwise.
    int GetShowIndex() const;
    // Raises speed, range, the five damages, critical and price by the item's matching units.
    void UpdateWithItem(const Item& item);
};

// The number of towers built per kind in the current battle, and the price rise they cause.
class SoliderCount {
public:
    static SoliderCount& Instance();

    void Reset();
    // Adds n to the kind's counter and returns it; a kind outside the table counts nothing and
    // answers 0.
    int AddCount(int kind, int n);
    int GetCount(int kind) const;
    // Each tower of the kind already built adds a fifth of the price; a kind outside the table
    // leaves the price unchanged.
    int GetPrice(int kind, int price) const;

private:
    static bool InTable(int kind) { return kind >= 0 && kind < kSoliderKinds; }

    int m_counts[kSoliderKinds] = {};
};

// A drop: an item id (or the medal amount for the jewel drop) and its chance per 10000.
struct DropItem {
    std::int32_t id = 0;
    std::int32_t chance = 0;

    // id when a draw of lrand48 succeeds against the chance raised by bonus percent, else 0. A
    // chance of 0 or less never drops and draws nothing.
    int Drop(int bonus) const;
};

// An enemy's definition as a battle file gives it; the difficulty scaling adjusts a copy.
struct EnemyInfo {
    float speed = 0.0f;  // walking-speed factor
    std::int32_t hp = 0;
    // Resistances in percent: physical and fire against ground and air attacks, water against
    // the slow, light against the freeze, earth against the burn.
    std::int32_t physical = 0;
    std::int32_t fire = 0;
    std::int32_t water = 0;
    std::int32_t light = 0;
    std::int32_t earth = 0;
    std::int32_t fly = 0;   // 0 walks, 1 flies, 2 flies on a direct route
    std::int32_t heal = 0;  // per second, in ten-thousandths of the maximum hit points
    float money = 0.0f;     // gold paid on death
    bool stealth = false;
    DropItem jewel;  // id is the number of medals
    std::vector<DropItem> items;

    // Damage of a tower hit (one lrand48 draw for the critical); critical, when given, tells
    // whether the hit was critical.
    int GetDamage(const SoliderInfo& solider, bool* critical = nullptr) const;
    // Damage of a magic hit, from the value parts of the item's units.
    int GetDamage(const Item& item, bool* critical = nullptr) const;
    float GetDropMoney() const { return money; }
    // The first item id whose drop succeeds, tried in list order; 0 when none does.
    int GetDropItem(int bonus) const;
    int GetDropJewel(int bonus) const { return jewel.Drop(bonus); }
};

// A road entry of a battle: from tile, to tile, and whether it serves flying groups only.
struct Entry {
    Point from;
    Point to;
    bool fly = false;

    // Reads "from" and "to" as pairs "x|y" (a missing piece reads 0) and "fly", which is true
    // only when it is exactly "true". Every field is overwritten; a null record changes nothing.
    void Load(const CRecord* record);
};

std::ostream& operator<<(std::ostream& os, const Entry& entry);

// How a battle takes its waves: the file's waves in order, or endless random waves made from
// the same table.
enum BATTLEMODE {
    BATTLEMODE_NORMAL = 0,
    BATTLEMODE_ENDLESS = 1,
};

// What a won battle pays: gold, medals and item chances.
struct Reward {
    struct DropItem {
        std::uint16_t id = 0;
        std::int32_t chance = 0;

        friend bool operator==(const DropItem&, const DropItem&) = default;
    };

    std::int32_t gold = 0;
    std::int32_t jewel = 0;
    std::uint16_t extra = 0;  // always 0
    std::vector<DropItem> items;
};

}  // namespace Globaldef
