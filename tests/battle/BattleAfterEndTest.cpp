// Nothing changes a battle once its result is decided: a ring button, the upgrade dialog, a drag
// held over the end, a laser or a shot landing after it leave the gold, the energy, the lives,
// the towers, the bag, the shop and the save file as the end left them, and the first touch
// after the result panel leads to level select, whatever lies under it. Battle 2-4 of the
// sample pack, whose first wave may drop an item.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "BattleSceneFixture.h"
#include "battle/EffectMagic.h"
#include "battle/Enemy.h"
#include "battle/Map.h"
#include "battle/ResultNode.h"
#include "battle/Solider.h"
#include "battle/SoliderProperty.h"
#include "battle/Wave.h"
#include "content/MapData.h"
#include "content/SoliderData.h"
#include "engine/base/RefPtr.h"
#include "engine/menu/Menu.h"
#include "foundation/TouchHelper.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "ui/Circle.h"
#include "ui/MenuItemFrame.h"
#include "ui/SceneCode.h"

namespace battlescene {
namespace {

using engine::Point;
using Dialog = CSoliderProperty<CSolider::UpgradeCall>;

// Battle 2-4: a free tile beside the road's upper leg, and another one for a drag.
constexpr Globaldef::Point kTower{6, 6};
constexpr Globaldef::Point kDragTo{7, 5};

// What the battle's end must leave as it is.
struct Snapshot {
    float gold = 0;
    int energy = 0;
    int lives = 0;
    int medals = 0;
    std::map<Globaldef::Point, int> towers;  // tile -> level
    std::vector<std::uint16_t> bag;
    std::vector<std::uint16_t> shop;
    std::string save;
    std::string backup;
    bool dialogOpen = false;
    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << "gold " << s.gold << ", energy " << s.energy << ", lives " << s.lives << ", medals "
        << s.medals << ", " << s.towers.size() << " towers, " << s.bag.size() << " in the bag, "
        << s.shop.size() << " in the shop, save of " << s.save.size() << " bytes"
        << (s.dialogOpen ? ", a dialog open" : "");
}

class BattleAfterEndTest : public BattleSceneTest {
public:
    void Begin() {
        director()->end();
        ResetProgress();
        SkipTutorial();
        Learn(Globaldef::SKILL_FREEZE);
        Start(2, 4, 0);
        ClosePopup();
        CGData::Instance().SetMoney(1000);
        ASSERT_TRUE(battle->CanPlaceSolider(kTower));
        ASSERT_TRUE(battle->CanPlaceSolider(kDragTo));
        battle->OnAddSolider(Globaldef::SOLIDER_GUN, kTower);
        ASSERT_NE(battle->GetSoliderMgr().GetSolider(kTower), nullptr);
        held = nullptr;
        enemy = nullptr;
        scenes.requests.clear();
    }
    void End(bool victory) {
        if (victory) {
            battle->OnEnd();
        } else {
            CGData::Instance().SetLife(0);
        }
        ASSERT_NE(battle->GetResult(), nullptr);
        ASSERT_EQ(battle->GetResult()->GetParam().victory, victory);
    }

    Snapshot Take() const {
        CGData& hub = CGData::Instance();
        CGStorageData& store = CGStorageData::Instance();
        Snapshot s;
        s.gold = hub.GetMoney();
        s.energy = hub.GetEnergy();
        s.lives = hub.GetLife();
        s.medals = hub.GetJewel();
        for (const auto& [tile, tower] : battle->GetSoliderMgr().GetSoliders()) {
            s.towers[tile] = tower->GetLevel();
        }
        s.bag = store.items.ToItems();
        s.shop = store.shopItems.ToItems();
        s.save = temp.read("save.dat");
        s.backup = temp.read("backup.dat");
        s.dialogOpen = OpenDialog() != nullptr;
        return s;
    }
    Dialog* OpenDialog() const {
        for (engine::Node* child : battle->getChildren()) {
            if (auto* dialog = dynamic_cast<Dialog*>(child)) {
                return dialog;
            }
        }
        return nullptr;
    }
    // The ring's buttons: 0 sells, 1 upgrades.
    Point RingButton(int n) const {
        CProperty* ring = battle->GetSoliderMgr().GetRing();
        for (engine::Node* child : ring->getChildren()) {
            if (auto* menu = dynamic_cast<engine::Menu*>(child)) {
                return ScreenPoint(menu->getChildren().at(std::size_t(n)));
            }
        }
        ADD_FAILURE() << "no ring menu";
        return Point();
    }

