// Draws labels of several lines, buttons in their three states and the drawing nodes through
// desktop OpenGL (Mesa's software renderer under Xvfb) and checks the colours at chosen points.
// The frame is written to <build>/render/ui_toolkit.png for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "foundation/ScaleValue.h"
#include "support/FrameProbe.h"
#include "support/GlWindow.h"
#include "support/MemoryResources.h"
#include "support/PictureWriter.h"
#include "support/SheetWriter.h"
#include "ui/Circle.h"
#include "ui/Frame.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/MenuItemFrame.h"
#include "ui/Rect.h"

namespace {

using engine::Point;
using testsupport::ColourAround;
using testsupport::ColourNear;
using testsupport::Picture;
using testsupport::Rgba;

constexpr Rgba kNavy{0, 0, 64};
constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kOrange{255, 128, 0};
constexpr Rgba kRed{255, 0, 0};
constexpr Rgba kGreen{0, 255, 0};
constexpr Rgba kBlue{0, 0, 255};
constexpr Rgba kYellow{255, 255, 0};
constexpr Rgba kCyan{0, 255, 255};
constexpr Rgba kMagenta{255, 0, 255};

// The default font: cells from the space, every one but the space a white block.
void AddFont(testsupport::MemoryResources& files) {
    const int cell = ScaleValue(20);
    Picture font(16 * cell, 6 * cell, kWhite);
    font.fill(0, 0, cell, cell, {0, 0, 0, 0});
    files.add("char.png", testsupport::writePng(font));
}

// The button frames btn1 to btn3 (normal red, selected green, disabled blue), 60 x 40 each.
void AddButtonSheet(testsupport::MemoryResources& files) {
    Picture sheet(180, 40);
    sheet.fill(0, 0, 60, 40, kRed);
    sheet.fill(60, 0, 60, 40, kGreen);
    sheet.fill(120, 0, 60, 40, kBlue);
    files.add("buttons.png", testsupport::writePng(sheet));
    std::vector<engine::SheetFrame> frames;
    for (int i = 0; i < 3; ++i) {
        frames.push_back({"btn" + std::to_string(i + 1) + ".png",
                          engine::Rect(60.0f * i, 0, 60, 40),
                          false,
                          Point(),
                          {60, 40}});
    }
    files.add("buttons.plist", testsupport::writeSheetDescription(frames));
}

class ToolkitRender : public testing::Test {
protected:
    void TearDown() override {
        engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        engine::TextureCache::sharedTextureCache()->removeAllTextures();
    }
    testsupport::MemoryResources files;
};

CMenuItemFrame* AddButton(engine::Menu* menu, Point at) {
    CMenuItemFrame* item = CMenuItemFrame::itemFromNormalFrame("btn", nullptr, nullptr, 3);
    item->setPosition(at);
    menu->addChild(item);
    return item;
}

TEST_F(ToolkitRender, LabelsButtonsAndDrawingNodesLandWhereTheyShould) {
    testsupport::GlWindow window(960, 640);
    ASSERT_TRUE(window.isOpen()) << window.error();
    AddFont(files);
    AddButtonSheet(files);
    ASSERT_TRUE(engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        "buttons.plist", "buttons.png"));
    engine::Director* director = engine::Director::sharedDirector();
    director->setDepthTest(false);
    director->setProjection(engine::Projection::k2D);

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B{0, 0, 64, 255}));

    // Two centred lines from (100, 300): "AB" above, "C " below.
    CLabel* pair = CLabel::labelWithValue(std::string("AB\nC"));
    ASSERT_NE(pair, nullptr);
    pair->setPosition(100, 300);
    scene->addChild(pair);
    // Three lines from (300, 450), white with an orange head, glyphs 0.6 x 1 of a cell.
    CLabel* coloured = CLabel::labelWithValue(std::string("XX\nYYYY\nZ"));
    coloured->setPosition(300, 450);
    coloured->SetSize(12, 20);
    coloured->setColor({255, 255, 255});
    coloured->setHeadColor({255, 128, 0});
    scene->addChild(coloured);

    engine::Menu* menu = engine::Menu::create();
    scene->addChild(menu, 1000);
    AddButton(menu, {200, 560});
    AddButton(menu, {300, 560})->selected();
    AddButton(menu, {400, 560})->setEnabled(false);

    CRect* filled = CRect::CreateInstance(100, 60, {255, 255, 0, 255}, true);
    filled->setPosition(600, 500);
    scene->addChild(filled);
    CRect* outline = CRect::CreateInstance(80, 40, {0, 255, 255, 255}, false);
    outline->setPosition(800.5f, 500.5f);
    scene->addChild(outline);
    CCircle* circle = CCircle::CreateInstance(40, {0, 255, 0, 255}, true);
    circle->setPosition(300, 150);
    scene->addChild(circle);
    CGrid* grid = CGrid::CreateInstance(80, 80, 40, 40, {255, 255, 255});
    grid->setPosition(600.5f, 100.5f);
    scene->addChild(grid);
    CFrame* frame =
        CFrame::CreateInstance(100, 60, CFrame::kLeft | CFrame::kBottom, {255, 0, 255, 255});
    frame->setPosition(450.5f, 150.5f);
    scene->addChild(frame);

    director->runWithScene(scene);
    director->step(1.0f / 64);
    Picture shot = window.readPixels();
    RecordProperty("frame", window.save(shot, "ui_toolkit.png"));

    EXPECT_TRUE(ColourNear(shot, 5, 5, kNavy));
    // "AB" over "C ": cells of 20 x 20.
    EXPECT_TRUE(ColourNear(shot, 110, 310, kWhite));
    EXPECT_TRUE(ColourNear(shot, 130, 310, kWhite));
    EXPECT_TRUE(ColourNear(shot, 145, 310, kNavy));
    EXPECT_TRUE(ColourNear(shot, 110, 290, kWhite));
    EXPECT_TRUE(ColourNear(shot, 130, 290, kNavy));  // the padding space
    EXPECT_TRUE(ColourNear(shot, 110, 275, kNavy));
    // " XX " (orange) over "YYYY" over " Z  " (white), cells 12 wide and 20 high.
    EXPECT_TRUE(ColourNear(shot, 306, 460, kNavy));
    EXPECT_TRUE(ColourNear(shot, 318, 460, kOrange));
    EXPECT_TRUE(ColourNear(shot, 330, 460, kOrange));
    EXPECT_TRUE(ColourNear(shot, 342, 460, kNavy));
    EXPECT_TRUE(ColourNear(shot, 306, 440, kWhite));
    EXPECT_TRUE(ColourNear(shot, 342, 440, kWhite));
    EXPECT_TRUE(ColourNear(shot, 354, 440, kNavy));
    EXPECT_TRUE(ColourNear(shot, 318, 420, kWhite));
    EXPECT_TRUE(ColourNear(shot, 330, 420, kNavy));
    // The buttons: normal, selected and disabled images, 60 x 40 around their positions.
    EXPECT_TRUE(ColourNear(shot, 200, 560, kRed));
    EXPECT_TRUE(ColourNear(shot, 225, 575, kRed));
    EXPECT_TRUE(ColourNear(shot, 235, 560, kNavy));
    EXPECT_TRUE(ColourNear(shot, 300, 560, kGreen));
    EXPECT_TRUE(ColourNear(shot, 400, 560, kBlue));
    // The drawing nodes.
    EXPECT_TRUE(ColourNear(shot, 600, 500, kYellow));
    EXPECT_TRUE(ColourNear(shot, 645, 525, kYellow));
    EXPECT_TRUE(ColourNear(shot, 655, 500, kNavy));
    EXPECT_TRUE(ColourAround(shot, 760, 500, kCyan));
    EXPECT_TRUE(ColourAround(shot, 800, 520, kCyan));
    EXPECT_TRUE(ColourNear(shot, 800, 500, kNavy));
    EXPECT_TRUE(ColourAround(shot, 340, 150, kGreen));
    EXPECT_TRUE(ColourAround(shot, 300, 190, kGreen));
    EXPECT_TRUE(ColourNear(shot, 300, 150, kNavy));  // an outline even with fill set
    // The grid's white at alpha 160 covers the navy by 160 / 255.
    constexpr Rgba kGridLine{160, 160, 184};
    EXPECT_TRUE(ColourAround(shot, 640, 120, kGridLine));
    EXPECT_TRUE(ColourAround(shot, 680, 170, kGridLine));
    EXPECT_TRUE(ColourAround(shot, 620, 140, kGridLine));
    EXPECT_TRUE(ColourNear(shot, 620, 120, kNavy));
    EXPECT_TRUE(ColourAround(shot, 400, 150, kMagenta));
    EXPECT_TRUE(ColourAround(shot, 450, 120, kMagenta));
    EXPECT_TRUE(ColourNear(shot, 500, 150, kNavy));  // no right edge
    EXPECT_TRUE(ColourNear(shot, 450, 180, kNavy));  // no top edge
}

}  // namespace
