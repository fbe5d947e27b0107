// The battle scene's touch modes on battle 1-1 of the sample pack: towers dragged from the bar
// onto tiles, the range ring and the grid overlay, the board pan, the control buttons.
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "battle/EnemyInfoNode.h"
#include "battle/EnergyPool.h"
#include "battle/Map.h"
#include "battle/PropertyTable.h"
#include "battle/Solider.h"
#include "battle/SoliderProperty.h"
#include "battle/Wave.h"
#include "content/MapData.h"
#include "content/SkillData.h"
#include "engine/touch/Touch.h"
#include "foundation/TouchHelper.h"
#include "state/GData.h"
#include "ui/Bar.h"
#include "ui/Circle.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Rect.h"
#include "ui/SceneCode.h"

namespace battlescene {
namespace {

using engine::Point;

// Battle 1-1 (12 x 8 tiles): a free tile beside the road, a road tile, a land tile, a house.
constexpr Globaldef::Point kFree{5, 5};
constexpr Globaldef::Point kRoad{4, 5};
constexpr Globaldef::Point kLand{7, 5};
constexpr Globaldef::Point kHouse{1, 6};
constexpr int kGunPrice = 60;

class BattleTouchTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        SkipTutorial();
        Start();
        ClosePopup();
        TakeAdCommands();
        sound->clear();
    }
    CBattleScene::CSoliderItem* Gun() const {
        return dynamic_cast<CBattleScene::CSoliderItem*>(TowerItem(Globaldef::SOLIDER_GUN));
    }
    float Gold() const { return CGData::Instance().GetMoney(); }
};

TEST_F(BattleTouchTest, ATowerDraggedOntoAFreeTileIsPaidAndBlocksTheTile) {
    ASSERT_TRUE(CMapData::Instance().CanPlaceSolider(kFree.x, kFree.y));
    engine::Touch* touch = TouchAt(ScreenPoint(Gun()));
    Began(touch);
    EXPECT_EQ(battle->GetTouchMode(), CBattleScene::TOUCH_TOWER_BAR);
    ASSERT_NE(battle->GetMap()->GetGrid(), nullptr);
    EXPECT_TRUE(battle->GetMap()->GetGrid()->isVisible()) << "the overlay shows while dragging";
    // The finger one row below the tile it aims at.
    MoveTo(touch, AimAt(kFree.x, kFree.y));
    Moved(touch);
    CCircle* ring = Gun()->GetRing();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getParent(), battle->GetMap());
    EXPECT_EQ(ring->getZOrder(), CMap::kDragZOrder);
    EXPECT_EQ(ring->getPosition(), TileOnScreen(kFree.x, kFree.y));
    EXPECT_EQ(ring->GetColor(), DragRule::kAllowed);
    EXPECT_EQ(ring->GetR(), 200) << "2.5 tiles of 80";
    Ended(touch);

    EXPECT_FALSE(ring->isVisible());
    EXPECT_FALSE(battle->GetMap()->GetGrid()->isVisible());
    EXPECT_FLOAT_EQ(Gold(), 250 - kGunPrice);
    EXPECT_EQ(battle->GetGoldLabel()->GetVal(), 250 - kGunPrice);
    CSolider* gun = battle->GetSoliderMgr().GetSolider(kFree);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->getParent(), battle->GetMap());
    EXPECT_EQ(gun->getZOrder(), CMap::kSoliderZOrder);
    EXPECT_FALSE(CMapData::Instance().CanPlaceSolider(kFree.x, kFree.y));
    // The next gun costs a fifth more, and the icon says so.
    EXPECT_EQ(Gun()->GetPriceLabel()->GetVal(), kGunPrice + kGunPrice / 5);
}

