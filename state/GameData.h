// Saved game flags (tower kinds enabled, skill levels), statistics and the purchase record.
#pragma once

#include <cstdint>

struct CGameData {
    static constexpr int kSoliderFlags = 32;
    static constexpr int kSkills = 9;
    // Skill byte values besides the bought levels 1..254.
    static constexpr std::uint8_t kSkillLocked = 0;
    static constexpr std::uint8_t kSkillUnlocked = 255;  // unlocked, level 0
    static constexpr std::uint8_t kSkillTopLevel = 254;

    // One byte per tower kind (Globaldef::SOLIDER_TYPE): 1 = enabled. Kinds 0 to 5 start enabled.
    std::uint8_t soliders[kSoliderFlags];
    // One byte per skill (Globaldef::SKILL_TYPE): locked, unlocked at level 0, or the level.
    std::uint8_t skills[kSkills];
    std::uint8_t reserved[1079];

    CGameData() { Reset(); }

    void Reset();
    // Raises skill 0..8 by one level: an unlocked skill goes to level 1, a bought one up by one.
    // False, and nothing changes, for a locked skill, one at the top level, or another skill.
    bool Upgrade(int skill);
    // Unlocks a locked skill 0..8 at level 0; anything else stays.
    void EnableSkill(int skill);
};

struct CStatistics {
    static constexpr int kValues = 258;
    // How often the review prompt was shown; kReviewAccepted once the player accepted it.
    static constexpr int kReviewPrompt = 0;
    static constexpr int kReviewAccepted = 255;
    // Total play time in seconds.
    static constexpr int kPlayTime = 1;

    std::int32_t values[kValues] = {};

    // Every value back to 0 except the review-prompt counter.
    void Reset();
};

struct CPurchaseData {
    static constexpr int kBytes = 128;
    // Becomes 1 when an in-app purchase completes.
    static constexpr int kPurchased = 0;

    std::uint8_t bytes[kBytes] = {};

    void Reset();
};

static_assert(sizeof(CGameData) == 1120);
static_assert(sizeof(CStatistics) == 1032);
static_assert(sizeof(CPurchaseData) == 128);
