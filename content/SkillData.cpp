/*
 * Turns the skill sections into CSkill objects and answers questions about them from memory. The
 * CSkillData constructor looks up each section by name, lets LoadProperty take the optional head
 * and adds the remaining records as levels. GetTotalSkill picks from those levels by the saved
 * skill levels in CGStorageData, and Update hands the sum to CGData. The hub therefore holds the
 * sum as of the last Update call.
 */
#include "content/SkillData.h"

#include <climits>
#include <locale>
#include <sstream>

#include "foundation/Ini.h"
#include "state/GData.h"
#include "state/GStorageData.h"

namespace {

// Indexed by skill number: the order must match the SKILL_TYPE values that SkillTypeOf casts to,
// and there must be kSkills entries, the bound both lookups use.
constexpr std::string_view kSkillNames[] = {"estates_skill",    "life_skill",   "terrain_skill",
                                            "topography_skill", "energy_skill", "gather_skill",
                                            "flame_skill",      "freeze_skill", "bomb_skill"};

// The difficulty a level needs, as the skill screen names it.
std::string_view DifficultyName(int level) {
    constexpr std::string_view kNames[] = {"EASY", "NORMAL", "HARD"};
    return level >= 0 && level <= 2 ? kNames[level] : std::string_view();
}

}  // namespace

std::string LineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
        // The pair has shrunk to one character, so the search resumes right behind the new break.
        ++at;
    }
    return text;
}

std::string_view SkillName(int skill) {
    return skill >= 0 && skill < CSkillData::kSkills ? kSkillNames[skill] : std::string_view();
}

Globaldef::SKILL_TYPE SkillTypeOf(std::string_view name) {
    for (int skill = 0; skill < CSkillData::kSkills; ++skill) {
        if (name == kSkillNames[skill]) {
            return static_cast<Globaldef::SKILL_TYPE>(skill);
        }
    }
    return Globaldef::SKILL_NONE;
}

const CRecord* CSkill::LoadProperty(CSection& section) {
    const CRecord* first = section.First();
    if (first == nullptr) {
        return nullptr;
    }
    m_info = LineBreaks(first->ToString("info"));
    m_texture = first->ToString("texture");
    m_icon = first->ToString("icon");
    first->ToInt("pos", m_pos.x, m_pos.y);
    // With all four empty the record is already level 1 and is handed back without moving the
    // cursor. The text of "pos" is tested, not its numbers, so a head that gives only a zero
    // offset still counts as a head.
    if (m_info.empty() && m_texture.empty() && m_icon.empty() && first->ToString("pos").empty()) {
        return first;
    }
    return section.Next();
}

int CSkill::AddLevel(const Item& level) {
    m_levels.push_back(level);
    return GetLevelCount();
}

const Item* CSkill::GetLevel(int n) const {
    // Levels count from 1 and the vector from 0, so n = 1 gives m_levels[0]. The pointer goes
    // stale once AddLevel makes the vector grow.
    return n >= 1 && n <= GetLevelCount() ? &m_levels[static_cast<std::size_t>(n - 1)] : nullptr;
}

std::string CSkill::GetDescribe(Globaldef::SKILL_TYPE skill, const Item* level) {
    if (level == nullptr) {
        return {};
    }
    std::ostringstream text;
    // The classic locale fixes the decimal point and leaves out digit grouping, whatever the
    // global locale is.
    text.imbue(std::locale::classic());
    switch (skill) {
        case Globaldef::SKILL_BOMB:
            text << "Damage(G):" << level->physical.value << ", Range:" << level->range.value
                 << "\n";
            break;
        case Globaldef::SKILL_FLAME:
            text << "Damage(G):" << level->physical.value << ", Damage(A):" << level->fire.value
                 << ", Range:" << level->range.value << "\n";
            break;
        case Globaldef::SKILL_FREEZE:
            text << "Freeze Time:" << level->dazzle.time << " second, Range:" << level->range.value
                 << "\n";
            break;
        default: {
            int lines = 0;
            text << level->BaseAttr::GetDescribe(lines);
            break;
        }
    }
    return text.str();
}

std::string CSkill::GetDescribe(Globaldef::SKILL_TYPE skill, int n, ItemColor& colour) const {
    colour = ItemColor{0, 255, 0};
    std::string text;
    // An info text replaces both the "Current:" and the "Next:" part. Without one, n = 0 shows
    // only the next level and the last level shows only the current one.
    if (!m_info.empty()) {
        text = m_info;
    } else if (const Item* current = GetLevel(n)) {
        text = "Current:" + GetDescribe(skill, current);
    }
    // INT_MAX has no successor, so it counts as having no next level instead of overflowing in n +
    // 1.
    if (const Item* next = n < INT_MAX ? GetLevel(n + 1) : nullptr) {
        if (m_info.empty()) {
            text += "Next:" + GetDescribe(skill, next);
        }
        // Applies with an info text too. A next level that needs 2 while the highest unlocked is 1
        // adds "(Available in HARD)".
        if (next->need_level > CGStorageData::Instance().battleResult.GetMaxLevel()) {
            colour = ItemColor{255, 255, 0};
            text += "(Available in ";
            text += DifficultyName(next->need_level);
            text += ")";
        }
    }
    return text;
}

CSkillData& CSkillData::Instance() {
    static CSkillData data = [] {
        // The reader is destroyed when the lambda returns, so the skills must not keep pointers
        // into it.
        CIni ini("skill.txt");
        return CSkillData(ini);
    }();
    return data;
}

CSkillData::CSkillData(CIni& ini) {
    for (int skill = 0; skill < kSkills; ++skill) {
        CSection* section = ini.GetSection(SkillName(skill));
        if (section == nullptr) {
            continue;
        }
        CSkill& target = m_skills[skill];
        // LoadProperty leaves the cursor on the first level, so Next carries on from there and
        // file order becomes level order.
        for (const CRecord* r = target.LoadProperty(*section); r != nullptr; r = section->Next()) {
            Item level;
            level.Load(*r);
            target.AddLevel(level);
        }
    }
}

const CSkill& CSkillData::GetSkill(int skill) const {
    // Static, so that the returned reference outlives the call.
    static const CSkill kNone;
    return skill >= 0 && skill < kSkills ? m_skills[skill] : kNone;
}

void CSkillData::SetSkillCondition(int skill, const std::string& text) {
    if (skill >= 0 && skill < kSkills) {
        m_skills[skill].SetCondition(text);
    }
}

Item CSkillData::GetTotalSkill() const {
    Item total;
    const CGameData& saved = CGStorageData::Instance().gameData;
    // Relies on these skills having consecutive numbers. A skill at level 3 adds only the item of
    // level 3, not those below it; a saved level of 0 or past the last adds nothing.
    for (int skill = Globaldef::SKILL_ESTATES; skill <= Globaldef::SKILL_GATHER; ++skill) {
        if (const Item* level = m_skills[skill].GetLevel(saved.skills[skill])) {
            total += *level;
        }
    }
    return total;
}

void CSkillData::Update() const {
    CGData::Instance().SetItem(GetTotalSkill());
}
