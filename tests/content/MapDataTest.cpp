/*
 * Checks how battle maps are loaded, how their tiles take and lose towers, and how paths along the
 * road are found. A map is drawn as rows of text, turned into bytes, put into a package and read
 * back by CMapData::Load. One map object lasts through a test, and some tests load into it again
 * to see what a new load replaces and what a failed one keeps. Rows are drawn from the top while y
 * counts from the bottom, which every expected coordinate has to respect. CalcRoadTest reuses the
 * fixture with a wider map.
 */
#include "content/MapData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/MapFile.h"
#include "support/TestPackage.h"

using Globaldef::Point;
using testsupport::MapFileSpec;
using testsupport::MapLayerSpec;

namespace {

// A 4 x 3 map: road across the top row and down the right column, a building, land tiles.
MapFileSpec SmallMap() {
    // The grids are road, building and land, in this order. A # marks a tile, and a digit is
    // stored as the value of its cell. Later tests change the layers by index, with road at 1 and
    // land at 3, so the order in the spec matters to them.
    return MapFileSpec::FromRows(
        {
            "####",
            "...#",
            "...#",
        },
        {
            "....",
            ".#..",
            "....",
        },
        {
            "1...",
            "..2.",
            "2..1",
        });
}

// Loads maps through the package, as the battle does: enciphered ".map.cpt" entries read by
// IFileStream.
class MapDataTest : public ::testing::Test {
protected:
    // The package lives only for this call, so whatever a test reads afterwards has to be held by
    // the map itself.
    bool LoadMap(const std::string& plain) {
        testsupport::TestPackage package;
        package.addEnciphered("level1-1.map", plain);
        if (!package.install()) {
            return false;
        }
        return map.Load("level1-1.map");
    }
    bool LoadMap(const MapFileSpec& spec) { return LoadMap(spec.Bytes()); }

    // Kept across loads, which lets a test compare the map before and after a failed one.
    CMapData map;
};

TEST_F(MapDataTest, LoadsHeadLayersAndTheFlippedRows) {
    ASSERT_TRUE(LoadMap(SmallMap()));
    EXPECT_EQ(map.GetHead().battle, "battle1-1.txt");
    EXPECT_EQ(map.GetHead().picture, "map1-1.jpg");
    EXPECT_EQ(map.GetHead().layerCount, 4);
    EXPECT_EQ(map.GetWidth(), 4);
    EXPECT_EQ(map.GetHeight(), 3);
    // The first row of the file is the top row, y = 2.
    for (unsigned x = 0; x < 4; ++x) {
        EXPECT_TRUE(map.IsRoad(x, 2)) << x;
    }
    // The last row drawn, "...#", is y = 0: open on the left, road at x = 3.
    EXPECT_FALSE(map.IsRoad(0, 0));
    EXPECT_TRUE(map.IsRoad(3, 0));
    EXPECT_EQ(map.GetLayer(CMapData::LAYER_LAND).GetCell(2, 1), 2);
    // No towers stand after loading, so this layer has the size of the map, 4 * 3 = 12 cells, all
    // 0.
    const CLayerData& occupancy = map.GetLayer(CMapData::LAYER_OCCUPANCY);
    EXPECT_EQ(occupancy.name, "");
    EXPECT_EQ(occupancy.width, 4);
    EXPECT_EQ(occupancy.height, 3);
    EXPECT_EQ(occupancy.cells, std::vector<std::uint16_t>(12, 0));
}

TEST_F(MapDataTest, PlacementGridAndColours) {
    ASSERT_TRUE(LoadMap(SmallMap()));
    // One tile with its placement state and the colour that goes with that state.
    struct Case {
        Point tile;
        CMapData::T_GRID grid;
        CMapData::Color colour;
    };
    const CMapData::Color blocked{175, 0, 0, 64};
    const CMapData::Color land{0, 175, 79, 64};
    const CMapData::Color free{0, 0, 175, 64};
    // Road and building win over land: (0, 2) and (3, 0) have land cells of 1 and are blocked all
    // the same. A position outside the map counts as blocked too, so a caller gets an answer for
    // any coordinate.
    const Case cases[] = {
        {{0, 2}, CMapData::GRID_BLOCKED, blocked},  // road and land
        {{3, 0}, CMapData::GRID_BLOCKED, blocked},  // road and land
        {{1, 1}, CMapData::GRID_BLOCKED, blocked},  // building
        {{2, 1}, CMapData::GRID_LAND, land},
        {{0, 0}, CMapData::GRID_LAND, land},
        {{1, 0}, CMapData::GRID_FREE, free},
        {{-1, 0}, CMapData::GRID_BLOCKED, blocked},  // outside
        {{4, 0}, CMapData::GRID_BLOCKED, blocked},
        {{0, 3}, CMapData::GRID_BLOCKED, blocked},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.GetGrid(c.tile.x, c.tile.y), c.grid) << c.tile.x << "," << c.tile.y;
        EXPECT_EQ(map.GetColor(c.tile.x, c.tile.y), c.colour) << c.tile.x << "," << c.tile.y;
    }
}

