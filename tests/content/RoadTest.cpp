/*
 * Checks how a list of tiles becomes straight roads and how distances are read back from them. The
 * CRoad tests feed tiles one at a time through Add and look at the result code, the direction and
 * the end tile. The Path tests hand a whole list to LoadPath, then read the roads through
 * GetRoads, GetDistance or the FirstRoad and NextRoad cursor. Neighbouring roads share their
 * corner tile, so their tile counts can add up to more than the list holds.
 */
#include "content/Road.h"

#include <gtest/gtest.h>

#include <vector>

using Globaldef::Point;

namespace {

struct RoadShape {
    Globaldef::DIRECTION direction;
    Point begin;
    Point end;
    int count;
};

// The results of GetBegPos and GetEndPos are not looked at: a road without tiles leaves the points
// as they were, so it shows up here with default points.
std::vector<RoadShape> Shapes(const Path& path) {
    std::vector<RoadShape> shapes;
    for (const CRoad& road : path.GetRoads()) {
        RoadShape shape{road.GetDirection(), {}, {}, road.GetCount()};
        road.GetBegPos(shape.begin);
        road.GetEndPos(shape.end);
        shapes.push_back(shape);
    }
    return shapes;
}

bool operator==(const RoadShape& a, const RoadShape& b) {
    return a.direction == b.direction && a.begin == b.begin && a.end == b.end && a.count == b.count;
}

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// RoadShape for failures to print readably.
void PrintTo(const RoadShape& s, std::ostream* os) {
    *os << "{dir " << s.direction << " (" << s.begin.x << "," << s.begin.y << ")-(" << s.end.x
        << "," << s.end.y << ") n " << s.count << "}";
}

TEST(Road, AddGrowsOneDirectionAndRefusesTurnsAndGaps) {
    CRoad road;
    // Starts at 7|7 so that a refused GetBegPos can be seen to leave its argument alone.
    Point p{7, 7};
    EXPECT_FALSE(road.GetBegPos(p));
    EXPECT_EQ(p, (Point{7, 7}));
    EXPECT_EQ(road.GetDistance(), 0);

    EXPECT_EQ(road.Add(2, 5), CRoad::ADD_ADDED);
    EXPECT_EQ(road.GetDirection(), Globaldef::DIR_LEFT);
    EXPECT_EQ(road.Add(2, 5), CRoad::ADD_NOT_ADJACENT);  // the end tile again
    EXPECT_EQ(road.Add(2, 7), CRoad::ADD_NOT_ADJACENT);
    EXPECT_EQ(road.Add(4, 5), CRoad::ADD_NOT_ADJACENT);
    EXPECT_EQ(road.Add(2, 4), CRoad::ADD_ADDED);
    EXPECT_EQ(road.GetDirection(), Globaldef::DIR_DOWN);
    // 3|4 touches the end tile 2|4 but lies across the downward run, so it is a turn and not a
    // gap. The refusal leaves the road as it was, which is why 2|3 still fits.
    EXPECT_EQ(road.Add(3, 4), CRoad::ADD_TURN);
    EXPECT_EQ(road.Add(2, 3), CRoad::ADD_ADDED);
    EXPECT_EQ(road.GetDistance(), 2);
    ASSERT_TRUE(road.GetEndPos(p));
    EXPECT_EQ(p, (Point{2, 3}));
}

// A result of 0 has two meanings, the end tile or a tile off the road, so IsIn alone cannot tell
// them apart.
TEST(Road, IsInCountsStepsToTheEndBeforeTheEndTile) {
    struct Case {
        std::vector<Point> tiles;
        Point probe;
        int steps;
    };
    const Case cases[] = {
        {{{4, 1}, {3, 1}, {2, 1}}, {4, 1}, 2},  // left
        {{{4, 1}, {3, 1}, {2, 1}}, {3, 1}, 1},
        {{{4, 1}, {3, 1}, {2, 1}}, {2, 1}, 0},  // the end tile
        {{{4, 1}, {3, 1}, {2, 1}}, {3, 2}, 0},  // another row
        {{{1, 1}, {2, 1}, {3, 1}}, {1, 1}, 2},  // right
        {{{1, 1}, {2, 1}, {3, 1}}, {0, 1}, 0},
        {{{5, 0}, {5, 1}, {5, 2}}, {5, 0}, 2},  // up
        {{{5, 0}, {5, 1}, {5, 2}}, {5, 2}, 0},
        {{{5, 3}, {5, 2}, {5, 1}}, {5, 2}, 1},  // down
        {{{5, 3}, {5, 2}, {5, 1}}, {4, 2}, 0},
    };
    for (const Case& c : cases) {
        CRoad road;
        for (const Point& t : c.tiles) {
            ASSERT_EQ(road.Add(t.x, t.y), CRoad::ADD_ADDED);
        }
        EXPECT_EQ(road.IsIn(c.probe), c.steps) << c.probe.x << "," << c.probe.y;
    }
}

TEST(Path, CutAtTurnsWithSharedCorners) {
    Path path;
    const std::vector<Point> tiles{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}};
    path.LoadPath(tiles);
    // The corners 2|0 and 2|2 stand on two roads each: the counts 3 + 3 + 2 make 8 for six tiles,
    // while the steps 2 + 2 + 1 make the 5 checked below.
    EXPECT_EQ(Shapes(path), (std::vector<RoadShape>{
                                {Globaldef::DIR_RIGHT, {0, 0}, {2, 0}, 3},
                                {Globaldef::DIR_UP, {2, 0}, {2, 2}, 3},
                                {Globaldef::DIR_LEFT, {2, 2}, {1, 2}, 2},
                            }));
    EXPECT_EQ(path.GetDistance(), 5);
}

