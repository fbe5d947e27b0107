/*
 * Sets the default values and raises the levels of the saved game flags, and clears the statistics
 * and purchase bytes.
 */
#include "state/GameData.h"

#include <algorithm>
#include <iterator>

namespace {

bool IsSkill(int skill) {
    return skill >= 0 && skill < CGameData::kSkills;
}

}  // namespace

void CGameData::Reset() {
    std::fill(std::begin(soliders), std::end(soliders), 0);
    std::fill(std::begin(skills), std::end(skills), kSkillLocked);
    // Cleared as well because the whole structure, reserved bytes included, is written to the save
    // file.
    std::fill(std::begin(reserved), std::end(reserved), 0);
    std::fill(soliders, soliders + 6, 1);
}

bool CGameData::Upgrade(int skill) {
    if (!IsSkill(skill)) {
        return false;
    }
    std::uint8_t& level = skills[skill];
    // Past 254 the byte would read as "unlocked, level 0".
    if (level == kSkillLocked || level == kSkillTopLevel) {
        return false;
    }
    // Adding 1 to 255 would wrap to 0 and lock the skill again, so 255 goes to 1; a level of 7
    // simply becomes 8.
    level = level == kSkillUnlocked ? 1 : static_cast<std::uint8_t>(level + 1);
    return true;
}

void CGameData::EnableSkill(int skill) {
    if (IsSkill(skill) && skills[skill] == kSkillLocked) {
        skills[skill] = kSkillUnlocked;
    }
}

void CStatistics::Reset() {
    std::fill(std::begin(values) + 1, std::end(values), 0);
}

void CPurchaseData::Reset() {
    std::fill(std::begin(bytes), std::end(bytes), 0);
}
