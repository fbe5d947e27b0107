// packtool check through the real program: the sample pack passes, and each kind of fault put
// into a copy of its sources is reported on a line of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/SamplePack.h"
#include "support/TempDir.h"
#include "support/TestPackage.h"
#include "support/ZipBuilder.h"

namespace {

using testsupport::RunPacktool;

TEST(PacktoolCheckSampleTest, TheSamplePackHasNoProblem) {
    auto r = RunPacktool({"check", testsupport::SamplePack::ArchivePath()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // 7 record files, 56 maps and their 56 battle files.
    EXPECT_NE(r.out.find(": 119 files load, no problems\n"), std::string::npos) << r.out;
}

// A copy of the sample's record files and maps, without its art recipes, with one fault put in.
// It is packed with the art of the build's sample pack: drawing the art is nearly all of a
// build's time, and no fault here changes what art the pack needs.
class SampleCopy {
public:
    explicit SampleCopy(const testsupport::TempDir& temp) : m_dir(temp.file("src")) {
        std::filesystem::copy(testsupport::SamplePack::SourceDir(), m_dir,
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(m_dir + "/art");
    }

    // Replaces the first match of pattern in the file ($1 in with is the first group); a test
    // failure when there is none.
    void Replace(const std::string& file, const std::string& pattern, const std::string& with) {
        std::string text = Read(file);
        std::smatch match;
        if (!std::regex_search(text, match, std::regex(pattern))) {
            ADD_FAILURE() << file << " holds no " << pattern;
            return;
        }
        Write(file, match.prefix().str() + match.format(with) + match.suffix().str());
    }

    void Remove(const std::string& file) { std::filesystem::remove(m_dir + "/" + file); }

    void Write(const std::string& file, const std::string& text) {
        std::ofstream(m_dir + "/" + file, std::ios::binary | std::ios::trunc) << text;
    }

    std::string Read(const std::string& file) const {
        std::ifstream in(m_dir + "/" + file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Builds the copy's files into apk and adds the sample pack's art: the build's result, with
    // a test failure when it fails.
    testsupport::ProgramResult Pack(const testsupport::TempDir& temp, const std::string& apk) {
        const std::string data = temp.file("data.apk");
        testsupport::ProgramResult built = RunPacktool({"build", m_dir, data});
        if (built.status != 0) {
            return built;
        }
        // Stored, not deflated again: the reader takes both alike.
        testsupport::ZipBuilder zip;
        for (const testsupport::ZipFile& file : testsupport::ReadZip(data)) {
            zip.add(file.name, file.bytes, true);
        }
        for (const testsupport::ZipFile& file : SampleArt()) {
            zip.add(file.name, file.bytes, true);
        }
        if (!zip.write(apk)) {
            built.status = -1;
        }
        return built;
    }

private:
    // The entries of the sample pack that its art step made: all but those of its record
    // files and maps.
    static const std::vector<testsupport::ZipFile>& SampleArt() {
        static const std::vector<testsupport::ZipFile> art = [] {
            std::set<std::string> data;
            const std::string sources = testsupport::SamplePack::SourceDir();
            for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
                const std::filesystem::path& path = entry.path();
                const bool recipe = path.parent_path().filename() == "art";
                if (!recipe && (path.extension() == ".txt" || path.extension() == ".map")) {
                    data.insert("assets/large/" + path.filename().string() + ".cpt");
                }
            }
            std::vector<testsupport::ZipFile> files =
                testsupport::ReadZip(testsupport::SamplePack::ArchivePath());
            std::erase_if(files, [&](const testsupport::ZipFile& f) { return data.count(f.name); });
            return files;
        }();
        return art;
    }

    std::string m_dir;
};

struct Fault {
    const char* name;
    std::function<void(SampleCopy&)> put;
    const char* line;  // the start of the line that reports it
};

// Test names and failures show the case's name, not its bytes.
void PrintTo(const Fault& c, std::ostream* os) {
    *os << c.name;
}

class PacktoolCheckTest : public testsupport::TempDirTest,
                          public ::testing::WithParamInterface<Fault> {};

// The road layer of level1-1.map (a battle with one entry, so every road tile is on its path)
// with its first inner road tile taken out.
void CutTheRoad(SampleCopy& copy) {
    std::string map = copy.Read("maps/level1-1.map");
    std::size_t road = map.find("layer road");
    std::size_t tile = map.find('#', road);
    ASSERT_NE(tile, std::string::npos);
    map[tile] = '.';
    copy.Write("maps/level1-1.map", map);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PacktoolCheckTest,
    ::testing::Values(
        Fault{"MissingRecordFile", [](SampleCopy& c) { c.Remove("records/energy.txt"); },
              "energy.txt: missing"},
        Fault{"MissingMap", [](SampleCopy& c) { c.Remove("maps/level7-8.map"); },
              "level7-8.map: missing"},
        Fault{"RecordFileThatDoesNotLoad",
              [](SampleCopy& c) { c.Write("records/event.txt", "no section here\n"); },
              "event.txt: does not load"},
        Fault{"MapNamingAnAbsentBattleFile",
              [](SampleCopy& c) {
                  c.Replace("maps/level1-3.map", "battle battle1-3.txt", "battle battle9-9.txt");
              },
              "level1-3.map: names the battle file battle9-9.txt, which is missing"},
        Fault{"EntryWithoutARoad", CutTheRoad,
              "battle1-1.txt: entry 1 on level1-1.map: no road leads from"},
        Fault{"EntryOffTheRoad", [](SampleCopy& c) { c.Replace("maps/level1-1.map", "E", "."); },
              "battle1-1.txt: entry 1 on level1-1.map: "},
        Fault{"EntryOutsideTheMap",
              [](SampleCopy& c) { c.Replace("battles/battle1-1.txt", "to=\\d+\\|", "to=40|"); },
              "battle1-1.txt: entry 1 on level1-1.map: 40|"},
        Fault{"MissingSection",
              [](SampleCopy& c) { c.Replace("records/solider.txt", "\nradar \\{", "\nradars {"); },
              "solider.txt: lacks the section radar"},
        Fault{"MissingKey",
              [](SampleCopy& c) { c.Replace("battles/battle1-1.txt", ", hp=\\d+", ""); },
              "battle1-1.txt: wave1, group 1: lacks the key hp"},
        Fault{"MisspeltKey",
              [](SampleCopy& c) { c.Replace("records/item.txt", "buy_jewel=", "buy_jewl="); },
              "item.txt: item1: unknown key \"buy_jewl\""},
        Fault{"MisreadValue",
              [](SampleCopy& c) { c.Replace("records/energy.txt", "drain=\\d+", "drain=2.5"); },
              "energy.txt: energy: drain=2.5 is not a whole number"},
        Fault{"AbsentItem",
              [](SampleCopy& c) { c.Replace("records/solider.txt", "item=25", "item=99"); },
              "solider.txt: gun, level 9: item 99 is not in item.txt"},
        Fault{"TooFewTowerLevels",
              [](SampleCopy& c) { c.Replace("records/solider.txt", "name=Rapid Gun[^\n]*\n", ""); },
              "solider.txt: gun has 8 levels"},
        Fault{"SkillNoEventUnlocks",
              [](SampleCopy& c) {
                  c.Replace("records/event.txt", "enable_skill=bomb_skill", "enable_tower=gun");
              },
              "event.txt: no event unlocks bomb_skill"},
        Fault{"UnsafeLink",
              [](SampleCopy& c) { c.Replace("records/zzz.txt", "url=[^,\n]*", "url=file:/etc"); },
              "zzz.txt: Games, record 1: the url is no http or https link"},
        Fault{"BothEndsOfAnEntryOffTheMap",
              [](SampleCopy& c) {
                  c.Replace("battles/battle1-1.txt", "from=\\d+\\|\\d+, to=\\d+\\|\\d+",
                            "from=-1|50, to=40|3");
              },
              "battle1-1.txt: entry 1 on level1-1.map: -1|50 and 40|3 lie outside the map ("},
        Fault{"GroupCountPastItsBound",
              [](SampleCopy& c) { c.Replace("battles/battle1-1.txt", "count=6", "count=20000"); },
              "battle1-1.txt: wave1, group 1 at easy: count=20000 makes more than the 10000 "
              "enemies a group may have"},
        Fault{"BattlePastItsBound",
              [](SampleCopy& c) {
                  c.Replace("battles/battle1-1.txt", "count=6", "count=9000");
                  c.Replace("battles/battle1-1.txt", "count=6", "count=9000");
              },
              "battle1-1.txt: more enemies at easy than the 10000 a battle may have (18"},
        Fault{"DifficultyPastTheBound",
              [](SampleCopy& c) {
                  c.Replace("records/level.txt", "normal \\{\n[^\n]*",
                            "normal {\nhp=1, count=1e20");
              },
              "level.txt: normal, row 1 (battle 1-1): count=1e20 is past the int range"},
        Fault{"PricePastTheIntRange",
              [](SampleCopy& c) {
                  c.Replace("records/solider.txt", "price=60", "price=99999999999");
              },
              "solider.txt: gun, level 1: price=99999999999 is past the int range: the game "
              "reads 2147483647"},
        Fault{"SpeedPastTheIntRange",
              [](SampleCopy& c) { c.Replace("battles/battle1-1.txt", "speed=0.5", "speed=1e12"); },
              "battle1-1.txt: wave1, group 1: speed=1e12 is past the int range"},
        Fault{"WalkersOnAnAirLane",
              [](SampleCopy& c) {
                  c.Replace("battles/battle1-1.txt", "\nfrom=([^\n]*)", "\nfrom=$1, fly=true");
              },
              "battle1-1.txt: wave1, group 1: a walking group, but every entry is fly-only"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PacktoolCheckTest, ReportsTheFaultOnALineOfItsOwn) {
    SampleCopy copy(temp);
    GetParam().put(copy);
    const std::string apk = temp.file("faulty.apk");
    auto built = copy.Pack(temp, apk);
    ASSERT_EQ(built.status, 0) << built.err;

    auto r = RunPacktool({"check", apk});
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(("\n" + r.err).find("\n" + std::string(GetParam().line)), std::string::npos) << r.err;
    // The last line counts the problems.
    EXPECT_NE(r.err.find(apk + ": "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
}

TEST(PacktoolCheckArchiveTest, NamesMapsThatDoNotLoad) {
    testsupport::TempDir temp;
    testsupport::ZipBuilder zip;
    zip.add("assets/large/level1-1.map.cpt", "not a container");
    zip.add("assets/large/level1-2.map.cpt", testsupport::EncipherWithDataKey("not a map"));
    const std::string apk = temp.file("broken.apk");
    ASSERT_TRUE(zip.write(apk));
    auto r = RunPacktool({"check", apk});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("level1-1.map: does not decipher with the data key\n"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("level1-2.map: does not load as a level map"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("item.txt: missing"), std::string::npos) << r.err;
}

TEST(PacktoolCheckArchiveTest, RefusesWhatIsNoPackage) {
    testsupport::TempDir temp;
    auto r = RunPacktool({"check", temp.file("none.apk")});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("cannot read"), std::string::npos) << r.err;
    temp.write("pack.zip", "zip");
    r = RunPacktool({"check", temp.file("pack.zip")});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("must contain .apk"), std::string::npos) << r.err;
}

// A file that is no archive at all is said to be so in one line, not as every file missing.
TEST(PacktoolCheckArchiveTest, SaysInOneLineThatAFileIsNoArchive) {
    testsupport::TempDir temp;
    std::ifstream sample(testsupport::SamplePack::ArchivePath(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(sample), {}};
    ASSERT_GT(bytes.size(), 1000u);
    std::filesystem::create_directories(temp.file("folder.apk"));
    const std::string cases[] = {
        temp.write("empty.apk", ""),
        temp.write("random.apk", std::string(4096, '\x5a')),
        temp.write("cut.apk", bytes.substr(0, bytes.size() / 2)),
        temp.file("folder.apk"),
    };
    for (const std::string& apk : cases) {
        auto r = RunPacktool({"check", apk});
        testsupport::ExpectOneLineFailure(r, apk);
        EXPECT_NE(r.err.find(apk + " is not a package archive"), std::string::npos) << r.err;
    }
}

}  // namespace
