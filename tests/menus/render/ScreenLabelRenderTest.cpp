// Draws the level select and the skill screen from the sample pack through desktop OpenGL
// (Mesa's software renderer under Xvfb) and checks the colours of their labels: the brightest
// pixel of a label's box is its glyphs' white tinted by the label's colour. The frames are
// written to <build>/render/ for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../MenuFixture.h"
#include "engine/director/Director.h"
#include "menus/LevelScene.h"
#include "menus/SkillMenuItem.h"
#include "menus/SkillScene.h"
#include "support/GlWindow.h"
#include "ui/Label.h"

namespace {

using testsupport::Picture;
using testsupport::Rgba;

// The brightest pixel of the box [x0, x1) x [y0, y1) in scene coordinates (y upwards).
Rgba Brightest(const Picture& frame, int x0, int y0, int x1, int y1) {
    Rgba best{0, 0, 0};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgba& p = frame.at(x, frame.height - 1 - y);
            if (p.r + p.g + p.b > best.r + best.g + best.b) {
                best = p;
            }
        }
    }
    return best;
}

bool Close(Rgba got, Rgba want) {
    auto near = [](int a, int b) { return std::abs(a - b) <= 4; };
    return near(got.r, want.r) && near(got.g, want.g) && near(got.b, want.b);
}

// How many pixels of the box have the colour.
int Count(const Picture& frame, int x0, int y0, int x1, int y1, Rgba colour) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            count += Close(frame.at(x, frame.height - 1 - y), colour);
        }
    }
    return count;
}

::testing::AssertionResult Near(Rgba got, Rgba want) {
    if (!Close(got, want)) {
        return ::testing::AssertionFailure()
               << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << "), want ("
               << int(want.r) << ", " << int(want.g) << ", " << int(want.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

class ScreenLabelRender : public menutest::MenuFixture {
protected:
    // Opens the window, shows the screen past the first frames and reads the frame back.
    template <class T>
    Picture Draw(testsupport::GlWindow& window, const std::string& name) {
        engine::Director* director = engine::Director::sharedDirector();
        director->setDepthTest(false);
        director->setProjection(engine::Projection::k2D);
        Show<T>();
        step(2);
        Picture shot = window.readPixels();
        RecordProperty("frame", window.save(shot, name));
        return shot;
    }
};

TEST_F(ScreenLabelRender, TheLevelSelectTintsItsDifficultyAndGreysLockedBattles) {
    CGStorageData::Instance().battleResult.GetCampaign(7, 1)->SetResult(8, BattleResult(5, 0));
    testsupport::GlWindow window(960, 640);
    ASSERT_TRUE(window.isOpen()) << window.error();
    const Picture shot = Draw<CLevelScene>(window, "menus_level_select.png");

    // "HARD" centred on (220, 580): four glyphs of 24 x 40.
    EXPECT_TRUE(Near(Brightest(shot, 172, 560, 268, 600), {255, 0, 0}));
    // Battle 1 open, battle 2 locked: their names centred 80 view units above and right of the
    // buttons' lower-left corners, three glyphs of 32 x 32, white and grey. (The locked
    // button's gloss is brighter than its grey name.)
    EXPECT_TRUE(Near(Brightest(shot, 620, 472, 700, 504), {255, 255, 255}));
    EXPECT_GT(Count(shot, 790, 472, 870, 504, {95, 95, 95}), 100);
    EXPECT_EQ(Count(shot, 790, 472, 870, 504, {255, 255, 255}), 0);
    EXPECT_EQ(Count(shot, 620, 472, 700, 504, {95, 95, 95}), 0);
    // The completion "0%" at (740, 580), white.
    EXPECT_TRUE(Near(Brightest(shot, 710, 560, 770, 600), {255, 255, 255}));
}

TEST_F(ScreenLabelRender, ALockedSkillsDescriptionIsYellowOnEveryLine) {
    testsupport::GlWindow window(960, 640);
    ASSERT_TRUE(window.isOpen()) << window.error();
    engine::Director* director = engine::Director::sharedDirector();
    director->setDepthTest(false);
    director->setProjection(engine::Projection::k2D);
    CSkillScene* skills = Show<CSkillScene>();
    skills->GetSkillItem(Globaldef::SKILL_ESTATES)->activate();
    step(2);
    const Picture shot = window.readPixels();
    RecordProperty("frame", window.save(shot, "menus_skill_locked.png"));

    CLabel* description = skills->GetDescription();
    ASSERT_NE(description, nullptr);
    const int lines = 1 + int(description->GetLines().size());
    ASSERT_GE(lines, 2);
    // Lines of 28 view units from (30, 150) down; the last one is "Need:...".
    for (int line = 0; line < lines; ++line) {
        SCOPED_TRACE(line);
        const int bottom = 150 - 28 * line;
        EXPECT_TRUE(Near(Brightest(shot, 30, bottom + 4, 330, bottom + 24), {255, 255, 0}));
    }
}

}  // namespace
