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
#include <string>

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

// A copy of the sample's sources with one fault put in.
class SampleCopy {
public:
    explicit SampleCopy(const testsupport::TempDir& temp) : m_dir(temp.file("src")) {
        std::filesystem::copy(testsupport::SamplePack::SourceDir(), m_dir,
                              std::filesystem::copy_options::recursive);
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

    const std::string& Dir() const { return m_dir; }

private:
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
    auto built = RunPacktool({"build", copy.Dir(), apk});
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

}  // namespace
