/*
 * Checks the key and value texts of a parsed record against a RecordRule and adds what does not
 * fit to the caller's Problems. For each pair CheckRecord asks KeyValue which kind the key takes,
 * lets Fits test the form of the text, and only then lets PastTheIntRange test its size, so one
 * pair gives at most one problem. That order matters, because the range helpers take a text whose
 * form has already passed. Missing required keys are found in a second pass, over the rule instead
 * of the record.
 */
#include "tools/packtool/RecordRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "foundation/Ini.h"
#include "foundation/Text.h"

namespace packtool {
namespace {

// The keys of the item attribute model: a bonus unit is a value and a percent (key + "_pc"),
// a timed effect a value, a chance and seconds, the freeze a chance and seconds.
constexpr std::string_view kUnits[] = {
    "physical",        "fire",      "water",       "air",
    "earth",           "critical",  "speed",       "range",
    "money",           "jewel",     "dropitem",    "attack_fly",
    "hire_price",      "splash",    "save",        "highland_range",
    "highland_damage", "beatback",  "energydrain", "maxenergy",
    "gatherenergy",    "init_gold", "init_life",   "maxlevel",
    "anti_stealth"};
constexpr std::string_view kTimedEffects[] = {"monster_speed", "poison"};
constexpr std::string_view kItemInts[] = {"buy_gold", "buy_jewel", "equip_type", "unlock_slot",
                                          "need_level"};
constexpr std::string_view kItemTexts[] = {"name", "filename"};

// The empty test is needed because all_of is true for an empty range.
bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Drops one sign at most: "+-5" leaves "-5", which the digit test after it refuses.
std::string_view SkipSign(std::string_view text) {
    return !text.empty() && (text[0] == '-' || text[0] == '+') ? text.substr(1) : text;
}

// The text must be longer than the suffix, so a bare "_pc" does not count and the stem before the
// suffix is never empty.
bool HasSuffix(std::string_view text, std::string_view suffix) {
    return text.size() > suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The kind depends on the form of the key: "poison" and "poison_prob" are Int but "poison_time" is
// Real. "dazzle" alone is unknown, since only its two suffixed forms are accepted.
std::optional<Value> ItemKeyValue(std::string_view key) {
    for (std::string_view unit : kUnits) {
        // "fire_pc" is 7 long, so cutting 3 leaves "fire", which is a unit.
        if (key == unit || (HasSuffix(key, "_pc") && key.substr(0, key.size() - 3) == unit)) {
            return Value::Real;
        }
    }
    for (std::string_view effect : kTimedEffects) {
        if (key == effect || key == std::string(effect) + "_prob") {
            return Value::Int;
        }
        if (key == std::string(effect) + "_time") {
            return Value::Real;
        }
    }
    if (key == "dazzle_prob") {
        return Value::Int;
    }
    if (key == "dazzle_time") {
        return Value::Real;
    }
    if (std::find(std::begin(kItemInts), std::end(kItemInts), key) != std::end(kItemInts)) {
        return Value::Int;
    }
    if (std::find(std::begin(kItemTexts), std::end(kItemTexts), key) != std::end(kItemTexts)) {
        return Value::Text;
    }
    return std::nullopt;
}

// The first match decides: exact keys, then numbered ones, then the item model if the rule allows
// it. An exact "item1" can therefore take another kind than the prefix "item" gives.
std::optional<Value> KeyValue(const RecordRule& rule, std::string_view key) {
    for (const KeyRule& k : rule.keys) {
        if (k.key == key) {
            return k.value;
        }
    }
    for (const KeyRule& k : rule.numbered) {
        // substr throws when it starts past the end, so the start is held at the key's length. For
        // the key "it" and the prefix "item" it is 2, which leaves an empty number.
        std::string_view number = key.substr(std::min(key.size(), k.key.size()));
        // IsDigits must come before number[0], as it refuses the empty number. "item12" matches;
        // "item", "item0" and "item01" do not.
        if (key.substr(0, k.key.size()) == k.key && IsDigits(number) && number[0] != '0') {
            return k.value;
        }
    }
    return rule.itemKeys ? ItemKeyValue(key) : std::nullopt;
}

// Tests the form only: "99999999999" fits Int here, and its size is left to PastTheIntRange.
bool Fits(Value value, std::string_view text) {
    switch (value) {
        case Value::Text:
            return !text.empty();
        case Value::Int:
            return IsInt(text);
        case Value::Real:
            return IsReal(text);
        case Value::Pair:
            return IsPair(text);
        case Value::Flag:
            return text == "true" || text == "false";
    }
    return false;
}

const char* Describe(Value value) {
    switch (value) {
        case Value::Text:
            return "a text";
        case Value::Int:
            return "a whole number";
        case Value::Real:
            return "a number";
        case Value::Pair:
            return "two whole numbers joined by |";
        case Value::Flag:
            return "true or false";
    }
    return "";
}

// A whole number of the text (which IsInt accepts) beyond the int range: what the game reads
// instead; "" when it lies in the range.
std::string IntPastTheRange(std::string_view text) {
    // from_chars takes a minus sign but not a plus sign.
    const std::string_view number = !text.empty() && text[0] == '+' ? text.substr(1) : text;
    int value = 0;
    // Only the out of range code counts: 2147483647 and -2147483648 still fit, 2147483648 does
    // not.
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec !=
        std::errc::result_out_of_range) {
        return "";
    }
    return "the game reads " + std::to_string(ParseInt(text));
}

// Why a value of the right kind is past the int range, or "" when it is not.
std::string PastTheIntRange(Value value, std::string_view text) {
    switch (value) {
        case Value::Int:
            return IntPastTheRange(text);
        case Value::Pair: {
            // Fits has already found a bar, so bar + 1 cannot wrap round from npos. The second
            // number is looked at only when the first is in range, so a pair reports one number at
            // most.
            const std::size_t bar = text.find('|');
            std::string first = IntPastTheRange(text.substr(0, bar));
            return first.empty() ? IntPastTheRange(text.substr(bar + 1)) : first;
        }
        case Value::Real:
            // No number of the game goes this high; counts and the like are held at a bound.
            return std::fabs(ParseDouble(text)) >= 2147483648.0 ? "no number the game uses is "
                                                                  "this large"
                                                                : "";
        case Value::Text:
        case Value::Flag:
            break;
    }
    return "";
}

}  // namespace

bool IsInt(std::string_view text) {
    return IsDigits(SkipSign(text));
}

// Splits the text after its sign at the exponent and the point: "-1.5e3" gives whole "1", fraction
// "5" and exponent "3". Where a mark is absent its position is npos, and substr then takes all
// that is left.
bool IsReal(std::string_view text) {
    text = SkipSign(text);
    std::size_t exponent = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, exponent);
    std::size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    // A number needs digits on at least one side of the point: ".5" and "5." pass, "." does not.
    bool digits = IsDigits(whole) || (whole.empty() && IsDigits(fraction));
    bool fractionOk = point == std::string_view::npos || fraction.empty() || IsDigits(fraction);
    // IsInt allows a sign, so "1e-3" passes, while "1e" and "1e2.5" fail.
    bool exponentOk = exponent == std::string_view::npos || IsInt(text.substr(exponent + 1));
    return digits && fractionOk && exponentOk;
}

