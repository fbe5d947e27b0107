// Draws a screen of the game through desktop OpenGL (Mesa's software renderer under Xvfb) at
// the game's scale of 2: a base scene with its exit button and the item grid with icons, and a
// two-button message box over it, and checks the colours at chosen points. The frame is written
// to <build>/render/ui_widgets.png for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ItemData.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "platform/Enviroment.h"
#include "platform/ResourceLookup.h"
#include "state/GStorageData.h"
#include "support/FrameProbe.h"
#include "support/GlWindow.h"
#include "support/MemoryResources.h"
#include "support/PictureWriter.h"
#include "support/SheetWriter.h"
#include "support/TestPackage.h"
#include "ui/Bag.h"
#include "ui/BaseScene.h"
#include "ui/DefMessageBox.h"

namespace {

using engine::Point;
using testsupport::Picture;
using testsupport::Rgba;

constexpr Rgba kNavy{0, 0, 64};
constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kPicture{230, 200, 40};
constexpr Rgba kReview{200, 30, 30};
constexpr Rgba kCancel{30, 160, 220};
constexpr Rgba kBackground{110, 110, 110};
constexpr Rgba kSquare{60, 140, 60};
constexpr Rgba kScope{240, 120, 0};
constexpr Rgba kDrum{150, 60, 200};
constexpr Rgba kPage{90, 90, 200};
constexpr Rgba kExit{255, 0, 255};

struct Solid {
    std::string name;
    int width;
    int height;
    Rgba colour;
};

// One sheet of solid frames, side by side in rows of at most 1024 pixels.
void AddSheet(testsupport::MemoryResources& files, const std::vector<Solid>& frames) {
    const testsupport::SolidSheet sheet = testsupport::layOutSolidSheet(
        frames, [&](std::size_t i) { return frames[i].colour; }, {0, 0, 0, 0}, 1024);
    files.add("widgets.png", testsupport::writePng(sheet.picture));
    files.add("widgets.plist", testsupport::writeSheetDescription(sheet.frames));
}

std::vector<Solid> Frames() {
    std::vector<Solid> frames = {
        {"shopbackground.png", 768, 512, kBackground},
        {"reviewdialog.png", 300, 200, kPicture},
        {"square1.png", 96, 96, kSquare},
        {"scope.png", 64, 64, kScope},
        {"drum.png", 48, 48, kDrum},
        {"jewel.png", 24, 24, {0, 200, 200}},
    };
    struct Button {
        const char* name;
        int width;
        Rgba normal;
    } buttons[] = {{"Review", 60, kReview},
                   {"Cancel", 60, kCancel},
                   {"Pre", 60, kPage},
                   {"Next", 60, kPage},
                   {"exit", 40, kExit}};
    for (const Button& b : buttons) {
        frames.push_back({std::string(b.name) + "1.png", b.width, 40, b.normal});
        frames.push_back({std::string(b.name) + "2.png", b.width, 40, kWhite});
        frames.push_back({std::string(b.name) + "3.png", b.width, 40, kNavy});
    }
    return frames;
}

// The default font: every cell but the space a white block (cells of 40 x 40 at scale 2).
void AddFont(testsupport::MemoryResources& files) {
    Picture font(16 * 40, 6 * 40, kWhite);
    font.fill(0, 0, 40, 40, {0, 0, 0, 0});
    files.add("char.png", testsupport::writePng(font));
}

// What the dim layer (64, 64, 64 at a quarter opacity) makes of a colour.
Rgba Dimmed(Rgba c) {
    auto blend = [](int v) { return uint8_t((64 * 64 + v * (255 - 64) + 127) / 255); };
    return {blend(c.r), blend(c.g), blend(c.b)};
}

::testing::AssertionResult Near(const Picture& frame, int x, int y, Rgba want) {
    return testsupport::ColourNear(frame, x, y, want, 3);  // the dim layer's rounding
}

class Screen : public CBaseScene {
public:
    static Screen* Make() { return engine::autoreleased(new Screen()); }
    void OnClose() override {}

private:
    Screen() : CBaseScene(nullptr, true, false) {}
};

void NoAnswer(void*, int) {}

class WidgetRender : public testing::Test {
protected:
    void SetUp() override {
        m_savedSubPath = GetAppendResourcePath();
        CEnviroment::Instance()->SetScreenSize(960, 640);
        testsupport::TestPackage package;  // the item table, read once
        package.addEnciphered("item.txt",
                              "item1 {\nname=Scope, filename=scope\n}\n"
                              "item2 {\nname=Drum, filename=drum\n}\n");
        package.install();
        ASSERT_EQ(CItemData::Instance().MaxId(), 2);
    }
    void TearDown() override {
        engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        engine::TextureCache::sharedTextureCache()->removeAllTextures();
        CGStorageData::Instance().money = CMoney();
        setAppendResourcePath(m_savedSubPath.c_str());
    }

