// Translucent colours of the drawing nodes over known art, through desktop OpenGL (Mesa's
// software renderer under Xvfb): a tile of the placement grid's colours (alpha 64) over a grass
// picture must tint it at a quarter strength, and a range ring (alpha 128) over a tinted tile
// must still show. The frame is written to <build>/render/ui_tints.png for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/TextureCache.h"
#include "support/FrameProbe.h"
#include "support/GlWindow.h"
#include "support/MemoryResources.h"
#include "support/PictureWriter.h"
#include "ui/Circle.h"
#include "ui/Frame.h"
#include "ui/Grid.h"
#include "ui/Rect.h"

namespace {

using testsupport::ColourAround;
using testsupport::ColourNear;
using testsupport::Picture;
using testsupport::Rgba;

constexpr Rgba kGrass{95, 139, 66};
constexpr Rgba kNavy{0, 0, 64};

// What a colour of alpha a laid over a pixel should give: a / 255 of the colour and the rest of
// the pixel beneath.
Rgba Over(Rgba under, engine::Color4B colour) {
    auto mix = [&](int top, int below) {
        return std::uint8_t((top * colour.a + below * (255 - colour.a) + 127) / 255);
    };
    return {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b)};
}

struct Tint {
    const char* what;
    engine::Color4B colour;
};

// The board's tile colours (no tower, land, free; the faint magic one) and a half-strength one.
constexpr Tint kTints[] = {
    {"refused", {175, 0, 0, 64}}, {"land", {0, 175, 79, 64}},   {"free", {0, 0, 175, 64}},
    {"magic", {0, 0, 16, 10}},    {"half", {200, 100, 0, 128}},
};

class TintRender : public testing::Test {
protected:
    void TearDown() override { engine::TextureCache::sharedTextureCache()->removeAllTextures(); }
    testsupport::MemoryResources files;
};

TEST_F(TintRender, TranslucentTilesRingsAndLinesTintTheArtBeneathByTheirAlpha) {
    testsupport::GlWindow window(960, 640);
    ASSERT_TRUE(window.isOpen()) << window.error();
    files.add("grass.png", testsupport::writePng(Picture(800, 200, kGrass)));
    engine::Director* director = engine::Director::sharedDirector();
    director->setDepthTest(false);
    director->setProjection(engine::Projection::k2D);

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B{0, 0, 64, 255}));
    engine::Sprite* grass = engine::Sprite::create("grass.png");
    ASSERT_NE(grass, nullptr);
    grass->setPosition(480, 400);  // spans 80..880 x 300..500
    scene->addChild(grass);
    // One 80 x 80 tile of each tint along the grass, centred at x = 160, 320, ... and y = 400.
    int x = 160;
    for (const Tint& tint : kTints) {
        CRect* tile = CRect::CreateInstance(80, 80, tint.colour, true);
        tile->setPosition(float(x), 400);
        scene->addChild(tile, 5);
        x += 160;
    }
    // The drag's range ring, 30 round the free tile's centre.
    constexpr engine::Color4B kRing{0, 64, 192, 128};
    CCircle* ring = CCircle::CreateInstance(30, kRing, true);
    ring->setPosition(480, 400);
    scene->addChild(ring, 6);
    // A frame edge and grid lines on the navy ground, below the grass.
    constexpr engine::Color4B kEdge{255, 255, 0, 96};
    CFrame* frame = CFrame::CreateInstance(100, 60, CFrame::kLeft, kEdge);
    frame->setPosition(200.5f, 150.5f);
    scene->addChild(frame);
    CGrid* grid = CGrid::CreateInstance(80, 80, 40, 40, {255, 255, 255});
    grid->setPosition(600.5f, 100.5f);
    scene->addChild(grid);

    director->runWithScene(scene);
    director->step(1.0f / 64);
    const Picture shot = window.readPixels();
    RecordProperty("frame", window.save(shot, "ui_tints.png"));

    EXPECT_TRUE(ColourNear(shot, 120, 470, kGrass)) << "the art between the tiles";
    x = 160;
    for (const Tint& tint : kTints) {
        EXPECT_TRUE(ColourNear(shot, x - 30, 370, Over(kGrass, tint.colour))) << tint.what;
        EXPECT_TRUE(ColourNear(shot, x + 30, 430, Over(kGrass, tint.colour))) << tint.what;
        x += 160;
    }
    // The free tile with blue at a quarter: grass 95,139,66 becomes about 71,104,93.
    EXPECT_TRUE(ColourNear(shot, 450, 370, {71, 104, 93}));
    // The ring shows over the tinted tile: half its colour over the tile's.
    const Rgba tile = Over(kGrass, kTints[2].colour);
    EXPECT_TRUE(ColourAround(shot, 480, 430, Over(tile, kRing)));
    EXPECT_TRUE(ColourAround(shot, 450, 400, Over(tile, kRing)));
    EXPECT_TRUE(ColourNear(shot, 480, 400, tile)) << "inside the ring";
    // The frame's edge and the grid's lines (white at alpha 160) over the navy.
    EXPECT_TRUE(ColourAround(shot, 150, 150, Over(kNavy, kEdge)));
    EXPECT_TRUE(ColourAround(shot, 620, 140, Over(kNavy, {255, 255, 255, 160})));
    EXPECT_TRUE(ColourNear(shot, 620, 120, kNavy));
}

}  // namespace
