/*
 * Checks the geometry between touches, screen, board and tiles, and the TouchRecord that follows
 * one touch. At scale 2 a tile is 80 units wide, and the screen and the board differ by the map
 * position held in CGData. Most tests run a table of points through one TouchHelper function. The
 * fixture sets the screen size that these functions rely on and puts shared state back, since the
 * map position and the resource path outlive a test.
 */
#include "foundation/TouchHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/MapData.h"
#include "engine/touch/Touch.h"
#include "foundation/MemoryStream.h"
#include "foundation/ScaleValue.h"
#include "foundation/TouchRecord.h"
#include "platform/Enviroment.h"
#include "platform/ResourceLookup.h"
#include "state/GData.h"
#include "support/EngineFixture.h"
#include "support/MapFile.h"

namespace {

using engine::Point;

// Scale 2 (the first surface is up) under a 960 by 640 view; the map position and the
// resource sub-path are put back afterwards.
class TouchGeometryTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_savedSubPath = GetAppendResourcePath();
        CEnviroment::Instance()->SetScreenSize(960, 640);
    }
    void TearDown() override {
        // Shared state is reset before the base class takes the engine down.
        CGData::Instance().SetMapPos(0, 0);
        setAppendResourcePath(m_savedSubPath.c_str());
        EngineFixture::TearDown();
    }

    // A touch whose screen point is (x, y): the view reports y downwards from the top.
    static engine::Touch* TouchAt(float x, float y) {
        engine::Touch* touch = engine::Touch::create();
        // Turns y over before handing it in: a wanted y of 30 is reported as 610, and
        // GetGlTouchPoint must give 30 back.
        touch->setTouchInfo(0, x, 640 - y);
        return touch;
    }

    std::string m_savedSubPath;
};

TEST_F(TouchGeometryTest, ScaleValueMultipliesByTheScreenScale) {
    EXPECT_EQ(ScaleValue(40), 80);
    EXPECT_EQ(ScaleValue(-3), -6);
    EXPECT_EQ(ScaleValue(2000000000), 2147483647);  // held at the int range
}

TEST_F(TouchGeometryTest, BoardPointToTile) {
    struct Case {
        Point point;
        Globaldef::Point tile;
    };
    // A coordinate from 0 up is divided by 80, so 79.9 is tile 0 and 80 is tile 1. A negative one
    // is cut to a whole number, divided towards zero and lowered by one: -79.5 gives 0 - 1 = -1,
    // and -80 gives -1 - 1 = -2. Huge values are held at the int range before the division.
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{79.9f, 80}, {0, 1}},
        {{-0.5f, 10}, {-1, 0}},
        {{-79.5f, 0}, {-1, 0}},
        {{-80, 0}, {-2, 0}},
        {{959, -160}, {11, -3}},
        {{1e20f, -1e20f}, {2147483647 / 80, -2147483648 / 80 - 1}},
    };
    for (const Case& c : cases) {
        const Globaldef::Point tile = TouchHelper::Convert(c.point);
        EXPECT_EQ(tile.x, c.tile.x) << c.point.x << "," << c.point.y;
        EXPECT_EQ(tile.y, c.tile.y) << c.point.x << "," << c.point.y;
    }
    // NaN compares false with everything, so it needs its own answer, which is 0.
    EXPECT_EQ(TouchHelper::Convert(Point(std::nanf(""), 0)).x, 0);
}

TEST_F(TouchGeometryTest, TileToItsCentre) {
    // The centre is 80 times the tile plus 40: tile 2 gives 200 and tile -2 gives -120. Converting
    // such a centre back gives the same tile, also below zero.
    EXPECT_EQ(TouchHelper::Convert(Globaldef::Point{0, 0}), Point(40, 40));
    EXPECT_EQ(TouchHelper::Convert(Globaldef::Point{2, 1}), Point(200, 120));
    EXPECT_EQ(TouchHelper::Convert(Globaldef::Point{-1, -2}), Point(-40, -120));
}