TEST_F(MapDataTest, TowersArePlacedAndRemoved) {
    ASSERT_TRUE(LoadMap(SmallMap()));
    // Only asks; the tile is still free for the AddSolider that follows.
    EXPECT_TRUE(map.CanPlaceSolider(1, 0));
    EXPECT_TRUE(map.AddSolider(1, 0));
    // A tower shows in two places, as a blocked grid tile and as 1 in the occupancy layer. Both
    // have to change together, or the second AddSolider would not be refused.
    EXPECT_EQ(map.GetGrid(1, 0), CMapData::GRID_BLOCKED);
    EXPECT_EQ(map.GetLayer(CMapData::LAYER_OCCUPANCY).GetCell(1, 0), 1);
    EXPECT_FALSE(map.AddSolider(1, 0));

    // Off a land tile the tower leaves the land colour behind.
    EXPECT_TRUE(map.AddSolider(2, 1));
    // Removal gives the tile back the state it had before the tower, land here and free for (1, 0)
    // below.
    EXPECT_TRUE(map.DeleteSolider(2, 1));
    EXPECT_EQ(map.GetColor(2, 1), (CMapData::Color{0, 175, 79, 64}));
    EXPECT_FALSE(map.DeleteSolider(2, 1));
    EXPECT_TRUE(map.DeleteSolider(1, 0));
    EXPECT_EQ(map.GetGrid(1, 0), CMapData::GRID_FREE);

    // Road and building tiles take no tower, nor does a tile without a tower lose one.
    EXPECT_FALSE(map.CanPlaceSolider(0, 2));
    EXPECT_FALSE(map.AddSolider(1, 1));
    // Without a tower nothing is removed, and the grid state must not be touched either.
    EXPECT_FALSE(map.DeleteSolider(0, 0));
    EXPECT_EQ(map.GetGrid(0, 0), CMapData::GRID_LAND);

    // A new load starts without towers.
    EXPECT_TRUE(map.AddSolider(0, 0));
    ASSERT_TRUE(LoadMap(SmallMap()));
    EXPECT_EQ(map.GetGrid(0, 0), CMapData::GRID_LAND);
}

TEST_F(MapDataTest, TilesOutsideTheMapAreRefused) {
    ASSERT_TRUE(LoadMap(SmallMap()));
    // (4, 0) and (0, 3) would still index into the grid's storage.
    for (const Point& p : {Point{4, 0}, Point{0, 3}, Point{-1, 1}, Point{1, -1}}) {
        // -1 turns into the largest unsigned value, so negative coordinates are refused as being
        // too large.
        const unsigned x = static_cast<unsigned>(p.x);
        const unsigned y = static_cast<unsigned>(p.y);
        EXPECT_FALSE(map.CanPlaceSolider(x, y));
        EXPECT_FALSE(map.AddSolider(x, y));
        EXPECT_FALSE(map.DeleteSolider(x, y));
        EXPECT_FALSE(map.IsRoad(x, y));
        // Outside the layer a cell reads as 0, just like an empty one.
        EXPECT_EQ(map.GetLayer(CMapData::LAYER_LAND).GetCell(p.x, p.y), 0);
        // Has no result to check, so the grid is looked at after the loop.
        map.SetGrid(p.x, p.y, CMapData::GRID_FREE);
    }
    EXPECT_EQ(map.GetGrid(0, 1), CMapData::GRID_FREE);  // untouched by the refused SetGrid
    EXPECT_EQ(map.GetGrid(0, 2), CMapData::GRID_BLOCKED);
}

