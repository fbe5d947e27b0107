/*
 * Checks the GL calls that the simple shape nodes make when they are drawn. A recording backend is
 * made current, a node is drawn, and the record is compared by call names, colour arguments and
 * vertices. Draw has to run before Shapes or callsNamed, which read what it left in the shared
 * recorder. The last test leaves drawing aside and checks which cell of a grid a point falls into.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/gl/Gl.h"
#include "engine/gl/RecordingBackend.h"
#include "ui/Circle.h"
#include "ui/Frame.h"
#include "ui/Grid.h"
#include "ui/Rect.h"

namespace {

using engine::Point;
using Points = std::vector<Point>;
namespace gl = engine::gl;

// Draws nodes into a recording backend set up in the engine's default state.
class DrawNodes : public testing::Test {
protected:
    // Texturing and the three arrays start switched on, so a node that forgets to switch one off
    // is caught in Shapes, and one that forgets to switch it back on is caught in Draw.
    void SetUp() override {
        gl::setCurrent(&recorder);
        recorder.enable(gl::kTexture2D);
        recorder.enableClientState(gl::kVertexArray);
        recorder.enableClientState(gl::kColorArray);
        recorder.enableClientState(gl::kTextureCoordArray);
    }
    // The backend is unset first because the recorder is a member and dies with the fixture.
    // Clearing the pool then lets go of the nodes, which the tests never release themselves.
    void TearDown() override {
        gl::setCurrent(nullptr);
        engine::AutoreleasePool::sharedPool()->clear();
    }

    // The calls one draw makes, by name, and its draws.
    std::vector<std::string> Draw(engine::Node* node) {
        // Without this, a second draw in the same test would also report the calls of the first.
        recorder.clearRecord();
        node->draw();
        std::vector<std::string> names;
        for (const auto& call : recorder.calls()) {
            names.push_back(call.name);
        }
        // A node must hand the state back as it found it, or whatever is drawn next would lack its
        // texture or arrays.
        EXPECT_TRUE(recorder.isEnabled(gl::kTexture2D));
        EXPECT_TRUE(recorder.isClientStateEnabled(gl::kVertexArray));
        EXPECT_TRUE(recorder.isClientStateEnabled(gl::kColorArray));
        EXPECT_TRUE(recorder.isClientStateEnabled(gl::kTextureCoordArray));
        return names;
    }

    // The state switches around one shape of n draw calls.
    static std::vector<std::string> Around(int draws) {
        // The vertex array stays on because the draws need it; the two client states are the
        // colour and texture coordinate arrays. The colour is set once, before the draws.
        // Around(2) gives 4 + 2 * 2 + 3 = 11 names.
        std::vector<std::string> names = {"disable", "disableClientState", "disableClientState",
                                          "color4ub"};
        for (int i = 0; i < draws; ++i) {
            names.insert(names.end(), {"vertexPointer", "drawArrays"});
        }
        names.insert(names.end(), {"enable", "enableClientState", "enableClientState"});
        return names;
    }

    // Each draw as mode and the vertices given.
    std::vector<std::pair<gl::Enum, Points>> Shapes() const {
        std::vector<std::pair<gl::Enum, Points>> shapes;
        for (const auto& d : recorder.draws()) {
            // These flags belong to the moment of the draw, which the checks in Draw cannot show,
            // as they run after the node has restored the state.
            EXPECT_FALSE(d.textured);
            EXPECT_FALSE(d.colorArray);
            EXPECT_FALSE(d.texCoordArray);
            shapes.emplace_back(d.mode, d.vertices);
        }
        return shapes;
    }

    gl::RecordingBackend recorder;
};

TEST_F(DrawNodes, RectIsOnePolygonThroughItsCornersFilledOrOutlined) {
    CRect* rect = CRect::CreateInstance(5, 4, {0, 0, 175, 64}, true);
    EXPECT_EQ(Draw(rect), Around(1));
    // The colour premultiplied: a quarter of the blue over three quarters of what lies beneath.
    EXPECT_EQ(recorder.callsNamed("color4ub"), (std::vector<std::string>{"color4ub(0,0,44,64)"}));
    // Half sizes are cut to whole numbers: 5 / 2 gives 2, so a width of 5 reaches from -2 to 2
    // around the origin.
    const Points corners = {{-2, 2}, {2, 2}, {2, -2}, {-2, -2}};
    EXPECT_EQ(Shapes(), (std::vector<std::pair<gl::Enum, Points>>{{gl::kTriangleFan, corners}}));

    rect->SetFill(false);
    rect->SetColor({100, 200, 60, 128});
    // A negative size keeps its sign: -7 / 2 gives -3, so the first corner lands on the right at x
    // = 3 and the outline runs the other way round.
    rect->SetSize(-7, 10);
    Draw(rect);
    // Each colour is scaled by 128 / 255: 100 gives 50.2, 200 gives 100.4 and 60 gives 30.1. The
    // alpha itself passes unchanged.
    EXPECT_EQ(recorder.callsNamed("color4ub"),
              (std::vector<std::string>{"color4ub(50,100,30,128)"}));
    EXPECT_EQ(Shapes(), (std::vector<std::pair<gl::Enum, Points>>{
                            {gl::kLineLoop, {{3, 5}, {-3, 5}, {-3, -5}, {3, -5}}}}));
}

TEST_F(DrawNodes, CircleIsAnOutlineOf400SegmentsFromAngle314FilledOrNot) {
    // The fill flag must make no difference: both rounds expect the same line strip.
    for (bool fill : {false, true}) {
        CCircle* circle = CCircle::CreateInstance(30, {255, 128, 0, 255}, fill);
        EXPECT_EQ(Draw(circle), Around(1));
        ASSERT_EQ(recorder.draws().size(), 1u);
        const auto& d = recorder.draws()[0];
        EXPECT_EQ(d.mode, gl::kLineStrip);
        ASSERT_EQ(d.vertices.size(), 401u);  // back to the start, no line to the centre
        // The angle is in radians, so the strip starts at the far left, at about (-30, 0.05).
        EXPECT_NEAR(d.vertices[0].x, 30 * std::cos(3.14f), 1e-4);
        EXPECT_NEAR(d.vertices[0].y, 30 * std::sin(3.14f), 1e-4);
        for (const Point& p : d.vertices) {
            EXPECT_NEAR(std::hypot(p.x, p.y), 30, 1e-3);
        }
    }
    CCircle* circle = CCircle::CreateInstance(30, {}, false);
    // A radius set after creation must show in the next draw.
    circle->SetR(12);
    Draw(circle);
    EXPECT_NEAR(std::hypot(recorder.draws()[0].vertices[7].x, recorder.draws()[0].vertices[7].y),
                12, 1e-3);
}

TEST_F(DrawNodes, GridDrawsVerticalThenHorizontalLinesUpToItsEdgesAtAlpha160) {
    CGrid* grid = CGrid::CreateInstance(80, 80, 40, 40, {10, 20, 30});
    EXPECT_EQ(Draw(grid), Around(6));
    // Premultiplied by 160 / 255 and rounded to the nearest: 6.3 gives 6, 12.5 gives 13 and 18.8
    // gives 19.
    EXPECT_EQ(recorder.callsNamed("color4ub"), (std::vector<std::string>{"color4ub(6,13,19,160)"}));
    using Lines = std::vector<std::pair<gl::Enum, Points>>;
    EXPECT_EQ(Shapes(), (Lines{{gl::kLines, {{0, 0}, {0, 80}}},
                               {gl::kLines, {{40, 0}, {40, 80}}},
                               {gl::kLines, {{80, 0}, {80, 80}}},
                               {gl::kLines, {{0, 0}, {80, 0}}},
                               {gl::kLines, {{0, 40}, {80, 40}}},
                               {gl::kLines, {{0, 80}, {80, 80}}}}));

    // No closing line where the size is not a multiple of the cell.
    Draw(CGrid::CreateInstance(90, 50, 40, 40, {}));
    // Vertical lines stand at 0, 40 and 80, as 120 would pass 90; horizontal ones at 0 and 40. The
    // lines themselves still run the full 50 and 90.
    EXPECT_EQ(Shapes(), (Lines{{gl::kLines, {{0, 0}, {0, 50}}},
                               {gl::kLines, {{40, 0}, {40, 50}}},
                               {gl::kLines, {{80, 0}, {80, 50}}},
                               {gl::kLines, {{0, 0}, {90, 0}}},
                               {gl::kLines, {{0, 40}, {90, 40}}}}));
}

TEST_F(DrawNodes, GridWithoutCellSizeDrawsNothing) {
    // A cell size of 0 or less gives no next line to step to, so not even the state switches may
    // be made.
    recorder.clearRecord();
    CGrid::CreateInstance(80, 80, 0, 40, {})->draw();
    CGrid::CreateInstance(80, 80, 40, -1, {})->draw();
    EXPECT_TRUE(recorder.calls().empty());
}

TEST_F(DrawNodes, FrameDrawsItsSetEdgesLeftRightTopBottom) {
    CFrame* frame = CFrame::CreateInstance(20, 11, CFrame::kLeft | CFrame::kRight, {9, 9, 9, 9});
    EXPECT_EQ(Draw(frame), Around(2));
    using Lines = std::vector<std::pair<gl::Enum, Points>>;
    // The height of 11 is halved to 5, so the side edges run from -5 to 5.
    const std::pair<gl::Enum, Points> left = {gl::kLines, {{-10, -5}, {-10, 5}}};
    const std::pair<gl::Enum, Points> right = {gl::kLines, {{10, -5}, {10, 5}}};
    const std::pair<gl::Enum, Points> top = {gl::kLines, {{-10, 5}, {10, 5}}};
    const std::pair<gl::Enum, Points> bottom = {gl::kLines, {{-10, -5}, {10, -5}}};
    EXPECT_EQ(Shapes(), (Lines{left, right}));

    frame->Enable(CFrame::kTop, true);
    // Left, right and top together make 7, so they take up the three lowest bits.
    EXPECT_EQ(frame->GetEdges(), 7);
    EXPECT_EQ(Draw(frame), Around(3));
    EXPECT_EQ(Shapes(), (Lines{left, right, top}));

    // One call may switch several edges; the right edge, not named here, must stay.
    frame->Enable(CFrame::kLeft | CFrame::kTop, false);
    frame->Enable(CFrame::kBottom, true);
    Draw(frame);
    EXPECT_EQ(Shapes(), (Lines{right, bottom}));

    frame->Set(0);
    // With no edge set the state is still switched and the colour set, unlike the grid without a
    // cell size.
    EXPECT_EQ(Draw(frame), Around(0));
}

// A column and row of -1 mean that IsIn must leave its outputs untouched, since the test presets
// both to -1.
struct GridHit {
    Point point;
    bool in;
    int column, row;
};

TEST(GridIsIn, AnswersWhetherAPointLiesInTheGridAndInWhichCell) {
    engine::RefPtr<CGrid> grid(CGrid::CreateInstance(80, 120, 40, 40, {}));
    grid->setPosition(100, 200);
    // Offsets from the grid's position are cut to whole numbers, then divided by the cell size:
    // (179.9, 319.9) is (79, 119) inside, so column 1, row 2. An offset of 80 is already outside,
    // and 98.9 gives -1.1, cut to -1, which is outside too.
    const GridHit cases[] = {
        {{100, 200}, true, 0, 0},      {{179.9f, 319.9f}, true, 1, 2},
        {{180, 250}, false, -1, -1},   {{150, 320}, false, -1, -1},
        {{140, 240}, true, 1, 1},      {{99.5f, 199.5f}, true, 0, 0},  // truncated to 0
        {{98.9f, 210}, false, -1, -1},
    };
    for (const GridHit& c : cases) {
        int column = -1;
        int row = -1;
        EXPECT_EQ(grid->IsIn(c.point, &column, &row), c.in) << c.point.x << "," << c.point.y;
        EXPECT_EQ(column, c.column) << c.point.x << "," << c.point.y;
        EXPECT_EQ(row, c.row) << c.point.x << "," << c.point.y;
    }
    int column = -1;
    EXPECT_TRUE(grid->IsIn({150, 250}, &column, nullptr));
    EXPECT_EQ(column, -1);  // both outputs or none
    EXPECT_TRUE(grid->IsIn({150, 250}, nullptr, nullptr));
    EXPECT_FALSE(CGrid::CreateInstance(80, 80, 0, 0, {})->IsIn({1, 1}, &column, nullptr));
    // This test has no fixture whose TearDown would clear the pool. The RefPtr keeps its own hold
    // on the grid until the end of the scope.
    engine::AutoreleasePool::sharedPool()->clear();
}

}  // namespace
