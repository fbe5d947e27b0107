// The sample pack's roads, walked as the enemies walk them: for every battle and every road
// entry, the road finder's path leads from the entry's start tile to its end tile over road
// tiles only, one tile a step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BattleData.h"
#include "content/Globaldef.h"
#include "content/MapData.h"
#include "state/GData.h"
#include "support/SamplePack.h"

using Globaldef::Point;

namespace {

std::string Tile(const Point& p) {
    return std::to_string(p.x) + "|" + std::to_string(p.y);
}

Point Step(Globaldef::DIRECTION direction) {
    switch (direction) {
        case Globaldef::DIR_LEFT:
            return {-1, 0};
        case Globaldef::DIR_RIGHT:
            return {1, 0};
        case Globaldef::DIR_UP:
            return {0, 1};
        case Globaldef::DIR_DOWN:
            return {0, -1};
        default:
            return {0, 0};
    }
}

// Walks the path tile by tile from `from`; adds a failure for every step off the road, off the
// straight line of its road, or away from the previous road's end, and for an end elsewhere.
void WalkPath(const CMapData& map, const Path& path, const Point& from, const Point& to,
              const std::string& what) {
    ASSERT_FALSE(path.GetRoads().empty()) << what << ": no road";
    Point at = from;
    EXPECT_TRUE(map.IsRoad(at.x, at.y)) << what << ": starts off the road at " << Tile(at);
    for (const CRoad& road : path.GetRoads()) {
        Point begin;
        Point end;
        ASSERT_TRUE(road.GetBegPos(begin) && road.GetEndPos(end)) << what;
        EXPECT_EQ(begin, at) << what << ": a road begins at " << Tile(begin) << ", not at "
                             << Tile(at);
        Point step = Step(road.GetDirection());
        for (int i = 0; i < road.GetDistance(); ++i) {
            at = {at.x + step.x, at.y + step.y};
            ASSERT_TRUE(map.IsRoad(at.x, at.y)) << what << ": steps off the road at " << Tile(at);
        }
        EXPECT_EQ(at, end) << what << ": a road ends at " << Tile(end) << ", its tiles at "
                           << Tile(at);
    }
    EXPECT_EQ(at, to) << what << ": ends at " << Tile(at) << ", not at its end tile";
}

TEST(SampleRoadsTest, EveryEntryHasARoadFromItsStartToItsEnd) {
    testsupport::SamplePack pack;
    ASSERT_TRUE(pack.installed());
    CMapData& map = CMapData::Instance();
    int entries = 0;
    for (int campaign = 1; campaign <= 7; ++campaign) {
        for (int battle = 1; battle <= 8; ++battle) {
            const std::string name =
                "level" + std::to_string(campaign) + "-" + std::to_string(battle) + ".map";
            ASSERT_TRUE(map.Load(name.c_str())) << name;
            // The battle's entries, as its battle file gives them to the hub.
            CBattleData data(map.GetHead().battle.c_str(), Globaldef::BATTLEMODE_NORMAL);
            const std::vector<Globaldef::Entry>& list = CGData::Instance().GetEntries();
            ASSERT_FALSE(list.empty()) << map.GetHead().battle;
            for (std::size_t i = 0; i < list.size(); ++i) {
                const Globaldef::Entry& entry = list[i];
                const std::string what = name + " entry " + std::to_string(i + 1);
                ASSERT_NE(entry.from, entry.to) << what;
                Path path;
                ASSERT_TRUE(map.CalcRoad(entry.from, entry.to, entry.fly ? 1 : 0, path)) << what;
                WalkPath(map, path, entry.from, entry.to, what);
                ++entries;
            }
        }
    }
    // At least one entry per battle, several on the later maps.
    EXPECT_GT(entries, 56);
}

}  // namespace
