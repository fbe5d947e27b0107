/*
 * Checks what the shape functions send to the GL layer, without a real GL context. The fixture
 * makes a recording backend the current one, the engine functions draw through it, and the tests
 * read back the recorded modes, vertices and call texts. The current backend is global state, so
 * it is installed before a test body runs and removed after it.
 */
#include "engine/draw/DrawingPrimitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/gl/RecordingBackend.h"

namespace {

using engine::Point;
using Points = std::vector<Point>;
namespace gl = engine::gl;

class DrawingPrimitivesTest : public testing::Test {
protected:
    // The backend is held by pointer and the recorder dies with the fixture, so TearDown must
    // clear the pointer or it would dangle.
    void SetUp() override { gl::setCurrent(&recorder); }
    void TearDown() override { gl::setCurrent(nullptr); }

    gl::RecordingBackend recorder;
};

TEST_F(DrawingPrimitivesTest, PolygonsAreFilledAsAFanOrOutlinedAsALoopOrStrip) {
    const Point square[] = {{-2, 2}, {2, 2}, {2, -2}, {-2, -2}};
    engine::drawPoly(square, 4, true, true);
    engine::drawPoly(square, 4, true, false);
    // The third argument closes the outline and the fourth fills it. The two calls below, with no
    // points and with a null array, add no draw, so five calls leave three records.
    engine::drawPoly(square, 3, false, false);
    engine::drawPoly(square, 0, true, true);
    engine::drawPoly(nullptr, 4, true, true);
    ASSERT_EQ(recorder.draws().size(), 3u);
    EXPECT_EQ(recorder.draws()[0].mode, gl::kTriangleFan);
    EXPECT_EQ(recorder.draws()[0].vertices, Points(square, square + 4));
    EXPECT_EQ(recorder.draws()[1].mode, gl::kLineLoop);
    EXPECT_EQ(recorder.draws()[2].mode, gl::kLineStrip);
    EXPECT_EQ(recorder.draws()[2].vertices.size(), 3u);
}

TEST_F(DrawingPrimitivesTest, ALineJoinsItsTwoPoints) {
    engine::drawLine(Point(1, 2), Point(30, 40));
    ASSERT_EQ(recorder.draws().size(), 1u);
    EXPECT_EQ(recorder.draws()[0].mode, gl::kLines);
    EXPECT_EQ(recorder.draws()[0].vertices, (Points{{1, 2}, {30, 40}}));
}

TEST_F(DrawingPrimitivesTest, ACircleIsAClosedStripFromItsStartAngle) {
    const Point centre(100, 50);
    // 400 segments give 401 vertices, because the last one repeats the first to close the ring. In
    // the next call 4 segments give 5 ring vertices, and the true flag appends the centre as a
    // sixth.
    engine::drawCircle(centre, 40, 3.14f, 400, false);
    engine::drawCircle(centre, 40, 0, 4, true);
    ASSERT_EQ(recorder.draws().size(), 2u);
    const Points& ring = recorder.draws()[0].vertices;
    EXPECT_EQ(recorder.draws()[0].mode, gl::kLineStrip);
    ASSERT_EQ(ring.size(), 401u);
    EXPECT_NEAR(ring.front().x, 100 + 40 * std::cos(3.14f), 1e-3);
    EXPECT_NEAR(ring.front().y, 50 + 40 * std::sin(3.14f), 1e-3);
    EXPECT_NEAR(ring.back().x, ring.front().x, 1e-3);
    EXPECT_NEAR(ring.back().y, ring.front().y, 1e-3);
    for (const Point& p : ring) {
        EXPECT_NEAR(p.distance(centre), 40, 1e-3);
    }
    const Points& spoke = recorder.draws()[1].vertices;
    ASSERT_EQ(spoke.size(), 6u);
    // One of 4 steps from angle 0 is a quarter turn: x = 100 + 40 * 0 and y = 50 + 40 * 1.
    EXPECT_NEAR(spoke[1].x, 100, 1e-3);
    EXPECT_NEAR(spoke[1].y, 90, 1e-3);
    EXPECT_EQ(spoke.back(), centre);
}

// The shapes' colour goes out premultiplied, rounded as picture pixels are, so that the default
// blending (one, one minus source alpha) lays alpha / 255 of it over what lies beneath.
TEST_F(DrawingPrimitivesTest, TheDrawColourIsPremultipliedByItsAlpha) {
    struct Case {
        engine::Color4B colour;
        const char* call;
    };
    // 175 * 64 / 255 is 43.9 and goes out as 44. At alpha 1, 128 / 255 is just over a half and
    // rounds up to 1, while 1 / 255 rounds to 0.
    const Case cases[] = {
        {{0, 0, 175, 64}, "color4ub(0,0,44,64)"},
        {{0, 175, 79, 64}, "color4ub(0,44,20,64)"},
        {{255, 255, 255, 160}, "color4ub(160,160,160,160)"},
        {{0, 64, 192, 128}, "color4ub(0,32,96,128)"},
        {{95, 139, 66, 255}, "color4ub(95,139,66,255)"},
        {{10, 20, 30, 0}, "color4ub(0,0,0,0)"},
        {{255, 128, 1, 1}, "color4ub(1,1,0,1)"},
    };
    for (const Case& c : cases) {
        // Without this the calls of earlier cases would still be in the list compared below.
        recorder.clearRecord();
        engine::setDrawColor(c.colour);
        EXPECT_EQ(recorder.callsNamed("color4ub"), std::vector<std::string>{c.call});
    }
}

TEST_F(DrawingPrimitivesTest, ShapesUseOnlyTheVertexArray) {
    engine::drawLine(Point(0, 0), Point(1, 1));
    EXPECT_EQ(recorder.count("colorPointer"), 0u);
    EXPECT_EQ(recorder.count("texCoordPointer"), 0u);
    EXPECT_EQ(recorder.count("enable") + recorder.count("disable"), 0u);
}

}  // namespace
