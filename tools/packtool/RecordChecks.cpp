// The checks of the record files other than the battle files.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "content/ItemData.h"
#include "content/ResourceName.h"
#include "foundation/Text.h"
#include "tools/packtool/PackCheck.h"

namespace packtool {
namespace {

constexpr int kCampaigns = 7;
constexpr int kBattles = 8;
constexpr int kDifficulties = 3;
constexpr int kTowerLevels = 9;

constexpr std::string_view kTowers[] = {"gun", "tank", "tower", "ml", "radar"};
constexpr std::string_view kSkills[] = {"estates_skill",    "life_skill",   "terrain_skill",
                                        "topography_skill", "energy_skill", "gather_skill",
                                        "flame_skill",      "freeze_skill", "bomb_skill"};
constexpr int kFirstMagic = 6;
constexpr std::string_view kEffectTypes[] = {"direct", "bezier",  "arrow",
                                             "blow",   "missile", "light"};
constexpr std::string_view kDifficultySections[] = {"normal", "nightmare", "hell"};

template <std::size_t N>
int IndexOf(const std::string_view (&names)[N], std::string_view name) {
    auto it = std::find(std::begin(names), std::end(names), name);
    return it == std::end(names) ? -1 : static_cast<int>(it - std::begin(names));
}

std::string Level(std::string_view section, int level) {
    return std::string(section) + ", level " + std::to_string(level);
}

const char* kGoldNote = "costs gold, which the player never earns (the medal packs bring medals)";

// A map condition of an event, as the reader takes it: "campaign-battle|mode".
bool ReadMapCondition(const CRecord& record, const std::string& key, int& campaign, int& battle,
                      int& mode) {
    std::string text;
    record.ToStringAndInt(key, text, mode);
    std::vector<std::string> pieces;
    if (Split(text, "-", pieces) != 2) {
        return false;
    }
    campaign = ParseInt(pieces[0]);
    battle = ParseInt(pieces[1]);
    return campaign > 0 && battle > 0 && mode >= 1 && mode <= 3;
}

}  // namespace

void PackCheck::CheckItems() {
    const std::string file = "item.txt";
    std::optional<CIni> ini = Open(file);
    if (!ini) {
        return;
    }
    CItemData items(*ini);
    m_items = items.MaxId();
    if (m_items == 0) {
        m_problems.Add(file, "holds no item (no section item1)");
    }
    const RecordRule rule{{}, {}, true};
    for (int id = 1; id <= m_items; ++id) {
        const std::string where = "item" + std::to_string(id);
        const std::vector<CRecord>& records = ini->GetSection(where)->GetRecords();
        if (records.empty()) {
            m_problems.Add(file, where + ": holds no record (an empty item)");
            continue;
        }
        if (records.size() > 1) {
            m_problems.Add(file, where + ": records after the first are never read");
        }
        CheckRecord(records[0], rule, file, where, m_problems);
        if (records[0].ToString("name").empty()) {
            m_problems.Add(file, where + ": lacks the key name");
        }
        if (items.GetItem(static_cast<std::uint16_t>(id))->buy_gold > 0) {
            m_problems.Add(file, where + ": " + kGoldNote);
        }
    }
    if (CSection* shop = ini->GetSection("initshop")) {
        const RecordRule shopRule{{{"item", Value::Int, true}}};
        int n = 0;
        for (const CRecord& record : shop->GetRecords()) {
            const std::string where = "initshop, record " + std::to_string(++n);
            CheckRecord(record, shopRule, file, where, m_problems);
            CheckItemId(record.ToInt("item"), file, where);
        }
    }
    CheckSectionNames(*ini, file, [this](std::string_view name) {
        return name == "initshop" || IsNumbered(name, "item", m_items);
    });
}

void PackCheck::CheckTowers() {
    const std::string file = "solider.txt";
    std::optional<CIni> ini = Open(file);
    if (!ini) {
        return;
    }
    const RecordRule rule{{{"name", Value::Text, true},
                           {"filename", Value::Text, true},
                           {"animation", Value::Text},
                           {"effect", Value::Text},
                           {"effect_type", Value::Text},
                           {"speed", Value::Real},
                           {"can_attack_fly", Value::Flag},
                           {"range", Value::Real, true},
                           {"physical", Value::Int},
                           {"fire", Value::Int},
                           {"water", Value::Int},
                           {"air", Value::Int},
                           {"earth", Value::Int},
                           {"critical", Value::Int},
                           {"price", Value::Int, true},
                           {"sell_price", Value::Int, true},
                           {"maxlevel", Value::Int},
                           {"item", Value::Int},
                           {"xp", Value::Int},
                           {"animate", Value::Flag},
                           {"assistant", Value::Int}}};
    for (std::string_view kind : kTowers) {
        CSection* section = ini->GetSection(kind);
        if (section == nullptr) {
            m_problems.Add(file, "lacks the section " + std::string(kind));
            continue;
        }
        const std::vector<CRecord>& levels = section->GetRecords();
        if (levels.size() != kTowerLevels) {
            m_problems.Add(file, std::string(kind) + " has " + std::to_string(levels.size()) +
                                     " levels; a tower kind needs nine (1 to 3, then the "
                                     "branches 4 to 6 and 7 to 9)");
        }
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const CRecord& level = levels[i];
            const std::string where = Level(kind, static_cast<int>(i + 1));
            CheckRecord(level, rule, file, where, m_problems);
            std::string effectType = level.ToString("effect_type");
            if (!effectType.empty() && IndexOf(kEffectTypes, effectType) < 0) {
                m_problems.Add(file, where + ": effect_type=" + effectType +
                                         " is no effect kind (it reads as direct)");
            }
            if (level.ToInt("item") != 0) {
                CheckItemId(level.ToInt("item"), file, where);
            }
            if (level.ToInt("assistant") != 0) {
                if (level.ToInt("item") == 0) {
                    m_problems.Add(file, where + ": an assistant without an item has no aura");
                }
            } else if (level.ToDouble("speed") <= 0) {
                m_problems.Add(file, where + ": never fires (speed 0)");
            } else if (effectType == "blow") {
                m_problems.Add(file, where + ": blow shots deal no damage");
            }
        }
    }
    CheckSectionNames(*ini, file,
                      [](std::string_view name) { return IndexOf(kTowers, name) >= 0; });
}

