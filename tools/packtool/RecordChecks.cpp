// The checks of the record files other than the battle files.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "content/Condition.h"
#include "content/EventData.h"
#include "content/LevelConfig.h"
#include "content/ResourceName.h"
#include "content/SkillData.h"
#include "content/SoliderData.h"
#include "foundation/Text.h"
#include "tools/packtool/PackCheck.h"

namespace packtool {
namespace {

constexpr int kTowerLevels = 9;
// Skills from this index on are treated as magics by CheckSkills, which asks them for an icon and
// a range. This relies on the magics standing together at the end of the skill order.
constexpr int kFirstMagic = Globaldef::SKILL_FLAME;
constexpr std::string_view kEffectTypes[] = {"direct", "bezier",  "arrow",
                                             "blow",   "missile", "light"};
constexpr std::string_view kDifficultySections[] = {"normal", "nightmare", "hell"};

// The index of name among SoliderName or SkillName of 0 to count - 1; -1 when it is none.
int IndexOf(std::string_view (*names)(int), int count, std::string_view name) {
    for (int i = 0; i < count; ++i) {
        // An empty name is turned away before the comparison, so it gives -1 whatever names
        // returns. The section checks use that -1 as their sign of an unknown section.
        if (!name.empty() && names(i) == name) {
            return i;
        }
    }
    return -1;
}

int TowerIndex(std::string_view name) {
    return IndexOf(SoliderName, CSoliderData::kKinds, name);
}

int SkillIndex(std::string_view name) {
    return IndexOf(SkillName, CSkillData::kSkills, name);
}

std::string Level(std::string_view section, int level) {
    return std::string(section) + ", level " + std::to_string(level);
}

const char* kGoldNote = "costs gold, which the player never earns (the medal packs bring medals)";

// The battle a map condition names, which the reader takes whenever both numbers are above 0.
void MapConditionBattle(const CRecord& record, int n, int& campaign, int& battle) {
    // Call this only for a condition that MapCondition has loaded: at() throws when the text
    // doesn't split into two pieces. A text of "3-5" gives campaign 3 and battle 5; the mode is
    // read along with it but not passed on.
    std::string text;
    int mode = 0;
    record.ToStringAndInt("map" + std::to_string(n), text, mode);
    std::vector<std::string> pieces;
    Split(text, "-", pieces);
    campaign = ParseInt(pieces.at(0));
    battle = ParseInt(pieces.at(1));
}

}  // namespace

void PackCheck::CheckItems() {
    const std::string file = "item.txt";
    std::optional<CIni> ini = Open(file);
    if (!ini) {
        return;
    }
    // Replaces the table that the header builds from an empty file. From here on IsItem and
    // CheckItemId answer for the real ids, which is what the shop below and the tower check depend
    // on.
    m_items = CItemData(*ini);
    const int count = m_items.MaxId();
    if (count == 0) {
        m_problems.Add(file, "holds no item (no section item1)");
    }
    // The same rule as for the skill levels in CheckSkills, which are loaded as Item too; keep the
    // two alike.
    const RecordRule rule{{}, {}, true};
    for (int id = 1; id <= count; ++id) {
        const std::string where = "item" + std::to_string(id);
        const std::vector<CRecord>& records = ini->GetSection(where)->GetRecords();
        if (records.empty()) {
            m_problems.Add(file, where + ": holds no record (an empty item)");
            // The rest of the loop reads records[0], so an empty section has to be left here,
            // after its problem is noted.
            continue;
        }
        if (records.size() > 1) {
            m_problems.Add(file, where + ": records after the first are never read");
        }
        CheckRecord(records[0], rule, file, where, m_problems);
        const Item* item = m_items.GetItem(static_cast<std::uint16_t>(id));
        if (item->name.empty()) {
            m_problems.Add(file, where + ": lacks the key name");
        }
        if (item->buy_gold > 0) {
            m_problems.Add(file, where + ": " + kGoldNote);
        }
    }
    // The shop section is optional: its absence is no problem, unlike a missing tower, skill or
    // difficulty section. Each of its records must name an item from the table loaded above.
    if (CSection* shop = ini->GetSection("initshop")) {
        const RecordRule shopRule{{{"item", Value::Int, true}}};
        int n = 0;
        for (const CRecord& record : shop->GetRecords()) {
            const std::string where = "initshop, record " + std::to_string(++n);
            CheckRecord(record, shopRule, file, where, m_problems);
            CheckItemId(record.ToInt("item"), file, where);
        }
    }
    // With 12 items, "item13" or "item012" is reported here. That also catches items behind a gap
    // in the numbering if MaxId stops at the gap.
    CheckSectionNames(*ini, file, [count](std::string_view name) {
        return name == "initshop" || IsNumbered(name, "item", count);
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
    // The tower reader takes the item table as well as the text, one more reason for CheckItems to
    // run first. The checks below compare what it loaded with the records it loaded from.
    CSoliderData towers(*ini, m_items);
    for (int kind = 0; kind < CSoliderData::kKinds; ++kind) {
        const std::string_view name = SoliderName(kind);
        CSection* section = ini->GetSection(name);
        if (section == nullptr) {
            m_problems.Add(file, "lacks the section " + std::string(name));
            continue;
        }
        const std::vector<Globaldef::SoliderInfo>& levels = towers.GetSoliderInfo(kind);
        // A wrong number of levels is reported once, and the levels that are there still go
        // through the checks below.
        if (levels.size() != kTowerLevels) {
            m_problems.Add(file, std::string(name) + " has " + std::to_string(levels.size()) +
                                     " levels; a tower kind needs nine (1 to 3, then the "
                                     "branches 4 to 6 and 7 to 9)");
        }
        const std::vector<CRecord>& records = section->GetRecords();
        // Level i is paired with record i, so the reader must keep the records' order and may not
        // make more levels than the section has records.
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const Globaldef::SoliderInfo& level = levels[i];
            const std::string where = Level(name, static_cast<int>(i + 1));
            CheckRecord(records[i], rule, file, where, m_problems);
            std::string effectType = records[i].ToString("effect_type");
            // This looks at the text, since the loaded level can't tell an unknown kind from a
            // real "direct": both read the same. An absent or empty value is accepted.
            if (!effectType.empty() && std::find(std::begin(kEffectTypes), std::end(kEffectTypes),
                                                 effectType) == std::end(kEffectTypes)) {
                m_problems.Add(file, where + ": effect_type=" + effectType +
                                         " is no effect kind (it reads as direct)");
            }
            // The played levels keep no item id: the text tells which item a level names.
            const int item = records[i].ToInt("item");
            // Here 0 stands for no item, so a level without one passes. Any other number, a
            // negative one included, must be an id from item.txt.
            if (item != 0) {
                CheckItemId(item, file, where);
            }
            // The branches exclude one another, so a level gets one of these messages at most. An
            // assistant is judged by its item alone and may have speed 0, and a blow shot that
            // doesn't fire is reported only for its speed.
            if (level.assistant) {
                if (item == 0) {
                    m_problems.Add(file, where + ": an assistant without an item has no aura");
                }
            } else if (level.speed <= 0) {
                m_problems.Add(file, where + ": never fires (speed 0)");
            } else if (level.effect_type == 3) {
                m_problems.Add(file, where + ": blow shots deal no damage");
            }
        }
    }
    CheckSectionNames(*ini, file, [](std::string_view name) { return TowerIndex(name) >= 0; });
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
    CSkillData skills(*ini);
    for (int s = 0; s < CSkillData::kSkills; ++s) {
        const std::string name(SkillName(s));
        CSection* section = ini->GetSection(name);
        if (section == nullptr) {
            m_problems.Add(file, "lacks the section " + name);
            continue;
        }
        const CSkill& skill = skills.GetSkill(s);
        // CheckEvents measures its skill conditions against these counts, so this check has to run
        // before it. A skill whose section is missing keeps 0 levels, and a condition that asks
        // for level 1 of it is then reported as never met.
        m_skillLevels[s] = skill.GetLevelCount();
        // While this is false, CheckEvents leaves out its level comparison. Without the flag, a
        // skill.txt that doesn't load would make every skill look as if it had no level, and each
        // skill condition would be reported on top of the real problem.
        m_skillsRead = true;
        const std::vector<CRecord>& records = section->GetRecords();
        // The reader takes every record from level 1 on, so any other is the head.
        const std::size_t heads = records.size() - skill.GetLevelCount();
        if (heads == 1) {
            CheckRecord(records[0], headRule, file, name + ", head", m_problems);
        }
        // Only magics need the icon. For them a head without one and a missing head are reported
        // alike, as the test reads the loaded skill instead of the record.
        if (s >= kFirstMagic && skill.GetIconName().empty()) {
            m_problems.Add(file, name + ": lacks the head's icon (the magic's skill bar icon)");
        }
        if (skill.GetLevelCount() == 0) {
            m_problems.Add(file, name + ": has no level");
        }
        for (int n = 1; n <= skill.GetLevelCount(); ++n) {
            const std::string where = Level(name, n);
            const Item& level = *skill.GetLevel(n);
            // Levels count from 1 and records from 0, hence the - 1. With one head, level 3 is
            // records[1 + 3 - 1], the fourth record.
            CheckRecord(records[heads + n - 1], levelRule, file, where, m_problems);
            if (level.need_level < 0 || level.need_level >= kDifficulties) {
                m_problems.Add(file, where + ": need_level " + std::to_string(level.need_level) +
                                         " is no difficulty (0 to 2), so it never opens");
            }
            if (level.buy_gold > 0) {
                m_problems.Add(file, where + ": " + kGoldNote);
            }
            // Skills before kFirstMagic may have range 0, so the test is kept to the magics.
            if (s >= kFirstMagic && level.range.value <= 0) {
                m_problems.Add(file, where + ": a magic of range 0 hits nothing");
            }
        }
    }
    CheckSectionNames(*ini, file, [](std::string_view name) { return SkillIndex(name) >= 0; });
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
    // 7 campaigns of 8 battles make 56 rows for each difficulty. The message for surplus rows
    // below spells out 56, so it has to follow if either constant changes.
    const std::size_t rows = kCampaigns * kBattles;
    LevelConfig table(*ini);
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        const std::string_view name = kDifficultySections[difficulty];
        CSection* section = ini->GetSection(name);
        if (section == nullptr) {
            m_problems.Add(file, "lacks the section " + std::string(name));
            continue;
        }
        const std::vector<CRecord>& records = section->GetRecords();
        // Neither a short nor a long section ends the check: the rows that are there are still
        // examined one by one below.
        if (records.size() < rows) {
            m_problems.Add(file, std::string(name) + " has " + std::to_string(records.size()) +
                                     " rows: the battles past them play at the neutral row");
        } else if (records.size() > rows) {
            m_problems.Add(file, std::string(name) + " has " + std::to_string(records.size()) +
                                     " rows; those past 56 are never read");
        }
        // Rows run through the battles campaign by campaign. For i = 10 the row is 11, the
        // campaign 10 / 8 + 1 = 2 and the battle 10 % 8 + 1 = 3, so the message says "row 11
        // (battle 2-3)".
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::string where = std::string(name) + ", row " + std::to_string(i + 1) +
                                      " (battle " + std::to_string(i / kBattles + 1) + "-" +
                                      std::to_string(i % kBattles + 1) + ")";
            CheckRecord(records[i], rule, file, where, m_problems);
            const LevelData& row = table.GetConfig(difficulty, static_cast<int>(i / kBattles + 1),
                                                   static_cast<int>(i % kBattles + 1));
            // Surplus rows have their text checked, but their values aren't judged: from i = 56 on
            // the formula gives campaign 8, which is not a battle of the game.
            if (i < rows && (row.hp <= 0 || row.count <= 0 || row.speed <= 0)) {
                m_problems.Add(file, where +
                                         ": hp, count and speed must be above 0 (enemies "
                                         "that die at once, none, or ones that never arrive)");
            }
        }
    }
    CheckSectionNames(*ini, file, [](std::string_view name) {
        return std::find(std::begin(kDifficultySections), std::end(kDifficultySections), name) !=
               std::end(kDifficultySections);
    });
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
    bool unlocked[CSkillData::kSkills] = {};
    for (int e = 1; e <= events; ++e) {
        const std::string name = "event" + std::to_string(e);
        // CountNumbered has just found every section from event1 to this number, so the pointer
        // can't be null here.
        CSection& section = *ini->GetSection(name);
        const std::vector<CRecord>& records = section.GetRecords();
        Event event;
        // Load fails for two reasons that the message tells apart by the number of records. The
        // loop goes on after a failure, so the records that do exist are still checked against
        // their rules.
        if (!event.Load(section)) {
            m_problems.Add(
                file, name + (records.size() < 3 ? ": an event needs three records (picture and "
                                                   "text, conditions, result); the game skips it"
                                                 : ": enables nothing, so the game skips it"));
        }
        if (records.size() > 3) {
            m_problems.Add(file, name + ": records after the third are never read");
        }
        const RecordRule* rules[] = {&infoRule, &conditionRule, &resultRule};
        const char* parts[] = {"record 1", "conditions", "result"};
        for (std::size_t r = 0; r < 3 && r < records.size(); ++r) {
            CheckRecord(records[r], *rules[r], file, name + ", " + parts[r], m_problems);
        }
        // The conditions and the result are records[1] and records[2], so a shorter event ends
        // here. It also doesn't reach the marking of unlocked skills, and a skill that only such
        // an event enables is reported after the loop.
        if (records.size() < 3) {
            continue;
        }

        // Each kind of condition is read from 1 up to its first missing or invalid key.
        const CRecord& conditions = records[1];
        int maps = 0;
        // The condition after the last accepted one is tried each time, and ++maps in the body
        // then counts it. With map1, map2 and map4 the loop ends with maps at 2, and map4 is left
        // for the key check further down.
        while (MapCondition().Load(conditions, maps + 1)) {
            int campaign = 0;
            int battle = 0;
            MapConditionBattle(conditions, ++maps, campaign, battle);
            // The reader accepts any two numbers above 0, so only the upper bounds are tested
            // here: 7-8 is the last battle, while 8-1 and 1-9 are reported.
            if (campaign > kCampaigns || battle > kBattles) {
                m_problems.Add(file, name + ": map" + std::to_string(maps) +
                                         " names no battle of the game, so it is never met");
            }
        }
        int skills = 0;
        while (SkillCondition().Load(conditions, skills + 1)) {
            std::string skill;
            int level = 0;
            conditions.ToStringAndInt("skill" + std::to_string(++skills), skill, level);
            // Needing exactly the last level is fine; level 4 of a skill with 3 levels is
            // reported. SkillIndex serves as an array index here, so this relies on SkillCondition
            // accepting only names that SkillName knows.
            if (m_skillsRead && level > m_skillLevels[SkillIndex(skill)]) {
                m_problems.Add(file, name + ": skill" + std::to_string(skills) + " needs level " +
                                         std::to_string(level) + " of " + skill +
                                         ", which has fewer, so it is never met");
            }
        }
        for (const auto& [key, value] : conditions.GetValues()) {
            // The first test of each pair, with the wide bound 1048576, asks whether the key looks
            // like a numbered condition at all; the second asks whether the loops above got that
            // far. With maps at 2, map4 passes the first and fails the second, so it is reported.
            // A key such as map0 fails both and is left alone here.
            if ((IsNumbered(key, "map", 1 << 20) && !IsNumbered(key, "map", maps)) ||
                (IsNumbered(key, "skill", 1 << 20) && !IsNumbered(key, "skill", skills))) {
                m_problems.Add(file, name + ": " + key + "=" + value +
                                         " is never read (the conditions stop at the first "
                                         "missing or invalid one)");
            }
        }

        const CRecord& result = records[2];
        const std::string tower = result.ToString("enable_tower");
        std::string skill;
        int level = 0;
        result.ToStringAndInt("enable_skill", skill, level);
        // The text and the loaded result are compared: a name that is there but gave no tower is
        // unknown to the game. An absent key is no problem, since an event may enable a skill
        // instead.
        if (!tower.empty() && event.GetResult().tower == Globaldef::SOLIDER_NONE) {
            m_problems.Add(file, name + ": enable_tower=" + tower + " names no tower kind");
        }
        if (!skill.empty() && event.GetResult().GetSkillType() == Globaldef::SKILL_NONE) {
            m_problems.Add(file, name + ": enable_skill names no skill: " + skill);
        }
        // The test for SKILL_NONE also guards the array index. Several events may unlock the same
        // skill; marking it again changes nothing.
        if (event.GetResult().GetSkillType() != Globaldef::SKILL_NONE) {
            unlocked[event.GetResult().GetSkillType()] = true;
        }
    }
    // This can be decided only once all events have been seen, so it stands after the loop. When
    // event.txt doesn't load, the method has already returned and no skill is reported.
    for (int s = 0; s < CSkillData::kSkills; ++s) {
        if (!unlocked[s]) {
            m_problems.Add(file, "no event unlocks " + std::string(SkillName(s)) +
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
    // A missing section and one without records share a message, because both leave no record to
    // read below.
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
    // Games and Info are checked independently, so a missing Games section doesn't hide a problem
    // in Info.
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
            // An empty icon is passed over here, as the rule above already requires the key.
            // IsResourceName then decides whether the name may be looked up in the package.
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
    // The comparison is exact, so a section written "games" is reported here as never read, and
    // the Games section as lacking if that is the only one.
    CheckSectionNames(*ini, file,
                      [](std::string_view name) { return name == "Games" || name == "Info"; });
}

}  // namespace packtool