TEST_F(MapDataTest, EveryFlyModeKeepsToTheRoad) {
    ASSERT_TRUE(LoadMap(SmallMap()));
    // 7 and -1 stand for mode numbers beyond the first few; they get the same road test.
    for (int mode : {0, 1, 2, 7, -1}) {
        const CMapData::IsRoadFunc test = map.GetIsRoadFunc(mode);
        // Both loops run one step past the map, 3 tiles high and 4 wide, so tiles outside are
        // compared as well.
        for (unsigned y = 0; y < 4; ++y) {
            for (unsigned x = 0; x < 5; ++x) {
                EXPECT_EQ(test(x, y), map.IsRoad(x, y)) << mode << ": " << x << "," << y;
            }
        }
    }
}

// Variants of a good map that still load, and what they show.
TEST_F(MapDataTest, TolerantReading) {
    // change edits a fresh copy of the small map before it is loaded, and check looks at the
    // result.
    struct Case {
        const char* what;
        std::function<void(MapFileSpec&)> change;
        std::function<void(const CMapData&)> check;
    };
    // An extra layer may have a size of its own, and a bad record or a missing one does no harm
    // once the required layers are read. The picture name is built with its length, 12, because
    // the zero byte would otherwise end the string before it reached the map.
    const Case cases[] = {
        {"an extra layer of another name",
         [](MapFileSpec& s) { s.layers.push_back(MapLayerSpec::Empty("decor", 2, 2)); },
         [](const CMapData& m) { EXPECT_EQ(m.GetWidth(), 4); }},
        {"a second road layer replaces the first",
         [](MapFileSpec& s) {
             // Comes after the land layer and still takes effect: the last layer of a name wins.
             s.layers.push_back(MapLayerSpec::FromRows("road", {"#...", "....", "...."}));
         },
         [](const CMapData& m) {
             EXPECT_TRUE(m.IsRoad(0, 2));
             // The new road layer keeps only (0, 2). With the road gone, (1, 2) has neither
             // building nor land and becomes free, so the grid is worked out from the replacing
             // layer.
             EXPECT_FALSE(m.IsRoad(1, 2));
             EXPECT_EQ(m.GetGrid(1, 2), CMapData::GRID_FREE);
         }},
        {"a bad record after the required layers",
         [](MapFileSpec& s) { s.layers.push_back(MapLayerSpec::Empty("decor", 0, 2)); },
         [](const CMapData& m) { EXPECT_EQ(m.GetHeight(), 3); }},
        {"a layer count past the end of the data", [](MapFileSpec& s) { s.layerCount = 9; },
         [](const CMapData&) {}},
        {"cells missing at the end read as 0", [](MapFileSpec& s) { s.layers[3].cells.resize(5); },
         [](const CMapData& m) {
             // Five cells remain in file order: the top row and the first cell of the next. The 1
             // at (0, 2) is the first of them, while the 2 at (2, 1) was the seventh and is lost.
             // The layer still gets its full 12 cells.
             EXPECT_EQ(m.GetLayer(CMapData::LAYER_LAND).GetCell(0, 2), 1);
             EXPECT_EQ(m.GetLayer(CMapData::LAYER_LAND).GetCell(2, 1), 0);
             EXPECT_EQ(m.GetLayer(CMapData::LAYER_LAND).cells.size(), 12u);
         }},
        {"a zero byte ends a name",
         [](MapFileSpec& s) { s.picture = std::string("map.jpg\0junk", 12); },
         [](const CMapData& m) { EXPECT_EQ(m.GetHead().picture, "map.jpg"); }},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that changes do not pile up.
        MapFileSpec spec = SmallMap();
        c.change(spec);
        std::string bytes = spec.Bytes();
        ASSERT_TRUE(LoadMap(bytes)) << c.what;
        c.check(map);
    }
    // Bytes after the last layer are ignored.
    ASSERT_TRUE(LoadMap(SmallMap().Bytes() + "trailing"));
}

