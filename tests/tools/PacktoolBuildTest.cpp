// packtool build through the real program: record files packed as they stand, maps compiled
// from their text grids, the same archive from the same sources, and each kind of bad source
// refused with its name.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "content/MapData.h"
#include "foundation/Crypt.h"
#include "foundation/Ini.h"
#include "platform/ResourceLookup.h"
#include "support/RunProgram.h"
#include "support/SamplePack.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

namespace {

using testsupport::RunPacktool;

// A 3 x 2 map: the road along the top row, a rock in its corner, highland below the road.
constexpr const char* kSmallMap =
    "# a small map\n"
    "battle b.txt\n"
    "picture p.jpg\n"
    "\n"
    "layer background\n"
    "111\n"
    "111\n"
    "\n"
    "layer road\n"
    "S#E\n"
    "...\n"
    "\n"
    "layer building\n"
    "...\n"
    "..3\n"
    "\n"
    "layer land\n"
    "...\n"
    "^..\n";

class PacktoolBuildTest : public testsupport::TempDirTest {
protected:
    testsupport::ProgramResult Build(const std::string& apk = "out.apk") {
        return RunPacktool({"build", temp.file("src"), temp.file(apk)});
    }

    // Builds src and expects one failure line naming what.
    void ExpectRefused(const std::string& what) {
        auto r = Build();
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(what), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_EQ(temp.read("out.apk"), "") << "no archive after a failure";
    }
};

TEST_F(PacktoolBuildTest, PacksRecordFilesAsTheyStandAndCompilesMaps) {
    const std::string record = "s {\nk=1, t=two\n}\n";
    temp.write("src/records/a.txt", record);
    temp.write("src/maps/level1-1.map", kSmallMap);
    temp.write("src/README.md", "notes");
    temp.write("src/names.list", "more notes");
    auto r = Build();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");

    testsupport::SamplePack pack(temp.file("out.apk"));
    ASSERT_TRUE(pack.installed());
    // The record file's container holds its text exactly.
    std::size_t size = 0;
    auto bytes = ReadResourceFile("a.txt.cpt", "rb", &size);
    ASSERT_TRUE(bytes);
    int plain = DecryptBuffer(reinterpret_cast<char*>(bytes.get()), static_cast<int>(size));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes.get()), plain > 0 ? plain : 0), record);
    CIni ini("a.txt");
    ASSERT_NE(ini.GetSection("s"), nullptr);
    EXPECT_EQ(ini.GetSection("s")->First()->ToString("t"), "two");

    CMapData& map = CMapData::Instance();
    ASSERT_TRUE(map.Load("level1-1.map"));
    EXPECT_EQ(map.GetHead().battle, "b.txt");
    EXPECT_EQ(map.GetHead().picture, "p.jpg");
    EXPECT_EQ(map.GetWidth(), 3);
    EXPECT_EQ(map.GetHeight(), 2);
    // The first row of a grid is the top row of the map.
    for (int x = 0; x < 3; ++x) {
        EXPECT_TRUE(map.IsRoad(x, 1)) << x;
        EXPECT_FALSE(map.IsRoad(x, 0)) << x;
    }
    EXPECT_EQ(map.GetLayer(CMapData::LAYER_BUILDING).GetCell(2, 0), 3);
    EXPECT_EQ(map.GetGrid(0, 0), CMapData::GRID_LAND);
    EXPECT_EQ(map.GetGrid(1, 0), CMapData::GRID_FREE);
    EXPECT_EQ(map.GetGrid(2, 0), CMapData::GRID_BLOCKED);

    EXPECT_FALSE(FileExist("README.md.cpt"));
    EXPECT_FALSE(FileExist("names.list.cpt"));
}

// The build made its sample pack in a run of its own: a second run of the same packtool on the
// same sources gives the same archive, byte for byte.
TEST_F(PacktoolBuildTest, SameSourcesGiveTheSameArchive) {
    const std::string sample = testsupport::SamplePack::SourceDir();
    auto again = RunPacktool({"build", sample, temp.file("again.apk")});
    ASSERT_EQ(again.status, 0) << again.err;
    ASSERT_FALSE(temp.read("again.apk").empty());
    std::ifstream built(testsupport::SamplePack::ArchivePath(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(built)), std::istreambuf_iterator<char>());
    EXPECT_EQ(temp.read("again.apk"), bytes);
}

