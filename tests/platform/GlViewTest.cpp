/*
 * Checks how GlView fits a 960 by 640 design area into a surface and converts design rectangles to
 * whole GL pixels. The frame size is set before CreateView, which needs it to work out the factors
 * and the viewport. GL calls land as text in a recording backend reached through a global pointer,
 * or through the director in the last test, so that pointer has to be dropped before the backend
 * dies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/gl/RecordingBackend.h"
#include "platform/GlView.h"

namespace {

using engine::Rect;

// One row of the table: a surface, the stretch mode and the expected fit. With stretch each axis
// gets its own factor; without it both take the smaller ratio and the area is centred.
struct ViewCase {
    int frameW, frameH;
    bool stretch;
    float fx, fy;
    Rect viewport;
    std::string glViewport;  // for the 2D projection's (0, 0, 960, 640)
};

class GlViewTable : public ::testing::TestWithParam<ViewCase> {
protected:
    void TearDown() override { engine::gl::setCurrent(nullptr); }
    engine::gl::RecordingBackend gl;
};

TEST_P(GlViewTable, FactorsViewportAndGLViewport) {
    const ViewCase& c = GetParam();
    GlView view;
    view.setFrameSize(c.frameW, c.frameH);
    view.CreateView(960, 640, c.stretch);
    ASSERT_TRUE(view.isCreated());
    EXPECT_FLOAT_EQ(view.getScreenScaleFactorX(), c.fx);
    EXPECT_FLOAT_EQ(view.getScreenScaleFactorY(), c.fy);
    EXPECT_EQ(view.getViewPort(), c.viewport);
    EXPECT_EQ(view.getSize(), (engine::Size{960, 640}));
    engine::gl::setCurrent(&gl);
    view.setViewPortInPoints(0, 0, 960, 640);
    view.setScissorInPoints(0, 0, 960, 640);
    EXPECT_EQ(gl.callsNamed("viewport"),
              std::vector<std::string>{"viewport(" + c.glViewport + ")"});
    // The scissor goes through the same mapping as the viewport, so both expect one string.
    EXPECT_EQ(gl.callsNamed("scissor"), std::vector<std::string>{"scissor(" + c.glViewport + ")"});
}

// For 1024 by 768 without stretch the ratios are 1.067 and 1.2, so 1.067 wins. The height 640 *
// 1.067 = 682.67 is cut to 682 before centring, hence the origin (768 - 682) / 2 = 43. For 855 by
// 480 the width is 960 * 0.75 = 720 and the origin (855 - 720) / 2 = 67.5.
INSTANTIATE_TEST_SUITE_P(
    Table, GlViewTable,
    ::testing::Values(
        ViewCase{800, 480, true, 800.0f / 960, 0.75f, {0, 0, 800, 480}, "0,0,800,480"},
        ViewCase{1024, 768, true, 1024.0f / 960, 1.2f, {0, 0, 1024, 768}, "0,0,1024,768"},
        ViewCase{
            1024, 768, false, 1024.0f / 960, 1024.0f / 960, {0, 43, 1024, 682}, "0,43,1024,682"},
        ViewCase{854, 480, false, 0.75f, 0.75f, {67, 0, 720, 480}, "67,0,720,480"},
        // An odd leftover keeps its half in the stored origin; the GL origin truncates it.
        ViewCase{855, 480, false, 0.75f, 0.75f, {67.5f, 0, 720, 480}, "67,0,720,480"},
        ViewCase{960, 640, true, 1, 1, {0, 0, 960, 640}, "0,0,960,640"}));

TEST(GlView, ViewportOperationScalesEachAxisAndShiftsByTheOrigin) {
    engine::gl::RecordingBackend gl;
    engine::gl::setCurrent(&gl);
    GlView view;
    view.setFrameSize(855, 480);
    view.CreateView(960, 640, false);  // factor 0.75, origin (67.5, 0)
    // The scaled x is cut before the origin is added: 7.5 + 67.5 in one step would give 75, not
    // 74. The height 50 * 0.75 = 37.5 is cut to 37.
    view.setViewPortInPoints(10, 20, 100, 50);
    // left: trunc(trunc(7.5) + 67.5) = 74; bottom: trunc(15 + 0); 75 by 37.
    EXPECT_EQ(gl.callsNamed("viewport"), std::vector<std::string>{"viewport(74,15,75,37)"});
    engine::gl::setCurrent(nullptr);
}

TEST(GlView, UncreatedViewAnswersTheFrameAndPassesRectanglesThrough) {
    engine::gl::RecordingBackend gl;
    engine::gl::setCurrent(&gl);
    GlView view;
    EXPECT_FLOAT_EQ(view.getScreenScaleFactorX(), 1);
    EXPECT_FLOAT_EQ(view.getScreenScaleFactorY(), 1);
    view.setFrameSize(800, 480);
    // A zero design width or height is refused, so the size falls back to the frame and the
    // viewport stays empty.
    view.CreateView(0, 640, true);
    view.CreateView(960, 0, true);
    EXPECT_FALSE(view.isCreated());
    EXPECT_EQ(view.getSize(), (engine::Size{800, 480}));
    EXPECT_EQ(view.getViewPort(), Rect());
    // No factor applies here, but fractions are still cut off: 1.9 becomes 1 and 960.7 becomes
    // 960.
    view.setViewPortInPoints(1.9f, 2.5f, 960.7f, 640);
    EXPECT_EQ(gl.callsNamed("viewport"), std::vector<std::string>{"viewport(1,2,960,640)"});
    engine::gl::setCurrent(nullptr);
}

TEST(GlView, AZeroSizeSurfaceLeavesTheViewUncreated) {
    for (auto [w, h] : {std::pair{0, 480}, std::pair{800, 0}, std::pair{0, 0}}) {
        GlView view;
        view.setFrameSize(w, h);
        view.CreateView(960, 640, true);
        EXPECT_FALSE(view.isCreated());
        EXPECT_FLOAT_EQ(view.getScreenScaleFactorX(), 1);
        EXPECT_FLOAT_EQ(view.getScreenScaleFactorY(), 1);
    }
}

TEST(GlView, TheDirectorTakesItsWindowSizeAndProjectionViewportFromTheView) {
    engine::gl::RecordingBackend gl;
    GlView view;
    view.setFrameSize(800, 480);
    view.CreateView(960, 640, true);
    auto* director = engine::Director::sharedDirector();
    director->setOpenGLView(&view);
    director->attachRenderer(&gl);
    // Drops whatever attaching recorded, so the viewport call found below comes from
    // setProjection.
    gl.clearRecord();
    director->setProjection(engine::Projection::k2D);
    EXPECT_EQ(director->getWinSize(), (engine::Size{960, 640}));
    EXPECT_EQ(gl.callsNamed("viewport"), std::vector<std::string>{"viewport(0,0,800,480)"});
    EXPECT_EQ(view.getTouchesReceiver(), director->getTouchDispatcher());
    // The director outlives this test while gl and view are locals, so it must let go of both
    // before the test returns.
    director->detachRenderer();
    director->setOpenGLView(nullptr);
}

}  // namespace