// Broken maps fail, and the map loaded before stays whole.
TEST_F(MapDataTest, BrokenMapsFailAndKeepTheLoadedMap) {
    struct Case {
        const char* what;
        std::function<void(MapFileSpec&)> change;
    };
    // The cases go from the head through the two file names to the layers. A name is refused when
    // it is empty, starts at a root or a drive, or climbs above its folder with either kind of
    // slash. Road and land must match the size of the other layers.
    const Case cases[] = {
        {"wrong magic", [](MapFileSpec& s) { s.magic = 0x78F26ADE; }},
        {"version 2", [](MapFileSpec& s) { s.version = 2; }},
        {"layer count 0", [](MapFileSpec& s) { s.layerCount = 0; }},
        {"empty battle name", [](MapFileSpec& s) { s.battle.clear(); }},
        {"empty picture name", [](MapFileSpec& s) { s.picture.clear(); }},
        {"battle name starting with /", [](MapFileSpec& s) { s.battle = "/data/battle.txt"; }},
        {"battle name climbing out", [](MapFileSpec& s) { s.battle = "../battle.txt"; }},
        {"picture name climbing out", [](MapFileSpec& s) { s.picture = "maps/../../x.jpg"; }},
        {"picture name with a drive", [](MapFileSpec& s) { s.picture = "C:map.jpg"; }},
        {"picture name climbing out backwards",
         [](MapFileSpec& s) { s.picture = "maps\\..\\..\\x.jpg"; }},
        {"no land layer", [](MapFileSpec& s) { s.layers.pop_back(); }},
        {"a bad record before the land layer",
         [](MapFileSpec& s) {
             // Placed before the land layer, the record with width 0 ends the reading too early.
             // The same record behind the land layer is tolerated.
             s.layers.insert(s.layers.begin() + 3, MapLayerSpec::Empty("decor", 0, 3));
         }},
        {"an empty layer name", [](MapFileSpec& s) { s.layers[1].name.clear(); }},
        {"a road layer of another size",
         [](MapFileSpec& s) { s.layers[1] = MapLayerSpec::Empty("road", 4, 2); }},
        {"a land layer of another size",
         [](MapFileSpec& s) { s.layers[3] = MapLayerSpec::Empty("land", 5, 3); }},
        {"a side above 4096",
         [](MapFileSpec& s) {
             // All layers get the same 4097 x 1 size, so they agree with one another and only the
             // limit on a side can refuse the map.
             for (MapLayerSpec& layer : s.layers) {
                 layer = MapLayerSpec::Empty(layer.name, 4097, 1);
             }
         }},
    };
    for (const Case& c : cases) {
        // Each round starts from a good map with a tower, because a successful load removes the
        // towers of the round before.
        ASSERT_TRUE(LoadMap(SmallMap()));
        ASSERT_TRUE(map.AddSolider(1, 0));
        MapFileSpec spec = SmallMap();
        c.change(spec);
        EXPECT_FALSE(LoadMap(spec)) << c.what;
        // Head, size, road and tower are checked in turn, since a load that stored its parts while
        // still reading would leave a mixture of two maps.
        EXPECT_EQ(map.GetHead().battle, "battle1-1.txt") << c.what;
        EXPECT_EQ(map.GetWidth(), 4) << c.what;
        EXPECT_EQ(map.GetHeight(), 3) << c.what;
        EXPECT_TRUE(map.IsRoad(3, 1)) << c.what;
        EXPECT_EQ(map.GetGrid(1, 0), CMapData::GRID_BLOCKED) << c.what;  // its tower stays
    }
    // The data ending inside the head, and inside the first layer's width.
    for (std::size_t length : {std::size_t{10}, std::size_t{55}}) {
        EXPECT_FALSE(LoadMap(SmallMap().Bytes().substr(0, length))) << length;
    }
}

TEST_F(MapDataTest, MissingOrPlainFilesFail) {
    testsupport::TestPackage package;
    package.addFile("plain.map.cpt", SmallMap().Bytes());
    ASSERT_TRUE(package.install());
    EXPECT_FALSE(map.Load("absent.map"));
    // The entry exists under the name that Load looks for, but its bytes are not enciphered, and
    // that alone makes it fail.
    EXPECT_FALSE(map.Load("plain.map"));
    // No map was loaded before, so the object still has no size.
    EXPECT_EQ(map.GetWidth(), 0);
}

// Roads on a map: a 3 x 3 square of road, a straight run, and a goal off the road.
class CalcRoadTest : public MapDataTest {
protected:
    // The map is 7 wide and 4 high, without buildings or land. The bottom row carries the straight
    // run from x = 0 to 4, and (4, 2) is a road tile with no road next to it. A failed assertion
    // here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(LoadMap(MapFileSpec::FromRows(
            {
                "###....",
                "###.#..",
                "###....",
                "#####..",
            },
            {
                ".......",
                ".......",
                ".......",
                ".......",
            },
            {
                ".......",
                ".......",
                ".......",
                ".......",
            })));
    }

    // The tile path CalcRoad finds; empty when there is none.
    std::vector<Point> Tiles(Point from, Point to) {
        // The path is needed for the call but not returned. An empty list can also mean that both
        // ends are the same tile, where CalcRoad succeeds without listing any.
        std::vector<Point> tiles;
        Path path;
        if (!map.CalcRoad(from, to, 0, path, tiles)) {
            tiles.clear();
        }
        return tiles;
    }
};

