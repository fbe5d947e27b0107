/*
 * Loads item bonuses from records, applies them to numbers, adds them up and describes them in
 * text. Three tables of member pointers drive loading, summing and describing; a unit that a table
 * leaves out has its own lines in the matching BaseAttr method, so a new unit needs a place in all
 * three. Item builds on the BaseAttr versions of these methods and adds its names, prices and
 * requirements. The number of bonuses counted while describing decides the item's colour.
 */
#include "content/Item.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>

#include "foundation/Ini.h"
#include "foundation/Numeric.h"

namespace {

// A text stream that writes numbers as the descriptions show them: ints in decimal, floats in
// the general format with 6 significant digits, whatever the process locale is.
class DescribeStream : public std::ostringstream {
public:
    // A new stream takes the global C++ locale, which might write 1.5 as "1,5" or 1000 as "1,000";
    // the classic locale rules out both.
    DescribeStream() { imbue(std::locale::classic()); }
};

// Units that add as plain units in a sum.
constexpr Unit BaseAttr::*kSummed[] = {
    &BaseAttr::physical,       &BaseAttr::fire,
    &BaseAttr::water,          &BaseAttr::air,
    &BaseAttr::earth,          &BaseAttr::critical,
    &BaseAttr::speed,          &BaseAttr::range,
    &BaseAttr::money,          &BaseAttr::jewel,
    &BaseAttr::dropitem,       &BaseAttr::attack_fly,
    &BaseAttr::hire_price,     &BaseAttr::save,
    &BaseAttr::highland_range, &BaseAttr::highland_damage,
    &BaseAttr::beatback,       &BaseAttr::energydrain,
    &BaseAttr::maxenergy,      &BaseAttr::gatherenergy,
    &BaseAttr::init_gold,      &BaseAttr::init_life,
};

struct NamedUnit {
    Unit BaseAttr::*unit;
    const char* key;
};

// Every unit with the record key of its name.
constexpr NamedUnit kLoaded[] = {
    {&BaseAttr::physical, "physical"},
    {&BaseAttr::fire, "fire"},
    {&BaseAttr::water, "water"},
    {&BaseAttr::air, "air"},
    {&BaseAttr::earth, "earth"},
    {&BaseAttr::critical, "critical"},
    {&BaseAttr::speed, "speed"},
    {&BaseAttr::range, "range"},
    {&BaseAttr::money, "money"},
    {&BaseAttr::jewel, "jewel"},
    {&BaseAttr::dropitem, "dropitem"},
    {&BaseAttr::attack_fly, "attack_fly"},
    {&BaseAttr::hire_price, "hire_price"},
    {&BaseAttr::splash, "splash"},
    {&BaseAttr::save, "save"},
    {&BaseAttr::highland_range, "highland_range"},
    {&BaseAttr::highland_damage, "highland_damage"},
    {&BaseAttr::beatback, "beatback"},
    {&BaseAttr::energydrain, "energydrain"},
    {&BaseAttr::maxenergy, "maxenergy"},
    {&BaseAttr::gatherenergy, "gatherenergy"},
    {&BaseAttr::init_gold, "init_gold"},
    {&BaseAttr::init_life, "init_life"},
    {&BaseAttr::maxlevel, "maxlevel"},
    {&BaseAttr::anti_stealth, "anti_stealth"},
};

float ReadFloat(const CRecord& record, const std::string& key) {
    return Numeric::ToFloat(record.ToDouble(key));
}

// The label follows the number in the value line and in the percent line alike, so it has to read
// well after both.
struct LabelledUnit {
    Unit BaseAttr::*unit;
    const char* label;
};

// Units described by their plain unit lines, in the order of the description.
constexpr LabelledUnit kDescribed[] = {
    {&BaseAttr::physical, "damage to ground forces"},
    {&BaseAttr::fire, "damage to air forces"},
    {&BaseAttr::water, "water damage"},
    {&BaseAttr::air, "air damage"},
    {&BaseAttr::earth, "earth damage"},
    {&BaseAttr::range, "range"},
    {&BaseAttr::critical, "critical strike"},
    {&BaseAttr::speed, "attack rating"},
    {&BaseAttr::money, "extra gold from enemy"},
    {&BaseAttr::jewel, "better chance to get jewels"},
    {&BaseAttr::dropitem, "better chance to get items"},
    {&BaseAttr::save, "upgrade price"},
    {&BaseAttr::highland_range, "range in highland"},
    {&BaseAttr::highland_damage, "damage in highland"},
    {&BaseAttr::beatback, "chance to beat back enemies"},
    {&BaseAttr::energydrain, "energy when hits an enemy"},
    {&BaseAttr::maxenergy, "max energy"},
    {&BaseAttr::gatherenergy, "energy gather rate"},
    {&BaseAttr::init_gold, "initial gold"},
    {&BaseAttr::init_life, "initial lives"},
};

}  // namespace