void PackCheck::CheckSkills() {
    const std::string file = "skill.txt";
    std::optional<CIni> ini = Open(file);
    if (!ini) {
        return;
    }
    const RecordRule headRule{{{"info", Value::Text},
                               {"texture", Value::Text},
                               {"icon", Value::Text},
                               {"pos", Value::Pair}}};
    const RecordRule levelRule{{}, {}, true};
    for (int skill = 0; skill < static_cast<int>(std::size(kSkills)); ++skill) {
        const std::string name(kSkills[skill]);
        CSection* section = ini->GetSection(name);
        if (section == nullptr) {
            m_problems.Add(file, "lacks the section " + name);
            continue;
        }
        const std::vector<CRecord>& records = section->GetRecords();
        // The first record is a head when one of the head keys has a text.
        bool head = !records.empty() &&
                    std::any_of(headRule.keys.begin(), headRule.keys.end(), [&](const KeyRule& k) {
                        return !records[0].ToString(k.key).empty();
                    });
        if (head) {
            CheckRecord(records[0], headRule, file, name + ", head", m_problems);
        }
        if (skill >= kFirstMagic && (!head || records[0].ToString("icon").empty())) {
            m_problems.Add(file, name + ": lacks the head's icon (the magic's skill bar icon)");
        }
        std::size_t first = head ? 1 : 0;
        if (records.size() <= first) {
            m_problems.Add(file, name + ": has no level");
        }
        for (std::size_t i = first; i < records.size(); ++i) {
            const std::string where = Level(name, static_cast<int>(i - first + 1));
            CheckRecord(records[i], levelRule, file, where, m_problems);
            int need = records[i].ToInt("need_level");
            if (need < 0 || need >= kDifficulties) {
                m_problems.Add(file, where + ": need_level " + std::to_string(need) +
                                         " is no difficulty (0 to 2), so it never opens");
            }
            if (records[i].ToInt("buy_gold") > 0) {
                m_problems.Add(file, where + ": " + kGoldNote);
            }
            if (skill >= kFirstMagic && records[i].ToDouble("range") <= 0) {
                m_problems.Add(file, where + ": a magic of range 0 hits nothing");
            }
        }
    }
    CheckSectionNames(*ini, file,
                      [](std::string_view name) { return IndexOf(kSkills, name) >= 0; });
}