TEST_F(CalcRoadTest, WorkedPathsAcrossTheSquare) {
    // Several routes of four steps join these corners. The search settles on the one that goes
    // sideways first and then up or down, so the way back is not the way there in reverse.
    EXPECT_EQ(Tiles({0, 1}, {2, 3}), (std::vector<Point>{{0, 1}, {1, 1}, {2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(Tiles({2, 3}, {0, 1}), (std::vector<Point>{{2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}}));

    Path path;
    ASSERT_TRUE(map.CalcRoad({0, 1}, {2, 3}, 0, path));
    // The five tiles are joined into one road for each straight stretch, here one to the right and
    // one up.
    ASSERT_EQ(path.GetRoads().size(), 2u);
    // FirstRoad and NextRoad share a position inside the path: FirstRoad sets it to the start, and
    // NextRoad moves on until it returns null. The order of these three calls therefore matters.
    const CRoad* first = path.FirstRoad();
    const CRoad* second = path.NextRoad();
    EXPECT_EQ(path.NextRoad(), nullptr);
    Point begin;
    Point end;
    ASSERT_TRUE(first->GetBegPos(begin) && first->GetEndPos(end));
    EXPECT_EQ(first->GetDirection(), Globaldef::DIR_RIGHT);
    EXPECT_EQ(begin, (Point{0, 1}));
    EXPECT_EQ(end, (Point{2, 1}));
    // A distance counts steps, not tiles: from x = 0 to x = 2 there are three tiles and two steps.
    EXPECT_EQ(first->GetDistance(), 2);
    ASSERT_TRUE(second->GetBegPos(begin) && second->GetEndPos(end));
    EXPECT_EQ(second->GetDirection(), Globaldef::DIR_UP);
    EXPECT_EQ(begin, (Point{2, 1}));  // the shared corner
    EXPECT_EQ(end, (Point{2, 3}));
    EXPECT_EQ(second->GetDistance(), 2);
    EXPECT_EQ(path.GetDistance(), 4);
    // What is left from a tile on the path to its end: one step to the corner and two up make 3.
    EXPECT_EQ(path.GetDistance({1, 1}), 3);
}

TEST_F(CalcRoadTest, StraightRunIsOneRoad) {
    Path path;
    ASSERT_TRUE(map.CalcRoad({0, 0}, {4, 0}, 1, path));
    ASSERT_EQ(path.GetRoads().size(), 1u);
    EXPECT_EQ(path.GetRoads()[0].GetDirection(), Globaldef::DIR_RIGHT);
    EXPECT_EQ(path.GetRoads()[0].GetDistance(), 4);
}

TEST_F(CalcRoadTest, SameTileLeavesThePathUntouched) {
    Path path;
    // Counts as success although no road is added; a caller cannot take true to mean that the path
    // has a first road.
    EXPECT_TRUE(map.CalcRoad({1, 1}, {1, 1}, 0, path));
    EXPECT_EQ(path.FirstRoad(), nullptr);
    EXPECT_TRUE(Tiles({1, 1}, {1, 1}).empty());
}

TEST_F(CalcRoadTest, StartOffTheRoadIsAllowed) {
    // (3, 2) is no road tile, yet the walk may begin there and step onto the road at (2, 2).
    EXPECT_EQ(Tiles({3, 2}, {2, 3}), (std::vector<Point>{{3, 2}, {2, 2}, {2, 3}}));
}

TEST_F(CalcRoadTest, NoRoadLeavesThePathUnchanged) {
    Path path;
    // Gives the path a road of four steps first, so that a failed search that cleared or changed
    // it would be noticed.
    ASSERT_TRUE(map.CalcRoad({0, 0}, {4, 0}, 0, path));
    const Point cases[][2] = {
        {{0, 0}, {4, 2}},   // a road tile that no road leads to
        {{0, 0}, {6, 3}},   // the goal is not road
        {{-1, 0}, {2, 0}},  // the start lies outside
        {{0, 0}, {7, 0}},   // the goal lies outside
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(map.CalcRoad(c[0], c[1], 0, path));
        ASSERT_EQ(path.GetRoads().size(), 1u);
        EXPECT_EQ(path.GetDistance(), 4);
    }
}

}  // namespace