    testsupport::MemoryResources files;
    std::string m_savedSubPath;
};

TEST_F(WidgetRender, AMessageBoxOverTheItemGrid) {
    testsupport::GlWindow window(960, 640);
    ASSERT_TRUE(window.isOpen()) << window.error();
    AddSheet(files, Frames());
    AddFont(files);
    ASSERT_TRUE(engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        "widgets.plist", "widgets.png"));
    engine::Director* director = engine::Director::sharedDirector();
    director->setDepthTest(false);
    director->setProjection(engine::Projection::k2D);

    Screen* screen = Screen::Make();
    screen->addChild(engine::LayerColor::create(engine::Color4B{0, 0, 64, 255}), -1);
    CGStorageData::Instance().money = CMoney(0, 1234);
    CBag* bag = CBag::CreateInstance("shopbackground.png");
    screen->addChild(bag);
    bag->setPosition(480, 280);  // its lower-left corner at (96, 24)
    // The top row (cells 0 to 6): scope, empty, drum, an unknown id, then scope; cell 7, the
    // first of the second row, a drum; 30 ids in all, so that there is a second page.
    std::vector<std::uint16_t> ids = {1, 0, 2, 77, 1, 1, 1, 2};
    ids.resize(30, 0);
    bag->Update(ids);
    director->runWithScene(screen);
    engine::autoreleased(new CDefMessageBox(screen, &NoAnswer, "reviewdialog", "Review", "Cancel"));
    for (int frame = 0; frame < 33; ++frame) {  // past the 0.5 s fade-in
        director->step(1.0f / 64);
    }
    Picture shot = window.readPixels();
    RecordProperty("frame", window.save(shot, "ui_widgets.png"));

    // Everything under the box is dimmed: the screen, its exit button and the grid.
    EXPECT_TRUE(Near(shot, 40, 620, Dimmed(kNavy)));
    EXPECT_TRUE(Near(shot, 60, 590, Dimmed(kExit)));
    EXPECT_TRUE(Near(shot, 80, 590, Dimmed(kNavy)));  // 0.7 of 40: up to 74
    EXPECT_TRUE(Near(shot, 101, 29, Dimmed(kBackground)));
    // The top row of cells, 106 apart from (158, 470): icons centred on their squares.
    EXPECT_TRUE(Near(shot, 158, 470, Dimmed(kScope)));
    EXPECT_TRUE(Near(shot, 115, 470, Dimmed(kSquare)));
    EXPECT_TRUE(Near(shot, 264, 470, Dimmed(kSquare)));  // empty
    EXPECT_TRUE(Near(shot, 370, 470, Dimmed(kDrum)));
    EXPECT_TRUE(Near(shot, 370 + 30, 470, Dimmed(kSquare)));  // the drum is 48 wide
    EXPECT_TRUE(Near(shot, 476, 500, Dimmed(kSquare)));       // unknown: no icon
    EXPECT_TRUE(Near(shot, 794, 470, Dimmed(kScope)));
    EXPECT_TRUE(Near(shot, 158, 362, Dimmed(kDrum)));  // the second row starts
    // The page buttons and the medal count (white blocks of 28 x 28 around (556, 64)).
    EXPECT_TRUE(Near(shot, 96 + 56, 64, Dimmed(kNavy)));  // "Pre" disabled: third frame
    EXPECT_TRUE(Near(shot, 96 + 716, 64, Dimmed(kPage)));
    EXPECT_TRUE(Near(shot, 510, 64, Dimmed(kWhite)));
    EXPECT_TRUE(Near(shot, 600, 64, Dimmed(kWhite)));
    EXPECT_TRUE(Near(shot, 556, 85, Dimmed(kBackground)));
    // The box: its picture over the grid, undimmed, and its two buttons 40 design units above
    // the picture's lower edge, 20 apart from its thirds.
    EXPECT_TRUE(Near(shot, 480, 400, kPicture));
    EXPECT_TRUE(Near(shot, 476, 362, kPicture));  // over a cell of the grid
    EXPECT_TRUE(Near(shot, 335, 225, kPicture));
    EXPECT_TRUE(Near(shot, 325, 225, Dimmed(kSquare)));  // an empty cell beside it
    EXPECT_TRUE(Near(shot, 410, 300, kReview));
    EXPECT_TRUE(Near(shot, 550, 300, kCancel));
    EXPECT_TRUE(Near(shot, 480, 300, kPicture));
}

}  // namespace
