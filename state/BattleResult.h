// Saved results: one record per battle, eight per campaign, one campaign record per campaign (1
// to 32) and difficulty level (0 to 2). The game plays campaigns 1 to 7.
#pragma once

#include <cstdint>

struct BattleResult {
    std::int32_t left = 0;  // lives left at the end; above 0 means the battle was won
    std::int32_t lost = 0;  // lives lost during the battle
    std::int32_t reserved[2] = {};

    BattleResult() = default;
    BattleResult(int livesLeft, int livesLost) : left(livesLeft), lost(livesLost) {}

    bool IsComplete() const { return left > 0; }
    // 0 to 5 stars: 0 for a loss, else by the lives lost.
    int GetRank() const;
};

struct Campaign {
    static constexpr int kBattles = 8;

    BattleResult battles[kBattles];

    // Merges a result into battle 1..8: a won battle keeps the fewer lives lost and the more
    // lives left; otherwise the new result replaces the stored one. Other battles do nothing.
    void SetResult(int battle, const BattleResult& result);
    // Battle 1..8, else null.
    const BattleResult* GetResult(int battle) const;
    // Battle 8 is won.
    bool IsComplete() const { return battles[kBattles - 1].IsComplete(); }
    // The first battle not yet won; 8 when all are.
    int GetMaxAvailableBattle() const;
    // The number of leading won battles.
    int GetCompleteBattle() const;
    // The mean rank of the leading won battles; 0 when battle 1 is not won.
    float GetAvgRank() const;
};

class CBattleResult {
public:
    static constexpr int kCampaigns = 32;
    static constexpr int kLevels = 3;
    // The campaigns the game plays.
    static constexpr int kPlayedCampaigns = 7;

    // Campaign 1..32 at level 0..2, else null.
    Campaign* GetCampaign(int campaign, int level);
    const Campaign* GetCampaign(int campaign, int level) const;
    // At the difficulty level selected in the game-state hub.
    Campaign* GetCampaign(int campaign) { return GetCampaign(campaign, GetLevel()); }
    const Campaign* GetCampaign(int campaign) const { return GetCampaign(campaign, GetLevel()); }

    // The difficulty level selected in the game-state hub.
    int GetLevel() const;
    // The highest difficulty unlocked: winning campaign 7 at a level unlocks the next one.
    int GetMaxLevel() const;
    // Won battles of campaigns 1..7 at the current level, in percent of all 56, truncated.
    int GetCompletePercent() const;
    // The first campaign of 1..7 not complete at the current level; 7 when all are.
    int GetMaxAvailableCampaign() const;
    // The number of leading campaigns of 1..7 complete at the current level.
    int GetCompleteCampaign() const;

    // Campaign c at level d is record (c - 1) * 3 + d.
    Campaign campaigns[kCampaigns * kLevels];

private:
    bool IsComplete(int campaign, int level) const {
        return GetCampaign(campaign, level)->IsComplete();
    }
};

static_assert(sizeof(BattleResult) == 16);
static_assert(sizeof(Campaign) == 128);
static_assert(sizeof(CBattleResult) == 12288);
