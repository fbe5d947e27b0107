// The skills of "skill.txt": per skill an optional head (info text, the magic's texture, icon and
// drop offset) and its levels, each an Item of the level's bonus or magic values and its price.
// CSkillData sums the passive skills' current levels into the player's bonus and writes the
// texts of the skill screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/Globaldef.h"
#include "content/Item.h"

class CIni;
class CSection;
class CRecord;

// Texts of the skill and event files write a line break as the two characters "\n"; this turns
// each such pair into a line break.
std::string LineBreaks(std::string text);

// The section name of a skill ("estates_skill" ... "bomb_skill"); "" for any other value.
std::string_view SkillName(int skill);
// The skill of a section name; SKILL_NONE for any other text.
Globaldef::SKILL_TYPE SkillTypeOf(std::string_view name);

class CSkill {
public:
    // Reads the head when the section's first record has one (any of "info", "texture",
    // "icon", "pos" not empty) and returns the first level record: the first record without a
    // head, else the second; null when there is none. Leaves the section's cursor on it.
    const CRecord* LoadProperty(CSection& section);
    // Appends a level; returns the number of levels.
    int AddLevel(const Item& level);
    // Level n, from 1; null for 0, for 255 (unlocked at level 0) and past the last level.
    const Item* GetLevel(int n) const;
    int GetLevelCount() const { return static_cast<int>(m_levels.size()); }

    const std::string& GetInfo() const { return m_info; }
    const std::string& GetTextureName() const { return m_texture; }
    const std::string& GetIconName() const { return m_icon; }
    Globaldef::Point GetPos() const { return m_pos; }
    void SetCondition(const std::string& text) { m_condition = text; }
    const std::string& GetCondition() const { return m_condition; }

    // The skill screen's text for the current level n and the next, in green; yellow, with
    // the difficulty to unlock, when the next level needs a difficulty not yet unlocked.
    std::string GetDescribe(Globaldef::SKILL_TYPE skill, int n, ItemColor& colour) const;
    // The effect of one level of a skill; "" without a level.
    static std::string GetDescribe(Globaldef::SKILL_TYPE skill, const Item* level);

private:
    std::vector<Item> m_levels;
    std::string m_info;
    std::string m_texture;
    std::string m_icon;
    Globaldef::Point m_pos;
    std::string m_condition;  // what unlocks the skill, set by the events
};

class CSkillData {
public:
    static constexpr int kSkills = 9;

    // The skills of "skill.txt", built on first use.
    static CSkillData& Instance();

    // Reads the nine skills' sections; a missing one gives a skill without head and levels.
    explicit CSkillData(CIni& ini);

    // Skill 0 to 8; an empty skill for any other value.
    const CSkill& GetSkill(int skill) const;
    // Nothing for a skill outside 0 to 8.
    void SetSkillCondition(int skill, const std::string& text);
    // The sum of the passive skills' (0 to 5) current levels from the saved skill levels.
    Item GetTotalSkill() const;
    // Stores GetTotalSkill in the hub as the player's bonus, without notice.
    void Update() const;

private:
    CSkill m_skills[kSkills];
};