// Splits at the first bar only; in "1|2|3" the rest is "2|3", which IsInt refuses.
bool IsPair(std::string_view text) {
    std::size_t bar = text.find('|');
    return bar != std::string_view::npos && IsInt(text.substr(0, bar)) &&
           IsInt(text.substr(bar + 1));
}

void CheckRecord(const CRecord& record, const RecordRule& rule, const std::string& file,
                 const std::string& where, Problems& problems) {
    for (const auto& [key, text] : record.GetValues()) {
        std::optional<Value> value = KeyValue(rule, key);
        if (!value) {
            problems.Add(file, where + ": unknown key \"" + key + "\" (the game never reads it)");
        } else if (!Fits(*value, text)) {
            problems.Add(file, where + ": " + key + "=" + text + " is not " + Describe(*value));
        } else if (std::string past = PastTheIntRange(*value, text); !past.empty()) {
            problems.Add(file, where + ": " + key + "=" + text + " is past the int range: " + past);
        }
    }
    // A required key that is present with a bad value is not reported again here, as only its
    // presence counts.
    for (const KeyRule& k : rule.keys) {
        if (k.required && record.GetValues().count(k.key) == 0) {
            problems.Add(file, where + ": lacks the key " + std::string(k.key));
        }
    }
}

}  // namespace packtool