TEST(Path, StepsLeftFromATile) {
    Path path;
    const std::vector<Point> tiles{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
    path.LoadPath(tiles);
    EXPECT_EQ(path.GetDistance(), 4);
    EXPECT_EQ(path.GetDistance({0, 0}), 4);
    EXPECT_EQ(path.GetDistance({1, 0}), 3);
    EXPECT_EQ(path.GetDistance({2, 0}), 2);  // the corner counts on the road that begins there
    EXPECT_EQ(path.GetDistance({2, 2}), 0);
    EXPECT_EQ(path.GetDistance({1, 1}), 0);
}

TEST(Path, StraightRunIsOneRoad) {
    Path path;
    const std::vector<Point> tiles{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}};
    path.LoadPath(tiles);
    ASSERT_EQ(path.GetRoads().size(), 1u);
    EXPECT_EQ(path.GetRoads()[0].GetDirection(), Globaldef::DIR_RIGHT);
    EXPECT_EQ(path.GetRoads()[0].GetDistance(), 4);
}

TEST(Path, TilesThatDoNotFollowAreDropped) {
    Path path;
    // 5|5 does not touch 1|0 and is dropped; 2|0 is then measured against 1|0, the last tile kept,
    // and joins the same road.
    const std::vector<Point> tiles{{0, 0}, {1, 0}, {5, 5}, {2, 0}};
    path.LoadPath(tiles);
    EXPECT_EQ(Shapes(path), (std::vector<RoadShape>{{Globaldef::DIR_RIGHT, {0, 0}, {2, 0}, 3}}));
}

TEST(Path, IterationRunsOverEveryRoadOnce) {
    Path path;
    EXPECT_EQ(path.FirstRoad(), nullptr);
    EXPECT_EQ(path.NextRoad(), nullptr);
    const std::vector<Point> tiles{{0, 0}, {1, 0}, {1, 1}, {2, 1}};
    path.LoadPath(tiles);
    const CRoad* first = path.FirstRoad();
    ASSERT_EQ(first, &path.GetRoads()[0]);
    EXPECT_EQ(path.NextRoad(), &path.GetRoads()[1]);
    EXPECT_EQ(path.NextRoad(), &path.GetRoads()[2]);
    EXPECT_EQ(path.NextRoad(), nullptr);
    EXPECT_EQ(path.NextRoad(), nullptr);
    EXPECT_EQ(path.FirstRoad(), first);
}

TEST(Path, EmptyTileListLeavesOneEmptyRoad) {
    Path path;
    path.LoadPath({});
    // A path loaded from nothing still holds a road, so a road from FirstRoad is no proof that it
    // has tiles.
    ASSERT_EQ(path.GetRoads().size(), 1u);
    EXPECT_EQ(path.GetDistance(), 0);
    EXPECT_NE(path.FirstRoad(), nullptr);
}

}  // namespace