TEST_F(BattleTouchTest, ADropOnATileThatRefusesTowersDoesNothing) {
    for (Globaldef::Point tile : {kRoad, kHouse}) {
        engine::Touch* touch = TouchAt(ScreenPoint(Gun()));
        Began(touch);
        MoveTo(touch, AimAt(tile.x, tile.y));
        Moved(touch);
        EXPECT_EQ(Gun()->GetRing()->GetColor(), DragRule::kRefused);
        Ended(touch);
        EXPECT_FALSE(Gun()->GetRing()->isVisible());
        EXPECT_FLOAT_EQ(Gold(), 250) << tile.x << "," << tile.y;
        EXPECT_EQ(battle->GetSoliderMgr().GetSolider(tile), nullptr);
    }
    // A built tile turns red on the next drag.
    PlaceTower(Globaldef::SOLIDER_GUN, kFree.x, kFree.y);
    engine::Touch* touch = TouchAt(ScreenPoint(Gun()));
    Began(touch);
    MoveTo(touch, AimAt(kFree.x, kFree.y));
    Moved(touch);
    EXPECT_EQ(Gun()->GetRing()->GetColor(), DragRule::kRefused);
    const CMapData::Color red = CMapData::Instance().GetColor(kFree.x, kFree.y);
    const CRect* rect = battle->GetMap()->GetTileRects().at(kFree.x + kFree.y * 12);
    EXPECT_EQ(rect->GetColor(), (engine::Color4B{red.r, red.g, red.b, red.a}));
    Ended(touch);
    EXPECT_FLOAT_EQ(Gold(), 250 - kGunPrice);
}