void PackCheck::CheckLevels() {
    const std::string file = "level.txt";
    std::optional<CIni> ini = Open(file);
    if (!ini) {
        return;
    }
    const RecordRule rule{{{"hp", Value::Real},
                           {"count", Value::Real},
                           {"speed", Value::Real},
                           {"resistance", Value::Int},
                           {"jewel", Value::Real},
                           {"money", Value::Real}}};
    const std::size_t rows = kCampaigns * kBattles;
    for (std::string_view name : kDifficultySections) {
        CSection* section = ini->GetSection(name);
        if (section == nullptr) {
            m_problems.Add(file, "lacks the section " + std::string(name));
            continue;
        }
        const std::vector<CRecord>& records = section->GetRecords();
        if (records.size() < rows) {
            m_problems.Add(file, std::string(name) + " has " + std::to_string(records.size()) +
                                     " rows: the battles past them play at the neutral row");
        } else if (records.size() > rows) {
            m_problems.Add(file, std::string(name) + " has " + std::to_string(records.size()) +
                                     " rows; those past 56 are never read");
        }
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::string where = std::string(name) + ", row " + std::to_string(i + 1) +
                                      " (battle " + std::to_string(i / kBattles + 1) + "-" +
                                      std::to_string(i % kBattles + 1) + ")";
            CheckRecord(records[i], rule, file, where, m_problems);
        }
    }
    CheckSectionNames(
        *ini, file, [](std::string_view name) { return IndexOf(kDifficultySections, name) >= 0; });
}

void PackCheck::CheckEvents() {
    const std::string file = "event.txt";
    std::optional<CIni> ini = Open(file);
    if (!ini) {
        return;
    }
    const int events = CountNumbered(*ini, "event");
    if (events == 0) {
        m_problems.Add(file, "holds no event (no section event1)");
    }
    const RecordRule infoRule{{{"filename", Value::Text, true}, {"info", Value::Text, true}}};
    const RecordRule conditionRule{{}, {{"map", Value::Text}, {"skill", Value::Text}}};
    const RecordRule resultRule{{{"enable_tower", Value::Text}, {"enable_skill", Value::Text}}};
    bool unlocked[std::size(kSkills)] = {};
    for (int e = 1; e <= events; ++e) {
        const std::string name = "event" + std::to_string(e);
        const std::vector<CRecord>& records = ini->GetSection(name)->GetRecords();
        if (records.size() < 3) {
            m_problems.Add(file, name +
                                     ": an event needs three records (picture and text, "
                                     "conditions, result); the game skips it");
            continue;
        }
        if (records.size() > 3) {
            m_problems.Add(file, name + ": records after the third are never read");
        }
        CheckRecord(records[0], infoRule, file, name + ", record 1", m_problems);

        const CRecord& conditions = records[1];
        CheckRecord(conditions, conditionRule, file, name + ", conditions", m_problems);
        // Each kind of condition is read from 1 up to its first missing or invalid key.
        int maps = 0;
        int campaign = 0;
        int battle = 0;
        int mode = 0;
        while (ReadMapCondition(conditions, "map" + std::to_string(maps + 1), campaign, battle,
                                mode)) {
            ++maps;
            if (campaign > kCampaigns || battle > kBattles) {
                m_problems.Add(file, name + ": map" + std::to_string(maps) +
                                         " names no battle of the game, so it is never met");
            }
        }
        int skills = 0;
        while (true) {
            std::string skill;
            int level = 0;
            conditions.ToStringAndInt("skill" + std::to_string(skills + 1), skill, level);
            if (IndexOf(kSkills, skill) < 0) {
                break;
            }
            ++skills;
        }
        for (const auto& [key, value] : conditions.GetValues()) {
            bool isMap = IsNumbered(key, "map", 1000);
            bool isSkill = IsNumbered(key, "skill", 1000);
            if ((isMap && !IsNumbered(key, "map", maps)) ||
                (isSkill && !IsNumbered(key, "skill", skills))) {
                m_problems.Add(file, name + ": " + key + "=" + value +
                                         " is never read (the conditions stop at the first "
                                         "missing or invalid one)");
            }
        }

        const CRecord& result = records[2];
        CheckRecord(result, resultRule, file, name + ", result", m_problems);
        std::string tower = result.ToString("enable_tower");
        std::string skill;
        int level = 0;
        result.ToStringAndInt("enable_skill", skill, level);
        if (!tower.empty() && IndexOf(kTowers, tower) < 0) {
            m_problems.Add(file, name + ": enable_tower=" + tower + " names no tower kind");
        }
        if (!skill.empty() && IndexOf(kSkills, skill) < 0) {
            m_problems.Add(file, name + ": enable_skill names no skill: " + skill);
        }
        if (IndexOf(kTowers, tower) < 0 && IndexOf(kSkills, skill) < 0) {
            m_problems.Add(file, name + ": enables nothing, so the game skips it");
        } else if (IndexOf(kSkills, skill) >= 0) {
            unlocked[IndexOf(kSkills, skill)] = true;
        }
    }
    for (std::size_t s = 0; s < std::size(kSkills); ++s) {
        if (!unlocked[s]) {
            m_problems.Add(file, "no event unlocks " + std::string(kSkills[s]) +
                                     ", and every save starts with it locked");
        }
    }
    CheckSectionNames(
        *ini, file, [events](std::string_view name) { return IsNumbered(name, "event", events); });
}