TEST_F(TouchGeometryTest, TouchIsInMapCoversTheWholeScreen) {
    struct Case {
        Point screen;
        bool inside;
    };
    // The left and bottom edges belong to the screen, while x = 960 and y = 640 are already
    // outside.
    const Case cases[] = {{{959.9f, 639.9f}, true}, {{0, 0}, true},      {{960, 0}, false},
                          {{0, 640}, false},        {{-0.1f, 5}, false}, {{5, -0.1f}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(TouchHelper::TouchIsInMap(TouchAt(c.screen.x, c.screen.y)), c.inside)
            << c.screen.x << "," << c.screen.y;
    }
    EXPECT_EQ(TouchHelper::GetGlTouchPoint(TouchAt(100, 30)), Point(100, 30));
}

TEST_F(TouchGeometryTest, ScreenAndBoardDifferByTheMapPosition) {
    CGData::Instance().SetMapPos(-120, 40);
    // ToScreen adds the map position, 200 - 120 = 80 and 100 + 40 = 140, and ToMap subtracts it
    // again.
    EXPECT_EQ(TouchHelper::ToScreen(Point(200, 100)), Point(80, 140));
    EXPECT_EQ(TouchHelper::ToMap(Point(80, 140)), Point(200, 100));
}

TEST_F(TouchGeometryTest, IsInMapFollowsTheLoadedMapsSize) {
    // Before any map has loaded the size is 0 by 0 (this program loads none before).
    EXPECT_FALSE(TouchHelper::IsInMap({0, 0}));

    // Four empty layers of 12 by 8 tiles are enough for a map that loads.
    testsupport::MapFileSpec spec;
    for (const char* name : {"background", "road", "building", "land"}) {
        spec.layers.push_back(testsupport::MapLayerSpec::Empty(name, 12, 8));
    }
    const std::string bytes = spec.Bytes();
    MemoryStream stream(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_TRUE(CMapData::Instance().Load(stream));
    struct Case {
        Globaldef::Point tile;
        bool inside;
    };
    // Valid tiles run from 0 to 11 across and from 0 to 7 up, so the size itself is already
    // outside.
    const Case cases[] = {{{11, 7}, true}, {{0, 0}, true},   {{12, 0}, false},
                          {{0, 8}, false}, {{0, -1}, false}, {{-1, 0}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(TouchHelper::IsInMap(c.tile), c.inside) << c.tile.x << "," << c.tile.y;
    }
}

TEST_F(TouchGeometryTest, AngleTowardsATarget) {
    struct Case {
        Point to;
        float degrees;
    };
    // Angles grow clockwise with y pointing up, so straight up is -90. Targets on the left
    // continue past 90 instead of wrapping to negative values: (-1, 1) gives 225, not -135. A
    // target equal to the start has no direction and gives 0.
    const Case cases[] = {{{1, 0}, 0},   {{0, 1}, -90},   {{0, -1}, 90},  {{-1, 0}, 180},
                          {{1, 1}, -45}, {{-1, -1}, 135}, {{-1, 1}, 225}, {{0, 0}, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TouchHelper::GetAngle(Point(0, 0), c.to), c.degrees)
            << c.to.x << "," << c.to.y;
    }
    EXPECT_FLOAT_EQ(TouchHelper::GetAngle(Point(5, 5), Point(5, 5)), 0);
}

TEST_F(TouchGeometryTest, DistanceAndRangePoint) {
    EXPECT_FLOAT_EQ(TouchHelper::Distance(Point(0, 0), Point(3, 4)), 5);
    EXPECT_FLOAT_EQ(TouchHelper::Distance(Point(3, 4), Point(0, 0)), 5);

    struct Case {
        int angle;
        Point expected;
    };
    // Here angles grow counterclockwise, the opposite of GetAngle: 90 leads up to (10, 15). A
    // result of GetAngle must change sign before it is used here. Full turns make no difference,
    // so 450 acts as 90.
    const Case cases[] = {{-90, {10, 5}},  {0, {15, 10}},    {90, {10, 15}},
                          {450, {10, 15}}, {-360, {15, 10}}, {180, {5, 10}}};
    for (const Case& c : cases) {
        const Point p = TouchHelper::GetAngleRangePoint(Point(10, 10), c.angle, 5);
        // Sine and cosine leave small rounding errors, so the points are compared with a
        // tolerance.
        EXPECT_NEAR(p.x, c.expected.x, 1e-5) << c.angle;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5) << c.angle;
    }
}

TEST_F(TouchGeometryTest, EdgePointOfTheExchangedRectangle) {
    const Point from(100, 100);
    const float tan60 = static_cast<float>(std::tan(60 * std::numbers::pi / 180));
    const float tan300 = static_cast<float>(std::tan(300 * std::numbers::pi / 180));
    struct Case {
        int angle;
        Point expected;
    };
    // The rectangle is 640 wide and 960 high, the screen size with its sides swapped. From (100,
    // 100) the ray ends at the first side it meets. At 60 degrees it would be at a height of about
    // 1035 when x reaches 640, so it leaves through the top at x of about 597. At 45 degrees it
    // has risen 540 by then and ends at (640, 640).
    const Case cases[] = {
        {0, {640, 100}},
        {45, {640, 640}},
        {60, {860 / tan60 + 100, 960}},  // meets the top edge
        {90, {100, 960}},
        {180, {0, 100}},
        {270, {100, 0}},
        {-90, {100, 0}},
        {300, {(0 - 100) / tan300 + 100, 0}},  // meets the bottom edge
        {135, {0, 200}},
    };
    for (const Case& c : cases) {
        const Point p = TouchHelper::GetAngleEdgePoint(from, c.angle);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.angle;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.angle;
    }
}

TEST_F(TouchGeometryTest, RecordFollowsATouchThatBeganOnTheScreen) {
    TouchRecord record;
    EXPECT_FALSE(record.IsInRecord());
    EXPECT_EQ(record.tag, 0);

    record.tag = 7;
    // A touch that begins off the screen starts nothing and leaves the old tag, so the two calls
    // below have no touch to follow.
    EXPECT_FALSE(record.Beg(3, TouchAt(-1, 10)));  // off the screen
    EXPECT_EQ(record.tag, 7);
    EXPECT_FALSE(record.Record(TouchAt(10, 10)));
    EXPECT_FALSE(record.End(TouchAt(10, 10)));

    EXPECT_TRUE(record.Beg(3, TouchAt(100, 200)));
    EXPECT_EQ(record.tag, 3);
    EXPECT_EQ(record.begin, Point(100, 200));
    EXPECT_EQ(record.current, Point(100, 200));
    EXPECT_TRUE(record.Record(TouchAt(103, 204)));
    EXPECT_EQ(record.current, Point(103, 204));
    // Measured from begin to current: 3 across and 4 up make 5.
    EXPECT_FLOAT_EQ(record.Distance(), 5);
    // The touch is still followed, so the answer stays true although the point is not taken.
    EXPECT_TRUE(record.Record(TouchAt(2000, 204)));  // strays off: keeps its last point
    EXPECT_EQ(record.current, Point(103, 204));

    // End does not need a touch. The first call closes the record, and the second finds nothing
    // open.
    EXPECT_TRUE(record.End(nullptr));
    EXPECT_FALSE(record.End(nullptr));
    EXPECT_EQ(record.current, Point(103, 204));  // kept until the next Beg
    EXPECT_FALSE(record.Record(TouchAt(110, 210)));

    // y = 700 is above the 640 high screen. The refused start must not overwrite the tag of the
    // last accepted touch.
    EXPECT_FALSE(record.Beg(9, TouchAt(100, 700)));
    EXPECT_FALSE(record.IsInRecord());
    EXPECT_EQ(record.tag, 3);
}

}  // namespace