TEST_F(BattleTouchTest, WithoutTheGoldTheIconIsGreyAndTheTouchPansTheBoard) {
    CGData::Instance().SetMoney(kGunPrice - 1);
    EXPECT_FALSE(Gun()->IsEnabled());
    EXPECT_EQ(Gun()->getColor(), (engine::Color3B{64, 64, 64}));
    Drag(ScreenPoint(Gun()), AimAt(kFree.x, kFree.y));
    EXPECT_EQ(battle->GetTouchMode(), CBattleScene::TOUCH_PAN);
    EXPECT_EQ(battle->GetSoliderMgr().GetSolider(kFree), nullptr);
    EXPECT_FLOAT_EQ(Gold(), kGunPrice - 1);
    // Gold coming in makes it white again.
    CGData::Instance().SetMoney(kGunPrice);
    EXPECT_TRUE(Gun()->IsEnabled());
    EXPECT_EQ(Gun()->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(BattleTouchTest, TheSecondTowerOfAKindGreysTheIconWhenItsRiseIsTooMuch) {
    CGData::Instance().SetMoney(kGunPrice + kGunPrice);  // two guns at the first price
    PlaceTower(Globaldef::SOLIDER_GUN, kFree.x, kFree.y);
    EXPECT_FLOAT_EQ(Gold(), kGunPrice);
    EXPECT_FALSE(Gun()->IsEnabled()) << "the second gun costs 72";
}

TEST_F(BattleTouchTest, ATowerIsBuiltOnlyWhenTheGoldCoversItsPriceAndTheTileTakesIt) {
    // Whatever reaches the placement (a second finger, any other caller) gets the same answer
    // as the icon: no tower and no gold taken unless both the gold and the tile allow it.
    struct Case {
        const char* what;
        float gold;
        Globaldef::Point tile;
        bool built;
        float left;
    } cases[] = {
        {"10 gold for a gun of 60", 10, kFree, false, 10},
        {"one gold short", kGunPrice - 1, kFree, false, kGunPrice - 1},
        {"exactly the price", kGunPrice, kFree, true, 0},
        {"a road tile", 250, kRoad, false, 250},
        {"a house", 250, kHouse, false, 250},
        {"off the map", 250, {12, 3}, false, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGData::Instance().SetMoney(c.gold);
        battle->OnAddSolider(Globaldef::SOLIDER_GUN, c.tile);
        CSolider* tower = battle->GetSoliderMgr().GetSolider(c.tile);
        EXPECT_EQ(tower != nullptr, c.built);
        EXPECT_FLOAT_EQ(Gold(), c.left);
        EXPECT_EQ(battle->GetGoldLabel()->GetVal(), int(c.left));
        if (tower != nullptr) {
            EXPECT_EQ(tower->getParent(), battle->GetMap());
        }
    }
    EXPECT_EQ(Globaldef::SoliderCount::Instance().GetCount(Globaldef::SOLIDER_GUN), 1)
        << "a refused tower does not raise the next price";
}

TEST_F(BattleTouchTest, AnUpgradeIsBoughtOnlyWhenTheGoldCoversItsFee) {
    // Level 2 of the gun costs 50; the tower and its dialog both check the gold themselves.
    using Dialog = CSoliderProperty<CSolider::UpgradeCall>;
    struct Case {
        const char* what;
        bool throughTheDialog;
        float gold;
        int level;
        float left;
    } cases[] = {
        {"the tower asked with 5 gold", false, 5, 1, 5},
        {"the tower asked one gold short", false, 49, 1, 49},
        {"the tower asked with the fee", false, 50, 2, 0},
        {"the dialog asked with 5 gold", true, 5, 1, 5},
        {"the dialog asked with the fee", true, 50, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globaldef::SoliderCount::Instance().Reset();  // every case's gun is the first
        CGData::Instance().SetMoney(1000);
        battle->OnAddSolider(Globaldef::SOLIDER_GUN, kFree);
        CSolider* gun = battle->GetSoliderMgr().GetSolider(kFree);
        ASSERT_NE(gun, nullptr);
        Dialog* dialog = nullptr;
        if (c.throughTheDialog) {
            gun->OnUpgrade();
            for (engine::Node* child : battle->getChildren()) {
                dialog = dialog != nullptr ? dialog : dynamic_cast<Dialog*>(child);
            }
            ASSERT_NE(dialog, nullptr);
        }
        CGData::Instance().SetMoney(c.gold);
        if (dialog != nullptr) {
            dialog->OnButtonUpgrade(nullptr);
            EXPECT_EQ(dialog->GetLevel(), c.level) << "the dialog shows the tower's level";
            dialog->Hide();
        } else {
            gun->OnUpgradeClick(nullptr, 2);
        }
        EXPECT_EQ(gun->GetLevel(), c.level);
        EXPECT_FLOAT_EQ(Gold(), c.left);
        battle->GetSoliderMgr().DelSolider(kFree);
    }
}

TEST_F(BattleTouchTest, TheTargetIsTheTileAboveTheFingerPinnedToTheMap) {
    struct Case {
        Point finger;
        Globaldef::Point tile;
    } cases[] = {
        {Point(440, 40), {5, 1}},      // the bottom row targets row 1
        {Point(440, 630), {5, 7}},     // above the top row: the top row
        {Point(-30, 300), {0, 4}},     // left of the map
        {Point(2000, -500), {11, 0}},  // right of and below the map
    };
    for (const Case& c : cases) {
        Globaldef::Point tile = DragRule::TargetTile(c.finger);
        EXPECT_EQ(tile.x, c.tile.x) << c.finger.x << "," << c.finger.y;
        EXPECT_EQ(tile.y, c.tile.y) << c.finger.x << "," << c.finger.y;
    }
}

TEST_F(BattleTouchTest, TheRingStandsOnTheAimedTileFromTheFirstFrameAndIsReused) {
    // Wherever the board stands, the ring is on the centre of the tile the finger aims at
    // before the finger moves, with that tile's colour and radius.
    const Point board[] = {Point(0, 0), Point(-80, -80), Point(80, 40)};
    CCircle* first = nullptr;
    for (const Point& at : board) {
        battle->GetMap()->SetMapPos(at);
        engine::Touch* touch = TouchAt(ScreenPoint(Gun()));
        Began(touch);
        CCircle* ring = Gun()->GetRing();
        ASSERT_NE(ring, nullptr);
        const Globaldef::Point tile = DragRule::TargetTile(ScreenPoint(Gun()));
        EXPECT_EQ(ring->getPosition(), TouchHelper::Convert(tile)) << at.x << "," << at.y;
        EXPECT_EQ(ring->GetR(), Gun()->GetRange(tile));
        EXPECT_EQ(ring->GetColor(),
                  battle->CanPlaceSolider(tile) ? DragRule::kAllowed : DragRule::kRefused);
        EXPECT_TRUE(ring->isVisible());
        ASSERT_EQ(ring->getChildrenCount(), 1u) << "the tower's picture turns in the ring";
        if (first == nullptr) {
            first = ring;
        }
        EXPECT_EQ(ring, first) << "made once, then reused";
        Cancelled(touch);
        EXPECT_FALSE(ring->isVisible());
        EXPECT_FALSE(battle->GetMap()->GetGrid()->isVisible());
        EXPECT_FLOAT_EQ(Gold(), 250) << "a cancelled drag builds nothing";
    }
}

TEST_F(BattleTouchTest, ALandTileWidensTheRingByTheHighlandBonus) {
    // The land tile gets the player's highland range bonus, here none until the topography
    // skill is learned: 10 % more, 2.75 tiles of 80 pixels.
    EXPECT_EQ(Gun()->GetRange(kFree), 200);
    EXPECT_EQ(Gun()->GetRange(kLand), 200);
    Learn(Globaldef::SKILL_TOPOGRAPHY);
    CSkillData::Instance().Update();
    EXPECT_EQ(Gun()->GetRange(kLand), 220);
    EXPECT_EQ(Gun()->GetRange(kFree), 200);
}

TEST_F(BattleTouchTest, ThePreviewRingIsTheRingTheBuiltTowerGets) {
    // An aura's range bonus counts in tiles, as for the tower once built: 2.5 tiles of 80.
    struct Case {
        Unit range;
        int radius;
    } cases[] = {
        {Unit(0, 0), 200},     // no bonus
        {Unit(1, 0), 280},     // 3.5 tiles
        {Unit(0.5f, 0), 240},  // 3 tiles
        {Unit(0, 50), 300},    // 3.75 tiles
        {Unit(1, 50), 420},    // 5.25 tiles: the value first, then the percent
        {Unit(-1, 0), 120},    // 1.5 tiles
    };
    PropertyNode<Item> aura;
    aura.radius = 100;
    const engine::Point centre = TouchHelper::Convert(kFree);
    aura.x = centre.x + 100;  // the tile's centre on the rim
    aura.y = centre.y;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        aura.value.range = c.range;
        CPropertyTable<Item>::Instance().AddNode(this, aura);
        CGData::Instance().SetMoney(1000);
        EXPECT_EQ(Gun()->GetRange(Globaldef::Point{kFree.x - 1, kFree.y}), 200) << "outside";

        engine::Touch* touch = TouchAt(ScreenPoint(Gun()));
        Began(touch);
        MoveTo(touch, AimAt(kFree.x, kFree.y));
        Moved(touch);
        EXPECT_EQ(Gun()->GetRing()->GetR(), c.radius);
        Ended(touch);
        CSoliderMgr& towers = battle->GetSoliderMgr();
        ASSERT_NE(towers.GetSolider(kFree), nullptr);
        Tap(TileOnScreen(kFree.x, kFree.y));
        ASSERT_NE(towers.GetRing(), nullptr);
        EXPECT_EQ(towers.GetRing()->GetR(), c.radius) << "the built tower's ring";
        towers.DelSolider(kFree);
    }
    CPropertyTable<Item>::Instance().DelNode(this);
}

TEST_F(BattleTouchTest, TheBoardFollowsTheFingerAndSnapsBackOneTilePastTheEdge) {
    engine::Touch* touch = TouchAt(Point(300, 300));
    Began(touch);
    EXPECT_EQ(battle->GetTouchMode(), CBattleScene::TOUCH_PAN);
    MoveTo(touch, Point(600, 450));
    Moved(touch);
    EXPECT_EQ(battle->GetMap()->getPosition(), Point(300, 150)) << "no limit while moving";
    EXPECT_EQ(CGData::Instance().GetMapPos().x, 300);
    Ended(touch);
    EXPECT_EQ(battle->GetMap()->getPosition(), Point(80, 80));
    const CGData::MapPos offset = CGData::Instance().GetMapPos();
    EXPECT_EQ(Point(offset.x, offset.y), Point(80, 80));
    // Touches now meet the board where it stands.
    EXPECT_EQ(TileOnScreen(0, 0), Point(120, 120));
    Drag(Point(500, 500), Point(0, 0));
    EXPECT_EQ(battle->GetMap()->getPosition(), Point(-80, -80));
}

TEST_F(BattleTouchTest, SpeedSwitchesBetweenTwoAndOne) {
    for (int expected : {2, 1, 2}) {
        Tap(ScreenPoint(battle->GetCtrlBar()->GetItems().at(2)));
        EXPECT_EQ(battle->GetTouchMode(), CBattleScene::TOUCH_CTRL_BAR);
        EXPECT_EQ(CGData::Instance().GetAccRate(), expected);
    }
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"click", "click", "click"}));
}

