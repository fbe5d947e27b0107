/*
 * Derives ranks, progress and unlocks from the stored battle records on every call, with nothing
 * cached. Progress counts leading wins only: a won battle or campaign behind an unfinished one
 * adds nothing. Campaign progress is read at the level selected in CGData, while GetMaxLevel
 * checks fixed levels.
 */
#include "state/BattleResult.h"

#include <algorithm>
#include <utility>

#include "state/GData.h"

int BattleResult::GetRank() const {
    if (!IsComplete()) {
        return 0;
    }
    if (lost == 0) {
        return 5;
    }
    if (lost <= 2) {  // a negative count ranks with one or two lost
        return 4;
    }
    if (lost <= 5) {
        return 3;
    }
    if (lost <= 8) {
        return 2;
    }
    return 1;
}

void Campaign::SetResult(int battle, const BattleResult& result) {
    if (battle < 1 || battle > kBattles) {
        return;
    }
    BattleResult& stored = battles[battle - 1];
    // The two bests are kept separately and may come from different battles: 5 left and 3 lost,
    // merged with 7 left and 4 lost, give 7 left and 3 lost. Since left never falls here, a won
    // battle stays won.
    if (stored.IsComplete()) {
        stored.lost = std::min(stored.lost, result.lost);
        stored.left = std::max(stored.left, result.left);
    } else {
        stored = result;
    }
}

const BattleResult* Campaign::GetResult(int battle) const {
    return battle >= 1 && battle <= kBattles ? &battles[battle - 1] : nullptr;
}

int Campaign::GetMaxAvailableBattle() const {
    return std::min(GetCompleteBattle() + 1, kBattles);
}

int Campaign::GetCompleteBattle() const {
    int won = 0;
    // The bound is tested first, so the record past the last battle is never read.
    while (won < kBattles && battles[won].IsComplete()) {
        ++won;
    }
    return won;
}

float Campaign::GetAvgRank() const {
    const int won = GetCompleteBattle();
    if (won == 0) {
        return 0.0f;
    }
    int sum = 0;
    for (int i = 0; i < won; ++i) {
        sum += battles[i].GetRank();
    }
    return static_cast<float>(sum) / static_cast<float>(won);
}

Campaign* CBattleResult::GetCampaign(int campaign, int level) {
    return const_cast<Campaign*>(std::as_const(*this).GetCampaign(campaign, level));
}

const Campaign* CBattleResult::GetCampaign(int campaign, int level) const {
    if (campaign < 1 || campaign > kCampaigns || level < 0 || level >= kLevels) {
        return nullptr;
    }
    // Campaigns count from 1 and levels from 0: campaign 2 at level 1 is record 4, and campaign 32
    // at level 2 is the last, 95.
    return &campaigns[(campaign - 1) * kLevels + level];
}

int CBattleResult::GetLevel() const {
    return CGData::Instance().GetLevel();
}

int CBattleResult::GetMaxLevel() const {
    // Level 2 is tested as well, so a win there keeps the top level unlocked whatever the level 1
    // record says.
    if (IsComplete(kPlayedCampaigns, 2) || IsComplete(kPlayedCampaigns, 1)) {
        return 2;
    }
    return IsComplete(kPlayedCampaigns, 0) ? 1 : 0;
}

int CBattleResult::GetCompletePercent() const {
    int won = 0;
    for (int c = 1; c <= kPlayedCampaigns; ++c) {
        won += GetCampaign(c)->GetCompleteBattle();
    }
    // Multiplying first keeps the integer division useful: 20 wins give 2000 / 56 = 35, where 20 /
    // 56 would already be 0.
    return won * 100 / (kPlayedCampaigns * Campaign::kBattles);
}

int CBattleResult::GetMaxAvailableCampaign() const {
    return std::min(GetCompleteCampaign() + 1, kPlayedCampaigns);
}

int CBattleResult::GetCompleteCampaign() const {
    int complete = 0;
    // The result needs no null check, as the campaign stays within 1 to 7 and CGData keeps the
    // level within 0 to 2.
    while (complete < kPlayedCampaigns && GetCampaign(complete + 1)->IsComplete()) {
        ++complete;
    }
    return complete;
}
