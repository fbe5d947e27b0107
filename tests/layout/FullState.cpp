#include "FullState.h"

#include "state/GStorageData.h"

namespace layout {
namespace {

// The equipment items of the sample pack (ids 1 to 24); the rest are tower-level bonuses.
constexpr int kEquipment = 24;

}  // namespace

void FillProgress() {
    CGStorageData& saved = CGStorageData::Instance();
    saved.money = CMoney(9999, 9999);
    for (int slot = 0; slot < CItems::kSlots; ++slot) {
        saved.items[slot] = std::uint16_t(1 + slot % kEquipment);
    }
    for (int id = 1; id <= kEquipment; ++id) {
        saved.shopItems.AddItem(std::uint16_t(id));
    }
    for (int level = 0; level < CBattleResult::kLevels; ++level) {
        for (int campaign = 1; campaign <= CBattleResult::kPlayedCampaigns; ++campaign) {
            for (int battle = 1; battle <= Campaign::kBattles; ++battle) {
                const bool last =
                    campaign == CBattleResult::kPlayedCampaigns && battle == Campaign::kBattles;
                if (level < CBattleResult::kLevels - 1 || !last) {
                    // 20 lives kept, 0 to 6 lost: every rank from 5 down.
                    saved.battleResult.GetCampaign(campaign, level)
                        ->SetResult(battle, BattleResult(20, (campaign + battle + level) % 7));
                }
            }
        }
    }
    for (std::uint8_t& skill : saved.gameData.skills) {
        skill = kFullSkillLevel;
    }
}

}  // namespace layout
