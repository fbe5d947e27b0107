// The tower manager: placement on the map's grid, removal, selection by touch with the range
// ring, and the ring's sell and upgrade buttons.
#include "battle/SoliderMgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "SoliderFixture.h"
#include "battle/Solider.h"
#include "battle/SoliderProperty.h"
#include "content/MapData.h"
#include "engine/touch/Touch.h"
#include "state/GData.h"

namespace {

using Globaldef::Point;
using Globaldef::SOLIDER_GUN;
using Globaldef::SOLIDER_RADAR;
using Dialog = CSoliderProperty<CSolider::UpgradeCall>;

// Touch() calls the manager directly, while Tap() from the fixture goes through the dispatcher.
// The ring's own buttons are reached with Tap().
class SoliderMgrTest : public towertest::SoliderFixture {
protected:
    // A touch beginning at a screen point (y upwards), handed to the manager as the scene does.
    bool Touch(engine::Point at) {
        engine::Touch* touch = engine::Touch::create();
        // The touch takes y downwards on a screen 640 high, so the upward y is flipped: 360 goes
        // in as 280.
        touch->setTouchInfo(0, at.x, 640 - at.y);
        return manager.TouchBegan(touch);
    }

    // Finds the dialog by its type among the scene's children, or gives null when none is open.
    Dialog* OpenDialog() const {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* dialog = dynamic_cast<Dialog*>(child)) {
                return dialog;
            }
        }
        return nullptr;
    }

    CSoliderMgr manager;
};

// The refused tiles lie one step outside columns 0 to 9 and rows 0 to 5, and on the road at column
// 3.
TEST_F(SoliderMgrTest, BuildsOnlyOnFreeAndLandTilesOfTheMapAndTakesThem) {
    CGData::Instance().SetMoney(10000);  // only the tiles refuse
    CMapData& map = CMapData::Instance();
    for (const Point tile : {Point{-1, 0}, Point{10, 0}, Point{0, 6}, Point{3, kRoadRow}}) {
        EXPECT_EQ(manager.AddSolider(SOLIDER_GUN, tile), nullptr) << tile.x << "," << tile.y;
    }
    CSolider* solider = Build(manager, SOLIDER_GUN, {3, 4});
    CSolider* land = Build(manager, SOLIDER_GUN, kLand);
    EXPECT_EQ(manager.GetSolider({3, 4}), solider);
    EXPECT_EQ(manager.GetSolider(kLand), land);
    EXPECT_FALSE(map.CanPlaceSolider(3, 4));
    EXPECT_EQ(manager.AddSolider(SOLIDER_GUN, {3, 4}), nullptr);
    EXPECT_EQ(Globaldef::SoliderCount::Instance().GetCount(SOLIDER_GUN), 2);

    manager.DelSolider({3, 4});
    EXPECT_EQ(manager.GetSolider({3, 4}), nullptr);
    EXPECT_TRUE(map.CanPlaceSolider(3, 4));
    // Removing the other tower must leave the land tile taken.
    EXPECT_EQ(map.GetGrid(kLand.x, kLand.y), CMapData::GRID_BLOCKED);
    manager.DelSolider({3, 4});  // nothing there any more
    manager.DelSolider(kLand);
    // A removed tower gives its tile back as what it was: land stays land, so it does not turn
    // into a plain free tile.
    EXPECT_EQ(map.GetGrid(kLand.x, kLand.y), CMapData::GRID_LAND);
    EXPECT_EQ(board->getChildrenCount(), 0u);
}

TEST_F(SoliderMgrTest, ATouchOnATowerShowsOneRingOfItsRangeThatFollowsTheSelection) {
    CSolider* gun = Build(manager, SOLIDER_GUN, {3, 4});
    CSolider* radar = Build(manager, SOLIDER_RADAR, {7, 4});  // range 3 with its own aura
    EXPECT_EQ(manager.GetRing(), nullptr);

    // 30 units off the centre is still inside the tile, whose edges are 40 from its centre.
    EXPECT_TRUE(Touch(Centre(Point{3, 4}) + engine::Point(30, -30)));
    CProperty* ring = manager.GetRing();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(manager.GetSelected(), gun);
    EXPECT_EQ(ring->getParent(), board);
    EXPECT_EQ(ring->getZOrder(), 4);
    // The gun's range of 2 tiles at 80 board units each.
    EXPECT_EQ(ring->GetR(), 160);
    EXPECT_EQ(ring->getPosition(), gun->getPosition());
    EXPECT_TRUE(ring->isVisible());

    EXPECT_TRUE(Touch(Centre(Point{3, 4})));  // the selected tower again: nothing changes
    EXPECT_EQ(manager.GetRing(), ring);
    EXPECT_TRUE(ring->isVisible());

    EXPECT_TRUE(Touch(Centre(Point{7, 4})));
    // The same ring object is moved and resized, 3 tiles x 80 = 240, instead of a second one being
    // made.
    EXPECT_EQ(manager.GetRing(), ring);
    EXPECT_EQ(manager.GetSelected(), radar);
    EXPECT_EQ(ring->GetR(), 240);
    EXPECT_EQ(ring->getPosition(), radar->getPosition());

    EXPECT_FALSE(Touch(Centre(Point{5, 4})));  // an empty tile
    EXPECT_EQ(manager.GetSelected(), nullptr);
    EXPECT_FALSE(ring->isVisible());
    EXPECT_FALSE(Touch(engine::Point(970, 300)));  // off the screen
}