// For the key "range", the record's "range" gives the flat value and "range_pc" the percentage;
// one unit can carry both.
void Unit::Load(const CRecord& record, const std::string& key) {
    value = ReadFloat(record, key);
    percent = ReadFloat(record, key + "_pc");
}

// The plain key holds the strength, while the chance and the duration have the endings "_prob" and
// "_time".
void Poison::Load(const CRecord& record, const std::string& key) {
    prob = record.ToInt(key + "_prob");
    time = ReadFloat(record, key + "_time");
    value = record.ToInt(key);
}

// A dazzle has a chance and a duration but no strength, so the plain key is not read.
void Dazzle::Load(const CRecord& record, const std::string& key) {
    prob = record.ToInt(key + "_prob");
    time = ReadFloat(record, key + "_time");
}

void BaseAttr::Load(const CRecord& record) {
    for (const NamedUnit& named : kLoaded) {
        (this->*named.unit).Load(record, named.key);
    }
    // Has to follow the loop, which overwrites splash. A smaller value is raised to 1, at which
    // the description prints no splash line.
    splash.value = std::max(splash.value, 1.0f);
    monster_speed.Load(record, "monster_speed");
    poison.Load(record, "poison");
    dazzle.Load(record, "dazzle");
}

void Item::Load(const CRecord& record) {
    BaseAttr::Load(record);
    buy_gold = record.ToInt("buy_gold");
    buy_jewel = record.ToInt("buy_jewel");
    equip_type = record.ToInt("equip_type");
    unlock_slot = record.ToInt("unlock_slot");
    need_level = record.ToInt("need_level");
    name = record.ToString("name");
    filename = record.ToString("filename");
    // The display name doubles as the picture name when the record gives none, so name has to be
    // read first.
    if (filename.empty()) {
        filename = name;
    }
}

// The flat value is added first and the percentage then applies to the sum: 100 with value 20 and
// percent 50 becomes 120, then 180. Swapping the steps would give 170. The result is made whole
// after each step, so a fraction of the value is gone before the percentage applies.
int Unit::GetResult(int x) const {
    // A part that is zero is skipped, so a number without a bonus does not pass through float,
    // which holds every whole number exactly only up to 16777216.
    if (value != 0.0f) {
        x = Numeric::ToInt(value + static_cast<float>(x));
    }
    if (percent != 0.0f) {
        x = Numeric::ToInt(static_cast<float>(x) * (percent + 100.0f) / 100.0f);
    }
    return x;
}

// Takes the steps in the same order as the int form but keeps the fractions between them.
float Unit::GetResult(float x) const {
    if (value != 0.0f) {
        x = x + value;
    }
    if (percent != 0.0f) {
        x = x * (percent + 100.0f) / 100.0f;
    }
    return x;
}

// Both parts must lie within a tiny distance of zero, so a unit with only a percentage is not
// zero.
bool Unit::IsZero() const {
    return std::fabs(static_cast<double>(value)) <= 1e-8 &&
           std::fabs(static_cast<double>(percent)) <= 1e-9;
}

// With the label "range", value 5 and percent -10 give the lines "+5 range" and "-10% range". Only
// the plus is written by hand, since a negative number brings its own sign. A unit of zeros gives
// an empty string.
std::string Unit::GetDescribe(const std::string& label, int* counter) const {
    DescribeStream os;
    if (value > 0.0f) {
        os << "+" << value << " " << label << "\n";
    } else if (value < 0.0f) {
        os << value << " " << label << "\n";
    }
    if (percent > 0.0f) {
        os << "+" << percent << "% " << label << "\n";
    } else if (percent < 0.0f) {
        os << percent << "% " << label << "\n";
    }
    // A unit that prints two lines still counts as one bonus.
    if (counter != nullptr && (value != 0.0f || percent != 0.0f)) {
        ++*counter;
    }
    return os.str();
}

// Percentages add instead of compounding: 10 and 20 percent make 30, not 32.
Unit& Unit::operator+=(const Unit& other) {
    value += other.value;
    percent += other.percent;
    return *this;
}

Unit Unit::operator+(const Unit& other) const {
    return Unit(*this) += other;
}

// The chances add up, but duration and strength each take the larger: 20% for 3 seconds at -5 plus
// 10% for 4 seconds at 4 gives 30% for 4 seconds at -5. The strength is compared by magnitude and
// keeps its sign; at equal magnitudes the left operand's value stays.
Poison& Poison::operator+=(const Poison& other) {
    prob = Numeric::AddClamped(prob, other.prob);
    time = std::max(time, other.time);
    // Magnitudes in 64 bits: the magnitude of INT_MIN does not fit an int.
    if (std::llabs(other.value) > std::llabs(value)) {
        value = other.value;
    }
    return *this;
}