    // The steps of the cases, before and after the end (public for the table).
    void Select() {
        Tap(TileOnScreen(kTower.x, kTower.y));
        ASSERT_NE(battle->GetSoliderMgr().GetSelected(), nullptr);
    }
    void TapSell() { Tap(RingButton(0)); }
    void TapUp() { Tap(RingButton(1)); }
    // A finger down on ring button n, not lifted yet.
    void Hold(int n) {
        Select();
        held = TouchAt(RingButton(n));
        Began(held);
    }
    void HoldSell() { Hold(0); }
    void HoldUp() { Hold(1); }
    void Release() { Ended(held); }
    void ReleaseThenTapTheDialog() {
        Release();
        if (Dialog* dialog = OpenDialog()) {
            Tap(ScreenPoint(dialog->GetUpgradeButton()));
        }
    }
    void OpenTheDialog() {
        Select();
        TapUp();
        ASSERT_NE(OpenDialog(), nullptr);
    }
    void TapTheDialog() { Tap(ScreenPoint(OpenDialog()->GetUpgradeButton())); }
    void HoldADrag() {
        held = TouchAt(ScreenPoint(TowerItem(Globaldef::SOLIDER_GUN)));
        Began(held);
        MoveTo(held, AimAt(kDragTo.x, kDragTo.y));
        Moved(held);
        ASSERT_EQ(battle->GetTouchMode(), CBattleScene::TOUCH_TOWER_BAR);
    }
    void DropALaser() {
        Drag(ScreenPoint(MagicItem(0)), AimAt(kTower.x + 2, kTower.y));
        ASSERT_EQ(battle->GetMagicQueue().m_que.size(), 1u);
    }
    void ShootAnEnemy() {
        for (int i = 0; i < 64 * 20 && enemy == nullptr; ++i) {
            step();
            CEnemy* first = battle->GetWave()->GetEnemy(0);
            if (first != nullptr && first->IsInMap()) {
                enemy = first;
            }
        }
        ASSERT_NE(enemy.get(), nullptr) << "no enemy came";
        // A tower's shot on its way, strong enough to kill and sure to drop the enemy's item.
        Globaldef::SoliderInfo shot =
            CSoliderData::Instance().GetSoliderInfo(Globaldef::SOLIDER_GUN).front();
        ASSERT_FALSE(shot.effect.empty());
        shot.physical = shot.fire = 10000;
        shot.bonus.dropitem.percent = 30000;
        enemy->Hurt(TouchHelper::Convert(kTower), shot, 1.0f);
        ASSERT_EQ(enemy->GetPendingHits().m_que.size(), 1u);
    }
    void WaitForTheStrike() { Wait(3); }

    engine::Touch* held = nullptr;
    engine::RefPtr<CEnemy> enemy;
};

TEST_F(BattleAfterEndTest, NothingChangesOnceTheResultIsDecided) {
    using Step = void (BattleAfterEndTest::*)();
    struct Case {
        const char* what;
        Step before;
        Step after;
    } cases[] = {
        {"the ring's sell button tapped", &BattleAfterEndTest::Select,
         &BattleAfterEndTest::TapSell},
        {"the ring's sell button held over the end", &BattleAfterEndTest::HoldSell,
         &BattleAfterEndTest::Release},
        {"the ring's upgrade button tapped", &BattleAfterEndTest::Select,
         &BattleAfterEndTest::TapUp},
        {"the ring's upgrade button held over the end, then the dialog",
         &BattleAfterEndTest::HoldUp, &BattleAfterEndTest::ReleaseThenTapTheDialog},
        {"the open upgrade dialog", &BattleAfterEndTest::OpenTheDialog,
         &BattleAfterEndTest::TapTheDialog},
        {"a tower dragged over the end", &BattleAfterEndTest::HoldADrag,
         &BattleAfterEndTest::Release},
        {"a laser striking after the end", &BattleAfterEndTest::DropALaser,
         &BattleAfterEndTest::WaitForTheStrike},
        {"a shot killing after the end", &BattleAfterEndTest::ShootAnEnemy,
         &BattleAfterEndTest::WaitForTheStrike},
    };
    for (const Case& c : cases) {
        for (bool victory : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (victory ? ", victory" : ", defeat"));
            Begin();
            (this->*c.before)();
            if (HasFatalFailure()) {
                return;
            }
            End(victory);
            const Snapshot ended = Take();
            ASSERT_TRUE(scenes.requests.empty());
            (this->*c.after)();
            if (enemy) {
                EXPECT_LE(enemy->GetHp(), 0) << "the shot landed";
            }
            EXPECT_EQ(Take(), ended);
            const std::vector<std::uint16_t> bag = CGStorageData::Instance().items.ToItems();
            EXPECT_EQ(std::count_if(bag.begin(), bag.end(), [](auto id) { return id != 0; }), 0)
                << "nothing dropped";
            // The first new touch after the panel leads to level select.
            if (scenes.requests.empty()) {
                Tap(TileOnScreen(kTower.x, kTower.y));
            }
            EXPECT_EQ(scenes.requests, (std::vector<std::pair<int, int>>{{int(SCENE_LEVELS), 2}}));
            enemy = nullptr;
        }
    }
}

}  // namespace
}  // namespace battlescene