// Under --key every enciphered entry, the drawn pictures included, uses that key, and check
// --key reads the pack as the game would under it. The pack: the sample's art recipes and the
// files that name pictures (a map with its battle, the more-games list).
TEST_F(PacktoolBuildTest, KeyOptionEnciphersEveryEntry) {
    namespace fs = std::filesystem;
    const std::string sample = testsupport::SamplePack::SourceDir();
    for (const char* file : {"maps/level1-1.map", "battles/battle1-1.txt", "records/zzz.txt"}) {
        const fs::path to = temp.file(std::string("src/") + file);
        fs::create_directories(to.parent_path());
        fs::copy_file(sample + "/" + file, to);
    }
    fs::copy(sample + "/art", temp.file("src/art"), fs::copy_options::recursive);
    const std::string key = "00112233445566aa";
    auto r = RunPacktool({"build", "--key", key, temp.file("src"), temp.file("out.apk")});
    ASSERT_EQ(r.status, 0) << r.err;

    Crypt::bf other;
    const std::uint8_t bytes[] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0xaa};
    other.SetKey(bytes, sizeof bytes);
    int enciphered = 0;
    for (const testsupport::ZipFile& entry : testsupport::ReadZip(temp.file("out.apk"))) {
        if (!entry.name.ends_with(".cpt")) {
            continue;
        }
        ++enciphered;
        std::string container = entry.bytes;
        EXPECT_GE(other.Decrypt(container.data(), static_cast<int>(container.size())), 0)
            << entry.name;
    }
    // The two files, the map's picture, the three more-games icons and the company picture.
    EXPECT_EQ(enciphered, 8);

    auto keyed = RunPacktool({"check", "--key", key, temp.file("out.apk")});
    auto plain = RunPacktool({"check", temp.file("out.apk")});
    EXPECT_EQ(keyed.err.find("decipher"), std::string::npos) << keyed.err;
    EXPECT_NE(keyed.err.find("energy.txt: missing"), std::string::npos) << keyed.err;
    EXPECT_NE(plain.err.find("level1-1.map: does not decipher with the data key"),
              std::string::npos)
        << plain.err;
}

struct BadSource {
    const char* name;
    const char* file;
    std::string text;
    const char* what;  // the failure names this
};

// Test names and failures show the case's name, not its bytes.
void PrintTo(const BadSource& c, std::ostream* os) {
    *os << c.name;
}

class PacktoolBuildRefusesTest : public PacktoolBuildTest,
                                 public ::testing::WithParamInterface<BadSource> {};

std::string MapWith(const std::string& from, const std::string& to) {
    std::string map = kSmallMap;
    return map.replace(map.find(from), from.size(), to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PacktoolBuildRefusesTest,
    ::testing::Values(
        BadSource{"UnknownKind", "art/p.png", "png", "p.png: not a record file"},
        BadSource{"SameNameTwice", "more/a.txt", "s {\n}\n", "a second source named a.txt"},
        BadSource{"ShortRow", "level1-1.map",
                  MapWith("\n...\n\nlayer building", "\n..\n\nlayer building"),
                  "level1-1.map: line 11: this row has 2 tiles, the rows above 3"},
        BadSource{"LayerOfAnotherSize", "level1-1.map", MapWith("^..\n", "^..\n...\n"),
                  "layer land is 3 x 3, layer background 3 x 2"},
        BadSource{"MissingLayer", "level1-1.map", MapWith("layer land", "layer hills"),
                  "no layer land"},
        BadSource{"NoBattle", "level1-1.map", MapWith("battle b.txt\n", ""), "no battle line"},
        BadSource{"BattleOutsideThePackage", "level1-1.map", MapWith("b.txt", "../b.txt"),
                  "\"../b.txt\" is no battle name"},
        BadSource{"NoteInAGrid", "level1-1.map", MapWith("S#E\n", "S#E\n# note\n"),
                  "line 11: a grid row holds a space"},
        BadSource{"StrayLine", "level1-1.map", MapWith("picture p.jpg\n", "picture p.jpg\nhills\n"),
                  "line 4: expected \"battle\", \"picture\" or \"layer\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PacktoolBuildRefusesTest, NamesTheBadSource) {
    temp.write("src/a.txt", "s {\n}\n");
    temp.write(std::string("src/") + GetParam().file, GetParam().text);
    ExpectRefused(GetParam().what);
}

}  // namespace
