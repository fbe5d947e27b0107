// The typed readers of the content files over any record-file text: the difficulty table, the
// skills and their texts, the tower definitions with equipment, the battle definition with its
// groups scaled and their entries chosen, and the events with their checks must stay defined
// for any keys and numbers a file holds. One text serves every reader, so a seed may hold the
// sections of several files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/BattleData.h"
#include "content/EventData.h"
#include "content/ItemData.h"
#include "content/LevelConfig.h"
#include "content/SkillData.h"
#include "content/SoliderData.h"
#include "foundation/Ini.h"
#include "state/GData.h"
#include "state/GStorageData.h"

namespace {

// Saved progress that reaches every rule: skills learned, items equipped, a few battles won.
void PrepareSavedProgress() {
    CGStorageData& saved = CGStorageData::Instance();
    saved = CGStorageData();
    for (int skill = 0; skill < CSkillData::kSkills; ++skill) {
        saved.gameData.skills[skill] = static_cast<std::uint8_t>(skill % 3 == 2 ? 255 : skill);
    }
    for (int kind = 0; kind < CSoliderData::kKinds; ++kind) {
        CEquipUnit& unit = saved.equipUnits[kind];
        unit.count = 5;
        for (int slot = 0; slot < CEquipUnit::kSlots; ++slot) {
            unit.ids[slot] = static_cast<std::uint16_t>(kind + slot);
        }
    }
    saved.battleResult.GetCampaign(1, 0)->SetResult(1, BattleResult(3, 1));
    saved.battleResult.GetCampaign(7, 0)->SetResult(8, BattleResult(1, 9));
}

void Skills(CIni& ini) {
    CSkillData skills(ini);
    for (int skill = 0; skill < CSkillData::kSkills; ++skill) {
        const CSkill& entry = skills.GetSkill(skill);
        for (int n = 0; n <= entry.GetLevelCount(); ++n) {
            ItemColor colour;
            entry.GetDescribe(static_cast<Globaldef::SKILL_TYPE>(skill), n, colour);
        }
    }
    CGData::Instance().SetItem(skills.GetTotalSkill());
}

void Battle(CIni& ini, const LevelConfig& levels, const CSoliderData& soliders,
            const CItemData& items) {
    for (int level = 0; level < 3; ++level) {
        CGData::Instance().SetLevel(level);
        CBattleData battle(ini, Globaldef::BATTLEMODE_NORMAL);
        battle.GetReward(1);
        battle.AddItemsToShop();
        for (const CBattleData::Wave& wave : battle.GetWaves()) {
            for (GroupInfo group : wave) {
                group.SetLevel(levels.GetConfig(level, 1 + level, 1 + level));
                group.GetEntry(false);
                group.GetEntry(true);
                const Globaldef::EnemyInfo& enemy = group.enemy;
                for (int kind = 0; kind < CSoliderData::kKinds; ++kind) {
                    for (const Globaldef::SoliderInfo& tower : soliders.GetSoliderInfo(kind)) {
                        enemy.GetDamage(tower);
                    }
                }
                if (const Item* item = items.GetItem(1)) {
                    enemy.GetDamage(*item);
                }
                enemy.GetDropItem(50);
                enemy.GetDropJewel(50);
            }
        }
    }
}

void Events(CIni& ini) {
    CEventData events;
    events.Load(ini);
    for (const Event& event : events.GetEvents()) {
        event.GetConditions().GetDescribe();
    }
    events.Check();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    srand48(1);
    PrepareSavedProgress();
    CGData::Instance().SetItem(Item());
    CGData::Instance().SetCampaign(2);
    CGData::Instance().SetBattle(3);
    CIni ini = CIni::FromText(std::string_view(reinterpret_cast<const char*>(data), size));

    const LevelConfig levels(ini);
    Skills(ini);
    const CItemData items(ini);
    CSoliderData soliders(ini, items);
    CGData::Instance().ToggleItemUpdate();
    Battle(ini, levels, soliders, items);
    Events(ini);
    return 0;
}
