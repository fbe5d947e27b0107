// The attribute model: every bonus in the game (a shop item, a skill level, a tower level's own
// item, an aura, the summed skill bonus) is an Item, a BaseAttr of bonus units with prices and
// names. Items are read from record files, added together and described to the player.
#pragma once

#include <cstdint>
#include <string>

class CRecord;

// A bonus on one quantity: x becomes x + value, then x * (percent + 100) / 100; each step only
// when its part is non-zero.
struct Unit {
    float value = 0.0f;
    float percent = 0.0f;

    Unit() = default;
    Unit(float v, float pc) : value(v), percent(pc) {}

    // value from the key, percent from key + "_pc"; a missing key reads 0.
    void Load(const CRecord& record, const std::string& key);

    // The unit applied to an integer, in single precision, truncated after each step.
    int GetResult(int x) const;
    // The unit applied to a float, in single precision.
    float GetResult(float x) const;

    // Zero within the model's tolerance: |value| <= 1e-8 and |percent| <= 1e-9.
    bool IsZero() const;

    // One line per non-zero part: "+10 range\n", "-5% range\n". The counter, when given, grows by
    // one when either part is non-zero.
    std::string GetDescribe(const std::string& label, int* counter = nullptr) const;

    Unit& operator+=(const Unit& other);
    Unit operator+(const Unit& other) const;
};

// A timed effect on an enemy (the slow and the burn): chance in percent, seconds, and the effect's
// value (speed change in percent for the slow, damage per second for the burn).
struct Poison {
    int prob = 0;
    float time = 0.0f;
    int value = 0;

    Poison() = default;
    Poison(int p, float t, int v) : prob(p), time(t), value(v) {}

    // prob from key + "_prob", time from key + "_time", value from the key itself.
    void Load(const CRecord& record, const std::string& key);

    // Chances add; the longer time and the value of larger magnitude stay (the left one on a tie).
    Poison& operator+=(const Poison& other);
    Poison operator+(const Poison& other) const;
};

// The freeze: chance in percent and seconds.
struct Dazzle {
    int prob = 0;
    float time = 0.0f;

    Dazzle() = default;
    Dazzle(int p, float t) : prob(p), time(t) {}

    // prob from key + "_prob", time from key + "_time".
    void Load(const CRecord& record, const std::string& key);

    Dazzle& operator+=(const Dazzle& other);
    Dazzle operator+(const Dazzle& other) const;
};

// The attributes in their fixed order. Each is read from the record key of its own name.
struct BaseAttr {
    Unit maxlevel;
    Unit init_gold;
    Unit init_life;
    Unit physical;
    Unit fire;
    Unit water;
    Unit air;
    Unit earth;
    Unit range;
    Unit critical;
    Unit speed;
    Unit money;
    Unit jewel;
    Unit dropitem;
    Unit attack_fly;
    Unit hire_price;
    Unit splash;
    Unit save;
    Unit highland_range;
    Unit highland_damage;
    Unit beatback;
    Unit energydrain;
    Unit maxenergy;
    Unit gatherenergy;
    Unit anti_stealth;
    Poison monster_speed;
    Poison poison;
    Dazzle dazzle;

    // Every attribute from the key of its name; a splash below 1 becomes 1 (one enemy hit).
    void Load(const CRecord& record);

    // The player's view of the attributes, one line each; counter is set to the number of
    // effects described (a price rise does not count, a price cut does).
    std::string GetDescribe(int& counter) const;

    // Units add; maxlevel and splash keep the larger value; the first non-zero anti-stealth stays.
    BaseAttr& operator+=(const BaseAttr& other);
    BaseAttr operator+(const BaseAttr& other) const;
};

// The colour an item's description is shown in.
struct ItemColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend bool operator==(const ItemColor&, const ItemColor&) = default;
};

struct Item : BaseAttr {
    int buy_gold = 0;
    int buy_jewel = 0;
    int equip_type = 0;
    int unlock_slot = 0;
    // The difficulty level (0 to 2) that must be unlocked first.
    int need_level = 0;
    std::string name;
    // Sprite-frame name of the item's picture.
    std::string filename;

    // The attributes, then the prices, type, slot, level need and texts; an empty filename
    // takes the name.
    void Load(const CRecord& record);

    // Name, a spacer line, the unlock line and the attributes. The colour tells how many effects
    // the item has: white below 2, green at 2, orange above.
    std::string GetDescribe(ItemColor& colour) const;

    // Attributes and prices add, the higher level need stays; type, slot and texts of the left
    // operand stay.
    Item& operator+=(const Item& other);
    Item operator+(const Item& other) const;
};
