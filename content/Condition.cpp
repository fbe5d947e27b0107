/*
 * Reads conditions from a record, checks them against the saved progress and words them for
 * display. Each kind keeps the values its Load parsed, and IsMeet and GetDescribe work from those,
 * so Load has to succeed first. Progress is looked up in the storage singleton on every IsMeet
 * call, so an answer can change as the game is played. ConditionMgr combines the single conditions
 * into one answer and one text.
 */
#include "content/Condition.h"

#include "content/SkillData.h"
#include "foundation/Ini.h"
#include "foundation/Numeric.h"
#include "foundation/Text.h"
#include "state/GStorageData.h"

namespace {

std::string ModeName(int difficulty) {
    return difficulty == 2 ? "hard mode" : (difficulty == 1 ? "normal mode" : "easy mode");
}

std::string Key(const char* kind, int n) {
    return kind + std::to_string(n);
}

}  // namespace

bool MapCondition::Load(const CRecord& record, int n) {
    std::string text;
    int mode = 0;
    record.ToStringAndInt(Key("map", n), text, mode);
    // The file counts modes from 1, the code from 0: 1 to 3 become 0 to 2, and 0 becomes -1, which
    // the final check rejects.
    m_difficulty = Numeric::AddClamped(mode, -1);
    std::vector<std::string> pieces;
    // Exactly two pieces are required: "3-5" is campaign 3, battle 5, while "3" or "3-5-1" is
    // refused.
    if (Split(text, "-", pieces) != 2) {
        return false;
    }
    m_campaign = ParseInt(pieces[0]);
    m_battle = ParseInt(pieces[1]);
    return m_campaign > 0 && m_battle > 0 && m_difficulty >= 0 && m_difficulty <= 2;
}

std::string MapCondition::GetDescribe() const {
    return "complete " + std::to_string(m_campaign) + "-" + std::to_string(m_battle) + " in " +
           ModeName(m_difficulty);
}

bool MapCondition::IsMeet() const {
    const Campaign* campaign =
        CGStorageData::Instance().battleResult.GetCampaign(m_campaign, m_difficulty);
    const BattleResult* result = campaign != nullptr ? campaign->GetResult(m_battle) : nullptr;
    // A campaign or battle without a saved result counts as not completed.
    return result != nullptr && result->IsComplete();
}

bool SkillCondition::Load(const CRecord& record, int n) {
    std::string name;
    record.ToStringAndInt(Key("skill", n), name, m_level);
    m_skill = SkillTypeOf(name);
    return m_skill != Globaldef::SKILL_NONE;
}

std::string SkillCondition::GetDescribe() const {
    static constexpr const char* kShortNames[] = {
        "Estates", "Life", "Terrain", "Topography", "Energy", "Gather", "Missile", "Laser", "Bomb"};
    if (m_skill == Globaldef::SKILL_NONE) {
        return {};
    }
    // The skill's enum value is the index, so the names must stay in the enum's order and a new
    // skill needs a name here.
    return std::string(kShortNames[m_skill]) + " level " + std::to_string(m_level);
}

bool SkillCondition::IsMeet() const {
    if (m_skill == Globaldef::SKILL_NONE) {
        return false;
    }
    // A skill unlocked at level 0 is 255 and meets no level; a locked one (0) meets level 0.
    const int saved = CGStorageData::Instance().gameData.skills[m_skill];
    return saved >= m_level && saved != CGameData::kSkillUnlocked;
}

bool LevelCondition::Load(const CRecord& record, int n) {
    const std::string key = Key("level", n);
    m_level = record.ToInt(key);
    // Level 0 is a valid value, so the number cannot show whether the key was given; the text can.
    return !record.ToString(key).empty();
}

std::string LevelCondition::GetDescribe() const {
    return ModeName(m_level);
}

bool LevelCondition::IsMeet() const {
    return CGStorageData::Instance().battleResult.GetMaxLevel() >= m_level;
}

bool ConditionMgr::Load(const CRecord& record) {
    LoadCondition(record, std::make_unique<MapCondition>());
    LoadCondition(record, std::make_unique<SkillCondition>());
    // Tells whether the list holds any condition, not whether both kinds were found.
    return !m_conditions.empty();
}

void ConditionMgr::AddCondition(Condition* condition) {
    m_conditions.emplace_back(condition);
}

bool ConditionMgr::IsMeet() const {
    for (const auto& condition : m_conditions) {
        if (!condition->IsMeet()) {
            return false;
        }
    }
    // Every condition must be met, so an empty list counts as met.
    return true;
}

std::string ConditionMgr::GetDescribe() const {
    std::string text;
    for (const auto& condition : m_conditions) {
        const std::string line = condition->GetDescribe();
        // A condition without text is skipped, so it leaves no blank line.
        if (!line.empty()) {
            text += text.empty() ? line : "\n" + line;
        }
    }
    return text;
}