Poison Poison::operator+(const Poison& other) const {
    return Poison(*this) += other;
}

// Two dazzles merge into one with the summed chance and the longer duration; the durations do not
// add.
Dazzle& Dazzle::operator+=(const Dazzle& other) {
    prob = Numeric::AddClamped(prob, other.prob);
    time = std::max(time, other.time);
    return *this;
}

Dazzle Dazzle::operator+(const Dazzle& other) const {
    return Dazzle(*this) += other;
}

BaseAttr& BaseAttr::operator+=(const BaseAttr& other) {
    for (Unit BaseAttr::*unit : kSummed) {
        this->*unit += other.*unit;
    }
    monster_speed += other.monster_speed;
    poison += other.poison;
    dazzle += other.dazzle;
    // Level limit and splash do not stack: splash 2 and splash 3 make 3, not 5. Only the value
    // parts are merged.
    maxlevel.value = std::max(maxlevel.value, other.maxlevel.value);
    splash.value = std::max(splash.value, other.splash.value);
    // One already present is kept, so it does not grow with the number of items.
    if (anti_stealth.IsZero() && !other.anti_stealth.IsZero()) {
        anti_stealth.value = other.anti_stealth.value;
    }
    return *this;
}

BaseAttr BaseAttr::operator+(const BaseAttr& other) const {
    return BaseAttr(*this) += other;
}

// Sets the counter to 0 itself, so whatever the caller had in it is lost, then raises it once per
// bonus.
std::string BaseAttr::GetDescribe(int& counter) const {
    counter = 0;
    DescribeStream os;
    for (const LabelledUnit& line : kDescribed) {
        os << (this->*line.unit).GetDescribe(line.label, &counter);
    }
    if (maxlevel.value > 0.0f) {
        os << "tower max level: " << maxlevel.value << "\n";
        ++counter;
    }
    if (splash.value > 1.0f) {
        os << "splash " << splash.value << " enemies"
           << "\n";
        ++counter;
    }
    if (attack_fly.percent != 0.0f) {
        ++counter;
        // The unit is described without the counter, because the line above has already counted
        // it.
        os << "+ attack fly unit skill\n" << attack_fly.GetDescribe("remote attack damage");
    }
    // The text shows the total over the whole duration: value 5 for 3 seconds prints "+15 burn
    // damage over 3 seconds".
    if (poison.prob > 0) {
        ++counter;
        os << poison.prob << "% chance " << (poison.value > 0 ? "+" : "")
           << static_cast<float>(poison.value) * poison.time << " burn damage over " << poison.time
           << " seconds\n";
    }
    if (dazzle.prob > 0) {
        ++counter;
        os << dazzle.prob << "% chance to freeze enemy over " << dazzle.time << " seconds\n";
    }
    if (monster_speed.prob > 0) {
        ++counter;
        os << monster_speed.prob << "% chance " << (monster_speed.value > 0 ? "+" : "")
           << monster_speed.value << "% enemy speed over " << monster_speed.time << " seconds\n";
    }
    // A change of the hire price is printed in either direction but counts as a bonus only when a
    // part of it is negative, which makes the tower cheaper. That is why the counter is not passed
    // here.
    os << hire_price.GetDescribe("hire price");
    if (hire_price.value < 0.0f || hire_price.percent < 0.0f) {
        ++counter;
    }
    if (!anti_stealth.IsZero()) {
        os << "anti-stealth"
           << "\n";
        ++counter;
    }
    return os.str();
}

std::string Item::GetDescribe(ItemColor& colour) const {
    DescribeStream os;
    os << name << "\n"
       << " \n";
    if (unlock_slot > 0) {
        os << "unlock " << unlock_slot << "th slot\n";
    }
    int counter = 0;
    os << BaseAttr::GetDescribe(counter);
    // An item with a range bonus, a critical bonus and a raised hire price counts 2 and gets the
    // middle colour; with a lowered hire price it would count 3 and get the last one.
    if (counter < 2) {
        colour = ItemColor{255, 255, 255};
    } else if (counter == 2) {
        colour = ItemColor{0, 255, 0};
    } else {
        colour = ItemColor{255, 111, 0};
    }
    return os.str();
}

// Prices add up, while the higher level requirement holds for the sum. Name, picture, equip type
// and slot stay those of the left operand, so a + b and b + a can differ in them.
Item& Item::operator+=(const Item& other) {
    BaseAttr::operator+=(other);
    buy_gold = Numeric::AddClamped(buy_gold, other.buy_gold);
    buy_jewel = Numeric::AddClamped(buy_jewel, other.buy_jewel);
    need_level = std::max(need_level, other.need_level);
    return *this;
}

Item Item::operator+(const Item& other) const {
    return Item(*this) += other;
}
