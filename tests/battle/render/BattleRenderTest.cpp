// Draws a battle frame of the sample pack through desktop OpenGL (Mesa's software renderer
// under Xvfb) at the game's scale of 2: battle 1-1 with a gun on the board, a gun dragged from
// the tower bar with its range ring and the grid overlay showing, and the bars. The frame is
// written to <build>/render/battle_frame.png for a person to look at; a few pixels are checked.
#include <gtest/gtest.h>

#include "battle/BattleScene.h"
#include "content/MapData.h"
#include "engine/director/Director.h"
#include "support/FrameProbe.h"
#include "support/GlWindow.h"
#include "support/SampleBattle.h"
#include "support/SamplePack.h"
#include "support/TouchInput.h"
#include "ui/Bar.h"

namespace {

using engine::Point;
using testsupport::Picture;
using testsupport::Rgba;
using Touches = testsupport::TouchInput;

Point OnScreen(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

Rgba At(const Picture& frame, int x, int y) {
    // Scene y upwards; the picture's rows run from the top.
    return frame.at(x, frame.height - 1 - y);
}

// Battle 1-1 of the sample pack as the director's scene, its first frame drawn into the window.
class BattleRender : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pack.installed());
        ASSERT_TRUE(window.isOpen()) << window.error();
        battle = testsupport::RunSampleBattle(1, 1, 3);
        director->step(1.0f / 64);
    }

    testsupport::SamplePack pack;
    testsupport::GlWindow window{960, 640};
    engine::Director* director = engine::Director::sharedDirector();
    CBattleScene* battle = nullptr;
};

TEST_F(BattleRender, ATowerDragOverTheBoard) {
    // The popup goes with a touch; a gun goes onto tile (5, 5); a second one is held over the
    // free tile (7, 3), its ring blue and the overlay showing.
    Touches::Tap(120, 520);
    const Point gun = OnScreen(battle->GetTowerBar()->GetItems().at(0));
    for (Globaldef::Point tile : {Globaldef::Point{5, 5}, Globaldef::Point{7, 3}}) {
        engine::Touch* drag = Touches::TouchAt(gun);
        Touches::Began(drag);
        Touches::MoveTo(drag, (float(tile.x) + 0.5f) * 80, (float(tile.y) - 0.5f) * 80);
        Touches::Moved(drag);
        if (tile.x == 5) {
            Touches::Ended(drag);
        }
    }
    director->step(1.0f / 64);
    const Picture shot = window.readPixels();
    RecordProperty("frame", window.save(shot, "battle_frame.png"));

    // The blocked tile (4, 5) of the road is tinted red by the overlay, the free tile (1, 3)
    // blue and the land tile (0, 5) green: each channel leans to its colour.
    const Rgba road = At(shot, 4 * 80 + 20, 5 * 80 + 20);
    EXPECT_GT(road.r, road.b);
    const Rgba free = At(shot, 1 * 80 + 20, 3 * 80 + 20);
    EXPECT_GT(free.b, free.r);
    const Rgba land = At(shot, 0 * 80 + 20, 5 * 80 + 20);
    EXPECT_GT(land.g, land.r);
    // The grid's white lines run along the tile edges.
    const Rgba line = At(shot, 2 * 80, 3 * 80 + 40);
    EXPECT_GT(int(line.r) + line.g + line.b, int(free.r) + free.g + free.b);
    // The tower bar's icon stands over the bar, bottom right; the board shows elsewhere.
    const Rgba bar = At(shot, int(gun.x) - 50, 10);
    const Rgba board = At(shot, 1 * 80 + 40, 7 * 80 + 40);
    EXPECT_NE(bar, board);
    EXPECT_NE(battle->GetSoliderMgr().GetSolider(Globaldef::Point{5, 5}), nullptr);
}

// The placement grid's tiles (alpha 64) tint the map's own art at a quarter of their colour:
// each pixel of a tile is a quarter of the tile's colour over three quarters of what the same
// pixel showed before the grid came up.
TEST_F(BattleRender, TheGridTintsTheMapAtAQuarterOfEachTilesColour) {
    Touches::Tap(120, 520);  // the popup goes
    director->step(1.0f / 64);
    const Picture plain = window.readPixels();
    // A gun held over the free tile (7, 3): the grid shows, its ring far from the tiles looked at.
    engine::Touch* drag = Touches::TouchAt(OnScreen(battle->GetTowerBar()->GetItems().at(0)));
    Touches::Began(drag);
    Touches::MoveTo(drag, 7.5f * 80, 2.5f * 80);
    Touches::Moved(drag);
    director->step(1.0f / 64);
    const Picture tinted = window.readPixels();
    RecordProperty("frame", window.save(tinted, "battle_grid_tint.png"));

    struct Tile {
        int x, y;
        engine::Color4B colour;
    };
    // A free tile (blue), a land tile (green) and a building (red), as the map gives them.
    const Tile tiles[] = {
        {1, 3, {0, 0, 175, 64}}, {0, 5, {0, 175, 79, 64}}, {1, 6, {175, 0, 0, 64}}};
    for (const Tile& tile : tiles) {
        const auto given = CMapData::Instance().GetColor(tile.x, tile.y);
        ASSERT_EQ((engine::Color4B{given.r, given.g, given.b, given.a}), tile.colour);
        for (int dx : {12, 40, 65}) {
            for (int dy : {15, 50}) {
                const int x = tile.x * 80 + dx;
                const int y = tile.y * 80 + dy;
                const Rgba under = At(plain, x, y);
                auto mix = [&](int top, int below) {
                    return uint8_t((top * 64 + below * 191 + 127) / 255);
                };
                const Rgba want{mix(tile.colour.r, under.r), mix(tile.colour.g, under.g),
                                mix(tile.colour.b, under.b)};
                EXPECT_TRUE(testsupport::ColourNear(tinted, x, y, want))
                    << "tile " << tile.x << "," << tile.y << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
