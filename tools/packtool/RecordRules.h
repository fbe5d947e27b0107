// What packtool check expects of the records of a content file: the keys the game reads, the
// kind of value each takes and which must be there. A key the game never reads is reported
// (it is most often a misspelt one, which the game would silently read as 0), and so is a
// value of the wrong kind, which the game would read as 0 or as its leading number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CRecord;

namespace packtool {

// The problems found, each "file: what", in the order found.
class Problems {
public:
    void Add(const std::string& file, const std::string& what) {
        m_lines.push_back(file + ": " + what);
    }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

enum class Value {
    Text,  // any text that is not empty
    Int,   // a whole number: optional sign, digits
    Real,  // a decimal number with an optional fraction and exponent
    Pair,  // two whole numbers joined by "|"
    Flag,  // "true" or "false"
};

struct KeyRule {
    std::string_view key;
    Value value;
    bool required = false;
};

struct RecordRule {
    std::vector<KeyRule> keys = {};
    // Keys made of a prefix and a number from 1 up ("item1", "item2", ...).
    std::vector<KeyRule> numbered = {};
    // Also every key of the item attribute model, as items and skill levels hold them.
    bool itemKeys = false;
};

bool IsInt(std::string_view text);
bool IsReal(std::string_view text);
bool IsPair(std::string_view text);

// Reports, as "where: ...", the keys of the record that the rule does not know, the values of
// the wrong kind and the required keys that are missing.
void CheckRecord(const CRecord& record, const RecordRule& rule, const std::string& file,
                 const std::string& where, Problems& problems);

}  // namespace packtool
