// Draws a system-font label through desktop OpenGL (Mesa's software renderer under Xvfb) with
// the director's default perspective and checks every dot of its word: lit dots in the
// label's colour, the dots between them showing the ground. The frame is written to
// <build>/render/engine_label_ttf.png.
#include <gtest/gtest.h>

#include <string>

#include "engine/director/Director.h"
#include "engine/label/BuiltinFont.h"
#include "engine/label/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/FrameProbe.h"
#include "support/GlWindow.h"

namespace {

using engine::BuiltinFont;
using testsupport::ColourNear;
using testsupport::Rgba;

constexpr Rgba kGround{0, 0, 128};
constexpr Rgba kInk{255, 160, 0};

TEST(LabelTTFRender, EveryDotOfTheWordLandsWhereItsGlyphPutsIt) {
    testsupport::GlWindow window(960, 640);
    ASSERT_TRUE(window.isOpen()) << window.error();
    engine::Director* director = engine::Director::sharedDirector();
    director->setProjection(engine::Projection::k3D);

    const std::string word = "IB2";
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B{0, 0, 128, 255}));
    // 21 points: dots of 3 pixels; 3 glyphs make 17 dots, 51 pixels, drawn on a 52 x 22 box.
    engine::LabelTTF* label = engine::LabelTTF::create(word, "Arial", 21);
    ASSERT_EQ(label->getDotSize(), 3);
    ASSERT_EQ(label->getContentSize(), engine::Size(52, 22));
    label->setPosition(480, 320);
    label->setColor(engine::Color3B{255, 160, 0});
    scene->addChild(label);
    director->runWithScene(scene);
    director->step(1.0f / 64);
    testsupport::Picture frame = window.readPixels();
    window.save(frame, "engine_label_ttf.png");

    // The box runs from (454, 309) to (506, 331); the word starts at its left edge, its top
    // row of dots at the top.
    const int left = 454, top = 331;
    int lit = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        for (int row = 0; row < BuiltinFont::kRows; ++row) {
            for (int col = 0; col < BuiltinFont::kColumns; ++col) {
                bool on = BuiltinFont::dotAt(word[i], col, row);
                lit += on;
                int x = left + (static_cast<int>(i) * 6 + col) * 3;
                int y = top - 3 - row * 3;
                for (int dy = 0; dy < 3; ++dy) {
                    for (int dx = 0; dx < 3; ++dx) {
                        EXPECT_TRUE(ColourNear(frame, x + dx, y + dy, on ? kInk : kGround))
                            << "'" << word[i] << "' dot " << col << "," << row;
                    }
                }
            }
        }
    }
    EXPECT_GT(lit, 40);
    // Around the box: the ground.
    EXPECT_TRUE(ColourNear(frame, left - 1, 320, kGround));
    EXPECT_TRUE(ColourNear(frame, left + 52, 320, kGround));
    EXPECT_TRUE(ColourNear(frame, 480, top, kGround));
    EXPECT_TRUE(ColourNear(frame, 480, top - 23, kGround));
}

}  // namespace
