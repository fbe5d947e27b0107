// Draws one scene through desktop OpenGL (Mesa's software renderer under Xvfb) at the design
// size and checks the colours at chosen points. The frame is written to
// <build>/render/engine_scene.png for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/director/Director.h"
#include "engine/draw/DrawingPrimitives.h"
#include "engine/gl/Gl.h"
#include "engine/label/LabelAtlas.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "support/FrameProbe.h"
#include "support/GlWindow.h"
#include "support/MemoryResources.h"
#include "support/PictureWriter.h"
#include "support/SheetWriter.h"

namespace {

using namespace engine;
using testsupport::ColourAround;
using testsupport::ColourNear;
using testsupport::Picture;
using testsupport::Rgba;

constexpr Rgba kBlue{0, 0, 128};
constexpr Rgba kGreen{0, 255, 0};
constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kCyan{0, 255, 255};
constexpr Rgba kMagenta{255, 0, 255};

// The sheet: "pair.png" (32 x 16, green left half, white right half) and "upright.png"
// (16 x 32, cyan top half, magenta bottom half) stored turned a quarter clockwise.
void addSheet(testsupport::MemoryResources& files) {
    Picture sheet(48, 32, {0, 0, 0, 0});
    sheet.fill(0, 0, 16, 16, kGreen);
    sheet.fill(16, 0, 16, 16, kWhite);
    // Turned clockwise, the frame's top lands on the right of its stored 32 x 16 rectangle.
    sheet.fill(0, 16, 16, 16, kMagenta);
    sheet.fill(16, 16, 16, 16, kCyan);
    files.add("sheet.png", testsupport::writePng(sheet));
    SheetFrame pair{"pair.png", Rect(0, 0, 32, 16), false, Point(), Size(32, 16)};
    SheetFrame upright{"upright.png", Rect(0, 16, 16, 32), true, Point(), Size(16, 32)};
    files.add("sheet.plist", testsupport::writeSheetDescription({pair, upright}));
}

// A font of 10 x 14 cells from '0': "0" is empty, "1" a white block.
void addFont(testsupport::MemoryResources& files) {
    Picture font(20, 14, {0, 0, 0, 0});
    font.fill(10, 0, 10, 14, kWhite);
    files.add("digits.png", testsupport::writePng(font));
}

// The drawing primitives, set up as a node draws them: untextured, colour from the current
// colour, the engine's default state restored afterwards.
class Shapes : public Node {
public:
    static Shapes* create() { return autoreleased(new Shapes()); }

    void draw() override {
        gl::Backend& gl = gl::current();
        gl.disable(gl::kTexture2D);
        gl.disableClientState(gl::kColorArray);
        gl.disableClientState(gl::kTextureCoordArray);
        gl.color4ub(255, 0, 0, 255);
        const Point square[] = {{100, 150}, {150, 150}, {150, 100}, {100, 100}};
        drawPoly(square, 4, true, true);
        gl.color4ub(255, 255, 0, 255);
        drawLine(Point(50, 250.5f), Point(300, 250.5f));
        const Point outline[] = {{500.5f, 100.5f}, {560.5f, 100.5f}, {560.5f, 160.5f}};
        drawPoly(outline, 3, true, false);
        gl.color4ub(0, 255, 0, 255);
        drawCircle(Point(800, 200), 40, 3.14f, 400, false);
        gl.enableClientState(gl::kColorArray);
        gl.enableClientState(gl::kTextureCoordArray);
        gl.enable(gl::kTexture2D);
    }
};

class SceneRender : public testing::Test {
protected:
    void TearDown() override {
        SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        TextureCache::sharedTextureCache()->removeAllTextures();
    }

