/*
 * Loads one list of battle rows per difficulty and finds a battle's row by arithmetic on campaign
 * and battle. Instance builds the table once, and GetConfig then hands out references into it. A
 * lookup that misses gets a shared row of neutral factors, so callers need no null check.
 */
#include "content/LevelConfig.h"

#include <cstdint>
#include <string>

#include "foundation/Ini.h"
#include "foundation/Numeric.h"
#include "foundation/Text.h"

namespace {

// A factor: 1 when the key is missing or empty, else the leading number of its text.
float Factor(const CRecord& record, const char* key) {
    const std::string text = record.ToString(key);
    return text.empty() ? 1.0f : Numeric::ToFloat(ParseDouble(text));
}

}  // namespace

LevelConfig& LevelConfig::Instance() {
    static LevelConfig config = [] {
        CIni ini("level.txt");
        return LevelConfig(ini);
    }();
    return config;
}

LevelConfig::LevelConfig(CIni& ini) {
    for (const char* name : {"normal", "nightmare", "hell"}) {
        AddLevel(ini, name);
    }
}

void LevelConfig::AddLevel(CIni& ini, const char* name) {
    // The list is appended before the section is looked up, so a missing "nightmare" still leaves
    // "hell" at index 2.
    std::vector<LevelData>& rows = m_levels.emplace_back();
    CSection* section = ini.GetSection(name);
    if (section == nullptr) {
        return;
    }
    for (const CRecord* record = section->First(); record != nullptr; record = section->Next()) {
        LevelData& row = rows.emplace_back();
        row.hp = Factor(*record, "hp");
        row.count = Factor(*record, "count");
        row.speed = Factor(*record, "speed");
        // This is an addend, so it bypasses Factor, whose fallback of 1 would add a point.
        row.resistance = record->ToInt("resistance");
        row.jewel = Factor(*record, "jewel");
        row.money = Factor(*record, "money");
    }
}

const LevelData& LevelConfig::GetConfig(int level, int campaign, int battle) const {
    if (level < 0 || static_cast<std::size_t>(level) >= m_levels.size()) {
        return m_default;
    }
    const std::vector<LevelData>& rows = m_levels[static_cast<std::size_t>(level)];
    // Campaign 2, battle 3 gives 1 * 8 + 2 = row 10. The 64-bit arithmetic keeps extreme arguments
    // from overflowing before the range check.
    const std::int64_t index =
        (static_cast<std::int64_t>(campaign) - 1) * 8 + (static_cast<std::int64_t>(battle) - 1);
    if (index < 0 || static_cast<std::uint64_t>(index) >= rows.size()) {
        return m_default;
    }
    return rows[static_cast<std::size_t>(index)];
}