TEST_F(BattleTouchTest, PauseStopsTheTickAndAnyTouchResumes) {
    Wait(5);
    CWave* wave = battle->GetWave();
    const int spawned = wave->GetSpawned();
    ASSERT_GT(spawned, 0);
    Tap(ScreenPoint(battle->GetRunButton()));
    EXPECT_TRUE(battle->GetPauseLabel()->isVisible());
    EXPECT_EQ(battle->GetRunButton()->GetState(), 1);
    EXPECT_TRUE(battle->isPaused());
    EXPECT_TRUE(CEnergyPool::Instance().IsPaused());
    const int energy = CGData::Instance().GetEnergy();
    Wait(10);
    EXPECT_EQ(wave->GetSpawned(), spawned) << "no spawn while paused";
    EXPECT_EQ(CGData::Instance().GetEnergy(), energy);
    // A tap on the run button while paused resumes without pressing it again.
    Tap(ScreenPoint(battle->GetRunButton()));
    EXPECT_EQ(battle->GetTouchMode(), CBattleScene::TOUCH_RESUME);
    EXPECT_FALSE(battle->GetPauseLabel()->isVisible());
    EXPECT_EQ(battle->GetRunButton()->GetState(), 0);
    EXPECT_FALSE(battle->isPaused());
    EXPECT_FALSE(CEnergyPool::Instance().IsPaused());
    Wait(3);
    EXPECT_GT(wave->GetSpawned(), spawned);
}

