// Draws the 960 x 640 design frame through the game's view onto surfaces of other sizes with
// desktop OpenGL, and checks where the design's quarters land: stretched over the whole
// surface with two factors, or fitted inside it with one factor and bars on two sides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "platform/GlView.h"
#include "support/FrameProbe.h"
#include "support/GlWindow.h"

namespace {

using engine::Color4B;
using engine::LayerColor;
using testsupport::Picture;
using testsupport::Rgba;

constexpr Rgba kRed{255, 0, 0};
constexpr Rgba kGreen{0, 255, 0};
constexpr Rgba kBlue{0, 0, 255};
constexpr Rgba kWhite{255, 255, 255};
constexpr Rgba kBlack{0, 0, 0};

struct Probe {
    int x;
    int y;  // surface pixels, y upwards
    Rgba colour;
};

struct SurfaceCase {
    const char* name;
    int width;
    int height;
    bool stretch;
    std::vector<Probe> probes;
};

class StretchedViewRender : public testing::TestWithParam<SurfaceCase> {};

// The design's quarters: red lower left, green lower right, blue upper left, white upper
// right, each 480 x 320 view points.
engine::Scene* quarters() {
    engine::Scene* scene = engine::Scene::create();
    const Color4B colours[] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int i = 0; i < 4; ++i) {
        LayerColor* quarter = LayerColor::create(colours[i], 480, 320);
        quarter->setPosition(float(i % 2) * 480, float(i / 2) * 320);
        scene->addChild(quarter);
    }
    return scene;
}

TEST_P(StretchedViewRender, TheDesignFrameLandsOnTheViewport) {
    const SurfaceCase& c = GetParam();
    GlView view;
    view.setFrameSize(c.width, c.height);
    view.CreateView(960, 640, c.stretch);
    testsupport::GlWindow window(c.width, c.height, &view);
    ASSERT_TRUE(window.isOpen()) << window.error();
    engine::Director* director = engine::Director::sharedDirector();
    director->setDepthTest(false);
    director->setProjection(engine::Projection::k2D);
    director->runWithScene(quarters());
    director->step(1.0f / 64);
    Picture frame = window.readPixels();
    window.save(frame, std::string("glview_") + c.name + ".png");
    for (const Probe& p : c.probes) {
        EXPECT_TRUE(testsupport::ColourNear(frame, p.x, p.y, p.colour, 0));
    }
}

// Stretched on 800 x 480 the quarters meet at (400, 240); fitted into 1024 x 768 the design
// covers (0, 43) to (1024, 725) with black bars above and below, quarters meeting at (512, 384).
INSTANTIATE_TEST_SUITE_P(Surfaces, StretchedViewRender,
                         testing::Values(SurfaceCase{"stretch_800x480",
                                                     800,
                                                     480,
                                                     true,
                                                     {{2, 2, kRed},
                                                      {398, 238, kRed},
                                                      {401, 238, kGreen},
                                                      {797, 2, kGreen},
                                                      {398, 241, kBlue},
                                                      {797, 477, kWhite}}},
                                         SurfaceCase{"fit_1024x768",
                                                     1024,
                                                     768,
                                                     false,
                                                     {{512, 20, kBlack},
                                                      {512, 750, kBlack},
                                                      {2, 45, kRed},
                                                      {510, 382, kRed},
                                                      {514, 382, kGreen},
                                                      {2, 386, kBlue},
                                                      {1021, 722, kWhite}}}),
                         [](const testing::TestParamInfo<SurfaceCase>& info) {
                             return info.param.name;
                         });

}  // namespace
