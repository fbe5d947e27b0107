// packtool map-read and route through the real program, on map containers made by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/MapFile.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "support/TestPackage.h"

namespace {

using testsupport::ExpectOneLineFailure;
using testsupport::ExpectUsageFailure;
using testsupport::MapFileSpec;
using testsupport::RunPacktool;

// A 3 x 3 board whose road runs along the top, down the right side and back along the bottom. The
// gap at the left of the middle row leaves just one way between the two left corners, which fixes
// the answer the route tests expect.
MapFileSpec Board() {
    MapFileSpec spec = MapFileSpec::FromRows(
        {
            "###",
            "..#",
            "###",
        },
        {
            "...",
            "1..",
            "...",
        },
        {
            "...",
            ".2.",
            "...",
        });
    spec.battle = "battle1-2.txt";
    // The quotes in the name make map-read escape them in its JSON.
    spec.picture = "map\"1\".jpg";
    // The largest 16-bit value shows that cells print unsigned: a signed reading would give -1.
    spec.layers[0].cells[0] = 65535;
    return spec;
}

class MapVerbsTest : public testsupport::TempDirTest {
protected:
    // Enciphers plain with the data key, stores it in the test's folder and returns the path to
    // hand to packtool.
    std::string Write(const std::string& name, const std::string& plain) {
        return temp.write(name, testsupport::EncipherWithDataKey(plain));
    }
};

// Compares the whole output, so layer order, row order and spacing are all fixed. The rows come
// out top first, as Board() draws them, and the extra layer leaves no trace in the output or on
// stderr.
TEST_F(MapVerbsTest, MapReadPrintsWhatTheGameLoads) {
    MapFileSpec spec = Board();
    spec.layers.push_back(testsupport::MapLayerSpec::Empty("decor", 1, 1));  // ignored
    const auto r = RunPacktool({"map-read", Write("board.map.cpt", spec.Bytes())});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, R"({
  "head": {"battle": "battle1-2.txt", "picture": "map\"1\".jpg"},
  "width": 3,
  "height": 3,
  "layers": {
    "background": [
      [65535, 0, 0],
      [0, 0, 0],
      [0, 0, 0]
    ],
    "road": [
      [1, 1, 1],
      [0, 0, 1],
      [1, 1, 1]
    ],
    "building": [
      [0, 0, 0],
      [1, 0, 0],
      [0, 0, 0]
    ],
    "land": [
      [0, 0, 0],
      [0, 2, 0],
      [0, 0, 0]
    ]
  }
}
)");
}

// Each file differs from a good board in one respect: the last layer is dropped, the battle name
// climbs out of its folder, the text is not enciphered, the file is absent, or the key given is
// not the one it was enciphered with.
TEST_F(MapVerbsTest, MapReadFailsWhereTheGameDoes) {
    MapFileSpec noLand = Board();
    noLand.layers.pop_back();
    MapFileSpec outside = Board();
    outside.battle = "../battle.txt";
    ExpectOneLineFailure(RunPacktool({"map-read", Write("a.map.cpt", noLand.Bytes())}), "no land");
    ExpectOneLineFailure(RunPacktool({"map-read", Write("b.map.cpt", outside.Bytes())}), "name");
    ExpectOneLineFailure(RunPacktool({"map-read", temp.write("c.map", Board().Bytes())}), "plain");
    ExpectOneLineFailure(RunPacktool({"map-read", temp.file("absent.map.cpt")}), "missing");
    ExpectOneLineFailure(
        RunPacktool({"map-read", "--key", "00112233445566aa", Write("d.map.cpt", Board().Bytes())}),
        "another key");
}

// Enciphers with the key in lower case and reads with it in upper case, so hex digits must count
// the same in both. Without --key the same file has to fail, which shows that the option really
// chose the key.
TEST_F(MapVerbsTest, MapReadTakesTheKeyOption) {
    const std::string plain = temp.write("k.map", Board().Bytes());
    const std::string file = temp.file("k.map.cpt");
    ASSERT_EQ(RunPacktool({"encrypt", "--key", "00112233445566aa", plain, file}).status, 0);
    const auto r = RunPacktool({"map-read", "--key", "00112233445566AA", file});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"width\": 3"), std::string::npos);
    ExpectOneLineFailure(RunPacktool({"map-read", file}), "the data key");
}