TEST_F(BattleTouchTest, ReturnAsksForLevelSelectWithoutAResult) {
    Tap(ScreenPoint(battle->GetCtrlBar()->GetItems().at(0)));
    ASSERT_EQ(scenes.requests.size(), 1u);
    EXPECT_EQ(scenes.requests[0], std::make_pair(int(SCENE_LEVELS), 0));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});
    EXPECT_TRUE(battle->IsClosing());
}

TEST_F(BattleTouchTest, ATouchOnATowerGoesToTheTowerManager) {
    PlaceTower(Globaldef::SOLIDER_GUN, kFree.x, kFree.y);
    Tap(TileOnScreen(kFree.x, kFree.y));
    EXPECT_EQ(battle->GetTouchMode(), CBattleScene::TOUCH_SOLIDERS);
    EXPECT_EQ(battle->GetSoliderMgr().GetSelected(), battle->GetSoliderMgr().GetSolider(kFree));
    // A touch on an empty tile hides the ring and pans.
    Tap(TileOnScreen(1, 1));
    EXPECT_EQ(battle->GetTouchMode(), CBattleScene::TOUCH_PAN);
    EXPECT_EQ(battle->GetSoliderMgr().GetSelected(), nullptr);
}

}  // namespace
}  // namespace battlescene