void PackCheck::CheckEnergy() {
    const std::string file = "energy.txt";
    std::optional<CIni> ini = Open(file);
    if (!ini) {
        return;
    }
    CSection* section = ini->GetSection("energy");
    if (section == nullptr || section->GetRecords().empty()) {
        m_problems.Add(file, "lacks the section energy with its record");
    } else {
        const CRecord& record = section->GetRecords()[0];
        CheckRecord(
            record,
            {{{"max", Value::Int, true}, {"init", Value::Int, true}, {"drain", Value::Int, true}}},
            file, "energy", m_problems);
        if (record.ToInt("max") <= 0 || record.ToInt("drain") <= 0) {
            m_problems.Add(file, "energy: max and drain must be above 0, or the pool never fills");
        }
        if (section->GetRecords().size() > 1) {
            m_problems.Add(file, "energy: records after the first are never read");
        }
    }
    CheckSectionNames(*ini, file, [](std::string_view name) { return name == "energy"; });
}

void PackCheck::CheckMoreGames() {
    const std::string file = "zzz.txt";
    std::optional<CIni> ini = Open(file);
    if (!ini) {
        return;
    }
    CSection* games = ini->GetSection("Games");
    if (games == nullptr || games->GetRecords().empty()) {
        m_problems.Add(file, "lacks the section Games with a record per game");
    } else {
        const RecordRule rule{
            {{"icon", Value::Text, true}, {"name", Value::Text, true}, {"url", Value::Text, true}}};
        int n = 0;
        for (const CRecord& record : games->GetRecords()) {
            const std::string where = "Games, record " + std::to_string(++n);
            CheckRecord(record, rule, file, where, m_problems);
            std::string icon = record.ToString("icon");
            if (!icon.empty() && !IsResourceName(icon)) {
                m_problems.Add(file, where + ": the icon " + icon + " lies outside the package");
            }
            std::string url = record.ToString("url");
            if (!url.empty() && url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
                m_problems.Add(file, where + ": the url is no http or https link: " + url);
            }
        }
    }
    CSection* info = ini->GetSection("Info");
    if (info == nullptr || info->GetRecords().empty()) {
        m_problems.Add(file, "lacks the section Info with its record");
    } else {
        CheckRecord(info->GetRecords()[0],
                    {{{"random", Value::Int, true}, {"version", Value::Int, true}}}, file, "Info",
                    m_problems);
    }
    CheckSectionNames(*ini, file,
                      [](std::string_view name) { return name == "Games" || name == "Info"; });
}

}  // namespace packtool
