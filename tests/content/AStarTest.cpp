/*
 * Tests CAStar on small hand-drawn grids whose paths can be worked out by eye, then against a
 * plain reference search on random maps. Find and FindReference bring both searches to one form, a
 * vector of tiles from start to goal that is empty when there is no way, so a test compares whole
 * paths with a single ==. The size has to be set before a path is looked for, which is why Find
 * does both.
 */
#include "content/AStar.h"

#include <gtest/gtest.h>

#include <list>
#include <random>
#include <vector>

#include "support/RoadFinderReference.h"
#include "support/TileGrid.h"

using Globaldef::Point;
using support::TileGrid;

namespace {

// Sets the size on each call, so that one search object can go from grid to grid. Clearing on
// failure makes an empty result stand for "no path", whatever the vector held.
std::vector<Point> Find(CAStar& search, const TileGrid& grid, Point from, Point to) {
    search.SetSize(grid.width, grid.height);
    std::vector<Point> out;
    if (!search.FindPath(from, to, grid, out)) {
        out.clear();
    }
    return out;
}

std::vector<Point> FindReference(CAStar::DIRECTION_TYPE type, const TileGrid& grid, Point from,
                                 Point to) {
    std::list<Point> out;
    // The reference has a direction enum of its own, so the value is mapped rather than cast.
    const auto refType = type == CAStar::DIRECTION_FOUR ? reference::RoadFinder::DIRECTION_FOUR
                                                        : reference::RoadFinder::DIRECTION_EIGHT;
    if (!reference::RoadFinder::Search(refType, grid.width, grid.height, from, to, grid, out)) {
        return {};
    }
    return {out.begin(), out.end()};
}

// Six shortest paths join the two corners. The test pins the one that goes along x first and then
// along y, both ways round, so a change in neighbour order or tie-breaking shows here.
TEST(AStar, WorkedPathsOnAnOpenSquare) {
    const TileGrid grid = TileGrid::FromRows({"###", "###", "###"});
    CAStar search;
    EXPECT_EQ(Find(search, grid, {0, 0}, {2, 2}),
              (std::vector<Point>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(Find(search, grid, {2, 2}, {0, 0}),
              (std::vector<Point>{{2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}));
}

TEST(AStar, StartNeedNotBeRoadButGoalMust) {
    const TileGrid grid = TileGrid::FromRows({
        "....",
        ".###",
        "....",
    });
    CAStar search;
    EXPECT_EQ(Find(search, grid, {0, 1}, {3, 1}),
              (std::vector<Point>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_TRUE(Find(search, grid, {1, 1}, {3, 2}).empty());
    // The tile (0, 1) served as a start above and is next to (1, 1), yet it is refused as a goal.
    EXPECT_TRUE(Find(search, grid, {1, 1}, {0, 1}).empty());
}

TEST(AStar, NothingOutsideTheGridNorFromATileToItself) {
    const TileGrid grid = TileGrid::FromRows({"###", "###"});
    CAStar search;
    search.SetSize(grid.width, grid.height);
    const std::vector<Point> before{{9, 9}};
    // The grid is 3 wide and 2 high, so x = 3 and y = 2 are the first values beyond it. A failed
    // search must leave the caller's vector as it was, which the marker tile (9, 9) shows.
    for (const auto& [from, to] : std::vector<std::pair<Point, Point>>{
             {{-1, 0}, {2, 1}}, {{0, 0}, {3, 0}}, {{0, 0}, {0, 2}}, {{1, 1}, {1, 1}}}) {
        std::vector<Point> out = before;
        EXPECT_FALSE(search.FindPath(from, to, grid, out));
        EXPECT_EQ(out, before);
    }
}

TEST(AStar, UnreachableGoalEndsTheSearch) {
    // Column 2 has no road, so the search must run out of tiles to open and return instead of
    // going on.
    const TileGrid grid = TileGrid::FromRows({
        "##.##",
        "##.##",
    });
    CAStar search;
    EXPECT_TRUE(Find(search, grid, {0, 0}, {4, 1}).empty());
}

TEST(AStar, EightNeighboursStepDiagonally) {
    const TileGrid grid = TileGrid::FromRows({"###", "###", "###"});
    CAStar search(CAStar::DIRECTION_EIGHT);
    EXPECT_EQ(Find(search, grid, {0, 0}, {2, 2}), (std::vector<Point>{{0, 0}, {1, 1}, {2, 2}}));
}

TEST(AStar, WindsThroughASerpentine) {
    const TileGrid grid = TileGrid::Serpentine(8, 8);
    CAStar search;
    const std::vector<Point> path = Find(search, grid, {0, 0}, {0, 6});
    // Rows 0, 2, 4 and 6 are walked in full, 8 tiles each, with one linking tile between each two:
    // 35 in all. Indexes 0 to 7 are row 0, so index 8 is the first link, at the right edge.
    ASSERT_EQ(path.size(), 4u * 8u + 3u);
    EXPECT_EQ(path[8], (Point{7, 1}));
}

// The heap-driven search must pick exactly the nodes of the plain list-scanning one: same
// neighbour order, ties to the node opened first, the goal taken when offered, costs lowered
// only when strictly smaller. One search object serves every map, so stale nodes of earlier
// searches and other sizes must never leak into a later one.
TEST(AStarDifferential, SameTilesAsThePlainSearchOnRandomMaps) {
    // The fixed seed gives the same sequence of random numbers on each run, so a failing map and
    // query can be reached again.
    std::mt19937 random(20240607u);
    CAStar four(CAStar::DIRECTION_FOUR);
    CAStar eight(CAStar::DIRECTION_EIGHT);
    int found = 0;
    constexpr int kMaps = 1500;
    for (int map = 0; map < kMaps; ++map) {
        TileGrid grid;
        grid.width = std::uniform_int_distribution<int>(1, 32)(random);
        grid.height = std::uniform_int_distribution<int>(1, 24)(random);
        const double density = std::uniform_real_distribution<double>(0.35, 0.95)(random);
        std::bernoulli_distribution isRoad(density);
        grid.road.resize(static_cast<std::size_t>(grid.width) * grid.height);
        for (auto& cell : grid.road) {
            cell = isRoad(random) ? 1 : 0;
        }
        // Mostly tiles on the map, now and then one just outside it.
        std::uniform_int_distribution<int> xs(-1, grid.width);
        // Both ends of the range are included: -1 and the height itself are the rows just off the
        // map.
        std::uniform_int_distribution<int> ys(-1, grid.height);
        for (int query = 0; query < 4; ++query) {
            const Point from{xs(random), ys(random)};
            const Point to{xs(random), ys(random)};
            for (CAStar* search : {&four, &eight}) {
                const auto type =
                    search == &four ? CAStar::DIRECTION_FOUR : CAStar::DIRECTION_EIGHT;
                const std::vector<Point> got = Find(*search, grid, from, to);
                const std::vector<Point> want = FindReference(type, grid, from, to);
                ASSERT_EQ(got, want) << "map " << map << " query " << query << " type " << type;
                found += got.empty() ? 0 : 1;
            }
        }
    }
    // Both outcomes must be well represented for the comparison to mean something.
    EXPECT_GT(found, kMaps);
    // There are 1500 * 4 * 2 = 12000 searches. More than 1500 must find a path, and fewer than
    // 10500, which leaves more than 1500 without one.
    EXPECT_LT(found, 7 * kMaps);
}

}  // namespace