// Coordinates have y upwards, so the route from 0|2 to 0|0 starts at the top left. A turning tile
// ends one stretch and begins the next: the counts add up to 3 + 3 + 3 = 9 for 7 tiles, because
// 2|2 and 2|0 are counted twice.
TEST_F(MapVerbsTest, RouteCutsThePathAtItsTurns) {
    const std::string file = Write("board.map.cpt", Board().Bytes());
    const auto r = RunPacktool({"route", file, "0", "2", "0", "0"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "{\"tiles\": [[0, 2], [1, 2], [2, 2], [2, 1], [2, 0], [1, 0], [0, 0]], "
              "\"roads\": ["
              "{\"direction\": 2, \"begin\": [0, 2], \"end\": [2, 2], \"count\": 3}, "
              "{\"direction\": 3, \"begin\": [2, 2], \"end\": [2, 0], \"count\": 3}, "
              "{\"direction\": 0, \"begin\": [2, 0], \"end\": [0, 0], \"count\": 3}]}\n");
}

// Finding no way is an answer and not an error: the status stays 0 and both lists are empty.
TEST_F(MapVerbsTest, RouteWithoutARoadIsEmpty) {
    const std::string file = Write("board.map.cpt", Board().Bytes());
    const std::string empty = "{\"tiles\": [], \"roads\": []}\n";
    for (const auto& tiles : {std::vector<std::string>{"1", "1", "1", "1"},     // same tile
                              std::vector<std::string>{"0", "2", "1", "1"}}) {  // goal off road
        std::vector<std::string> args{"route", file};
        args.insert(args.end(), tiles.begin(), tiles.end());
        const auto r = RunPacktool(args);
        EXPECT_EQ(r.status, 0) << tiles[2] << r.err;
        EXPECT_EQ(r.out, empty) << tiles[2];
    }
}

// A tile off the 3 x 3 board is named, whichever end it is.
TEST_F(MapVerbsTest, RouteRefusesATileOffTheMap) {
    const std::string file = Write("board.map.cpt", Board().Bytes());
    // Valid coordinates run from 0 to 2, so -1 and 3 are the nearest values outside. The smallest
    // 32-bit integer must still parse as a number and be refused by the range check, with its
    // value printed whole.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"0", "2", "-1", "0"}, "-1|0 lies outside the map (3 x 3 tiles)"},
        {{"0", "2", "3", "0"}, "3|0 lies outside the map (3 x 3 tiles)"},
        {{"0", "3", "0", "0"}, "0|3 lies outside the map (3 x 3 tiles)"},
        {{"-2147483648", "0", "0", "0"}, "-2147483648|0 lies outside the map (3 x 3 tiles)"},
    };
    for (const auto& [tiles, says] : cases) {
        std::vector<std::string> args{"route", file};
        args.insert(args.end(), tiles.begin(), tiles.end());
        const auto r = RunPacktool(args);
        ExpectOneLineFailure(r, says);
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
    }
}

// Only the beginning of the output is compared, since the full route is covered above; rfind with
// position 0 matches at the start alone.
TEST_F(MapVerbsTest, RouteTakesTheKeyOption) {
    const std::string plain = temp.write("k.map", Board().Bytes());
    const std::string file = temp.file("k.map.cpt");
    ASSERT_EQ(RunPacktool({"encrypt", "--key", "00112233445566aa", plain, file}).status, 0);
    const auto r = RunPacktool({"route", "--key", "00112233445566aa", file, "0", "2", "0", "0"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\"tiles\": [[0, 2], ", 0), 0u) << r.out;
    ExpectOneLineFailure(RunPacktool({"route", file, "0", "2", "0", "0"}), "the data key");
}

TEST_F(MapVerbsTest, RouteRefusesBadArguments) {
    const std::string file = Write("board.map.cpt", Board().Bytes());
    // A coordinate must be a whole decimal number with nothing around it. 2147483648 is one more
    // than a 32-bit int holds, and a trailing space or a leading plus is refused too.
    for (const char* bad : {"x", "1.5", "", "2147483648", "1 ", "+1"}) {
        ExpectOneLineFailure(RunPacktool({"route", file, "0", "2", bad, "0"}), bad);
    }
    MapFileSpec broken = Board();
    broken.version = 2;
    ExpectOneLineFailure(
        RunPacktool({"route", Write("v2.map.cpt", broken.Bytes()), "0", "2", "0", "0"}),
        "map that does not load");
    // Three coordinates instead of four is a mistake in the call itself, so it is expected as a
    // usage failure and not as a one-line failure like the cases above.
    ExpectUsageFailure(RunPacktool({"route", file, "0", "2", "0"}), "route", "too few");
}

}  // namespace