    testsupport::MemoryResources files;
};

TEST_F(SceneRender, SpritesLayersLabelAndPrimitivesLandWhereTheyShould) {
    testsupport::GlWindow window(960, 640);
    ASSERT_TRUE(window.isOpen()) << window.error();
    addSheet(files);
    addFont(files);
    Director* director = Director::sharedDirector();
    director->setDepthTest(false);
    director->setProjection(Projection::k2D);
    ASSERT_TRUE(SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheet.plist",
                                                                                    "sheet.png"));

    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B{0, 0, 128, 255}));
    LayerColor* glass = LayerColor::create(Color4B{255, 255, 0, 128}, 200, 100);
    glass->setPosition(700, 500);
    scene->addChild(glass);

    Sprite* pair = Sprite::createWithSpriteFrame(
        SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("pair.png"));
    ASSERT_NE(pair, nullptr);
    pair->setPosition(200, 400);
    pair->setScale(2);
    scene->addChild(pair);

    Sprite* upright = Sprite::createWithSpriteFrame(
        SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("upright.png"));
    ASSERT_NE(upright, nullptr);
    upright->setPosition(400, 300);
    upright->setScale(3);
    upright->setRotation(90);  // clockwise: the sprite's top turns to the right
    scene->addChild(upright);

    LabelAtlas* label = LabelAtlas::create("1A01", "digits.png", 10, 14, '0');
    ASSERT_NE(label, nullptr);
    label->setPosition(600, 100);
    label->setScale(2);
    label->setColor(Color3B{255, 128, 0});
    scene->addChild(label);

    scene->addChild(Shapes::create());
    director->runWithScene(scene);
    director->step(1.0f / 64);
    Picture frame = window.readPixels();
    std::string saved = window.save(frame, "engine_scene.png");
    RecordProperty("frame", saved);

    EXPECT_TRUE(ColourNear(frame, 5, 5, kBlue));
    EXPECT_TRUE(ColourNear(frame, 950, 630, kBlue));
    // Half-transparent yellow over blue.
    EXPECT_TRUE(ColourNear(frame, 800, 550, {128, 128, 64}, 3));
    EXPECT_TRUE(ColourNear(frame, 690, 550, kBlue));
    // The sheet sprite, twice its size around (200, 400): x 168 to 232, y 384 to 416.
    EXPECT_TRUE(ColourNear(frame, 180, 400, kGreen));
    EXPECT_TRUE(ColourNear(frame, 220, 400, kWhite));
    EXPECT_TRUE(ColourNear(frame, 165, 400, kBlue));
    EXPECT_TRUE(ColourNear(frame, 200, 420, kBlue));
    // The rotated frame, upright, scaled by 3 and turned clockwise: 96 wide, 48 high.
    EXPECT_TRUE(ColourNear(frame, 430, 300, kCyan));
    EXPECT_TRUE(ColourNear(frame, 370, 300, kMagenta));
    EXPECT_TRUE(ColourNear(frame, 400, 330, kBlue));
    // The label: cells of 20 x 28 from (600, 100); "1" is an orange block, "A" lies outside
    // the font and "0" is empty.
    EXPECT_TRUE(ColourNear(frame, 610, 114, {255, 128, 0}));
    EXPECT_TRUE(ColourNear(frame, 630, 114, kBlue));
    EXPECT_TRUE(ColourNear(frame, 650, 114, kBlue));
    EXPECT_TRUE(ColourNear(frame, 670, 114, {255, 128, 0}));
    EXPECT_TRUE(ColourNear(frame, 690, 114, kBlue));
    // The primitives.
    EXPECT_TRUE(ColourNear(frame, 125, 125, {255, 0, 0}));
    EXPECT_TRUE(ColourNear(frame, 155, 125, kBlue));
    EXPECT_TRUE(ColourNear(frame, 100 + 75, 250, {255, 255, 0}));
    EXPECT_TRUE(ColourNear(frame, 175, 253, kBlue));
    EXPECT_TRUE(ColourAround(frame, 530, 100, {255, 255, 0}));
    EXPECT_TRUE(ColourNear(frame, 540, 120, kBlue));  // the outline is not filled
    EXPECT_TRUE(ColourAround(frame, 840, 200, kGreen));
    EXPECT_TRUE(ColourAround(frame, 760, 200, kGreen));
    EXPECT_TRUE(ColourNear(frame, 800, 200, kBlue));
}

}  // namespace
