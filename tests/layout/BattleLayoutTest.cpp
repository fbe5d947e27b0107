// The battle screen in the full state, on the sample pack: the information bar with the largest
// gold a sample battle can bring, the skill bar with every magic, and the four tutorial panels.
//
// Texts that the battle puts over a picture on purpose, wholly inside it: each bar icon's price
// on its icon (at half its width, 5 up); the information bar over the board; a panel's texts on
// the panel (its pieces overlap one another by design, so a panel counts as one box).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FullState.h"
#include "LayoutChecks.h"
#include "LayoutProbe.h"
#include "battle/BattleScene.h"
#include "battle/BattleSceneFixture.h"
#include "battle/EnemyInfoNode.h"
#include "battle/EnergyPool.h"
#include "battle/TileBoard.h"
#include "content/BattleData.h"
#include "content/ItemData.h"
#include "content/SkillData.h"
#include "state/BattleResult.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "state/Items.h"

namespace {

// The battle scene's test bench, with a probe of what it shows.
class BattleLayout : public battlescene::BattleSceneTest {
protected:
    layout::LayoutProbe probe;
};

// The most gold any sample battle can hold: its start gold with the best start bonus, and every
// enemy of every wave killed by a tower whose five slots carry the largest money bonus of the
// item table (its amount and its percent, each the largest, five times over). Selling gives
// back less than building cost, so it raises nothing.
int LargestGold() {
    float amount = 0, percent = 0;
    const CItemData& items = CItemData::Instance();
    for (int id = 1; id <= items.MaxId(); ++id) {
        if (const Item* item = items.GetItem(std::uint16_t(id))) {
            amount = std::max(amount, item->money.value);
            percent = std::max(percent, item->money.percent);
        }
    }
    const Unit killer(CEquipUnit::kSlots * amount, CEquipUnit::kSlots * percent);
    CGStorageData& saved = CGStorageData::Instance();
    const std::uint8_t kept = saved.gameData.skills[Globaldef::SKILL_ESTATES];
    saved.gameData.skills[Globaldef::SKILL_ESTATES] = std::uint8_t(
        CSkillData::Instance().GetSkill(Globaldef::SKILL_ESTATES).GetLevelCount());
    CSkillData::Instance().Update();
    CGData& hub = CGData::Instance();
    float best = 0;
    for (int level = 0; level < CBattleResult::kLevels; ++level) {
        for (int campaign = 1; campaign <= CBattleResult::kPlayedCampaigns; ++campaign) {
            for (int battle = 1; battle <= Campaign::kBattles; ++battle) {
                hub.SetLevel(level);
                hub.SetCampaign(campaign);
                hub.SetBattle(battle);
                const std::string name = CBattleData::CombString(
                    (CBattleData::CombString("battle", campaign) + "-").c_str(), battle);
                const CBattleData data((name + ".txt").c_str(), Globaldef::BATTLEMODE_NORMAL);
                float gold = hub.GetMoney();
                for (const CBattleData::Wave& wave : data.GetWaves()) {
                    for (const GroupInfo& group : wave) {
                        gold += float(group.count) * killer.GetResult(group.enemy.money);
                    }
                }
                best = std::max(best, gold);
            }
        }
    }
    saved.gameData.skills[Globaldef::SKILL_ESTATES] = kept;
    CSkillData::Instance().Update();
    return int(best);
}

TEST_F(BattleLayout, TheInformationBarHoldsTheLargestGoldBesideTheLivesAndEnergy) {
    layout::FillProgress();
    const int gold = LargestGold();
    ASSERT_GT(gold, 1000) << "the sample's battles bring gold of four digits and more";
    CBattleScene* scene =
        Start(CBattleResult::kPlayedCampaigns, Campaign::kBattles, CBattleResult::kLevels - 1);
    step();
    ASSERT_NE(scene->GetGoldLabel(), nullptr);
    // The wave popup off the screen, the bar at its fullest.
    scene->GetPopup()->setVisible(false);
    CGData& hub = CGData::Instance();
    hub.SetMoney(float(gold));
    hub.SetLife(100);
    hub.SetEnergy(CEnergyPool::Instance().GetMaxEnergy());
    step();
    ASSERT_EQ(scene->GetGoldLabel()->getString(), std::to_string(gold));
    const layout::Boxes boxes = probe.Collect(scene);
    ASSERT_EQ(layout::Pick(boxes, layout::Named({"gold.png", "life.png", "energy.png"})).size(),
              3u);
    EXPECT_TRUE(layout::TextsReadClearly(boxes)) << "gold " << gold;
}

// Whether the box belongs to the tutorial panel on the screen.
layout::BoxTest OnPanel(const engine::Node* panel) {
    return [panel](const layout::Box& box) {
        for (const engine::Node* n = box.node; n != nullptr; n = n->getParent()) {
            if (n == panel) {
                return box.node != panel;
            }
        }
        return false;
    };
}

TEST_F(BattleLayout, EveryTutorialPanelHoldsItsTextsAndIcons) {
    for (std::uint8_t& skill : CGStorageData::Instance().gameData.skills) {
        skill = layout::kFullSkillLevel;
    }
    CBattleScene* scene = Start(1, 1, 0);
    step();
    for (int panel = 0; panel < 4; ++panel) {
        SCOPED_TRACE(panel);
        CTileBoard* tips = scene->GetTips();
        ASSERT_NE(tips, nullptr);
        const layout::Boxes boxes = probe.Collect(scene);
        const layout::Boxes panels = layout::Pick(boxes, layout::Named({"tips panel"}));
        ASSERT_EQ(panels.size(), 1u);
        const layout::BoxTest on = OnPanel(tips);
        // The arrow stands outside, pointing at what the panel explains.
        const layout::BoxTest held = [&](const layout::Box& box) {
            return on(box) && box.name != "arrow.png";
        };
        ASSERT_GE(layout::Pick(boxes, [&](const layout::Box& b) {
                      return held(b) && layout::IsText(b);
                  }).size(),
                  3u);
        EXPECT_TRUE(layout::AllInside(boxes, held, panels[0]));
        EXPECT_TRUE(layout::TextsReadClearly(boxes, on));
        const layout::BoxTest icon = [&](const layout::Box& box) {
            return held(box) && box.kind == layout::Box::kSprite;
        };
        EXPECT_TRUE(layout::Apart(boxes, icon, icon)) << "one icon a row";
        Tap(480, 320);
        step();
    }
}

}  // namespace