TEST_F(SoliderMgrTest, TouchesAreReadThroughTheBoardsOffset) {
    CSolider* gun = Build(manager, SOLIDER_GUN, {3, 4});
    CGData::Instance().SetMapPos(-160, 80);
    // With the board shifted by (-160, 80) this screen point lies over tile (5, 3), which is
    // empty.
    EXPECT_FALSE(Touch(Centre(Point{3, 4})));
    EXPECT_TRUE(Touch(Centre(Point{3, 4}) + engine::Point(-160, 80)));
    EXPECT_EQ(manager.GetSelected(), gun);
}

TEST_F(SoliderMgrTest, TheRingsSellButtonSellsTheSelectedTowerSilently) {
    CGData::Instance().SetMoney(500);
    Build(manager, SOLIDER_GUN, {3, 4});
    ASSERT_TRUE(Touch(Centre(Point{3, 4})));
    Tap(Centre(Point{3, 4}) + engine::Point(-80, 0));
    // Build leaves the gold at 500, so the 60 gained is the sell price of level 1.
    EXPECT_FLOAT_EQ(CGData::Instance().GetMoney(), 560);
    EXPECT_EQ(manager.GetSolider({3, 4}), nullptr);
    EXPECT_TRUE(CMapData::Instance().CanPlaceSolider(3, 4));
    EXPECT_EQ(manager.GetSelected(), nullptr);
    // The ring is hidden and not destroyed, so GetRing still gives it after the sale.
    EXPECT_FALSE(manager.GetRing()->isVisible());
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(SoliderMgrTest, TheRingsUpgradeButtonOpensTheDialogAtTheScreenCentre) {
    Build(manager, SOLIDER_GUN, {3, 4});
    ASSERT_TRUE(Touch(Centre(Point{3, 4})));
    Tap(Centre(Point{3, 4}) + engine::Point(80, 0));
    Dialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPosition(), engine::Point(480, 320));
    EXPECT_EQ(dialog->GetLevel(), 1);
    // Opening the dialog ends the selection and hides the ring, though the tower stays.
    EXPECT_EQ(manager.GetSelected(), nullptr);
    EXPECT_FALSE(manager.GetRing()->isVisible());
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(SoliderMgrTest, ARingAfterAnAssistantWasSoldShowsTheSmallerRange) {
    Build(manager, SOLIDER_RADAR, {3, 4});
    Build(manager, SOLIDER_GUN, {4, 4});
    ASSERT_TRUE(Touch(Centre(Point{4, 4})));
    // The gun stands one tile from the radar, inside its aura, so its range of 2 reads as 3 when
    // it is selected.
    EXPECT_EQ(manager.GetRing()->GetR(), 240);  // 2 + 1 tiles
    ASSERT_TRUE(Touch(Centre(Point{3, 4})));
    // Sells the selected tower, here the radar, and its aura goes with it.
    manager.OnSell();
    ASSERT_TRUE(Touch(Centre(Point{4, 4})));
    EXPECT_EQ(manager.GetRing()->GetR(), 160);
}

TEST_F(SoliderMgrTest, ARingThatOutlivesItsManagerDoesNothing) {
    CSolider* gun = nullptr;
    {
        // The manager lives in this inner block, so it is gone before the tap below, while the
        // ring and the tower remain on the board.
        CSoliderMgr towers;
        gun = Build(towers, SOLIDER_GUN, {3, 4});
        engine::Touch* touch = engine::Touch::create();
        touch->setTouchInfo(0, Centre(Point{3, 4}).x, 640 - Centre(Point{3, 4}).y);
        ASSERT_TRUE(towers.TouchBegan(touch));
    }
    Tap(Centre(Point{3, 4}) + engine::Point(-80, 0));
    // Had the sell button still worked, the tower would have left the board.
    EXPECT_EQ(gun->getParent(), board);
}

}  // namespace
