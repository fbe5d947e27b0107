/*
 * Checks how CIni turns section text into records, and how CSection and CRecord hand the values
 * back. The parsing tests feed text straight to CIni::FromText, while the IniFileTest cases put
 * files into a TestPackage, install it and let the CIni constructor find and decipher them by
 * name. Dump flattens a parsed CIni into plain maps, so a whole result can be compared at once.
 * The record tests build a CRecord from one line of pairs and need no file.
 */
#include "foundation/Ini.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestPackage.h"

namespace {

using Values = std::map<std::string, std::string>;
using Sections = std::map<std::string, std::vector<Values>>;

Sections Dump(const CIni& ini) {
    Sections out;
    for (const auto& [name, section] : ini.GetSections()) {
        // Indexing before the record loop creates the entry even for a section without records, so
        // "empty" still takes part in the comparison.
        auto& records = out[name];
        for (const CRecord& record : section.GetRecords()) {
            // The sorted map makes the comparison independent of the order in which a record keeps
            // its pairs.
            records.emplace_back(record.GetValues().begin(), record.GetValues().end());
        }
    }
    return out;
}

// Every tricky line of the syntax in one file, with CR LF line ends in places.
const char* const kTricky =
    "ignored before any section\n"
    "s {\n"
    "a=1, b=2\r\n"
    "c=x|3\n"
    "\n"
    "   \t \n"
    "x=1, y = 2 ,z\n"
    "k=a=b\n"
    "k=1,k=2\n"
    "=5\n"
    "b {\n"
    "no pairs here\n"
    "};\n"
    "  }  \n"
    "between sections\n"
    "a { b\n"
    "{\n"
    "t{\n"
    "first=1\n"
    "}\n"
    "dup {\n"
    "v=old\n"
    "}\n"
    "dup {\n"
    "v=new\n"
    "}\n"
    "empty {\n"
    "}\n"
    "open {\n"
    "lost=1\n";

// Blank lines inside s add no record, but a line without any pair does: "b {", "no pairs here" and
// "};" give the three empty records at its end. The z without "=" is dropped, "k=a=b" splits at
// its first "=", and the later of two equal keys wins. Neither "a { b" nor a bare "{" opens a
// section, and the second dup replaces the first as a whole.
TEST(IniTest, ParsesEveryTrickyLine) {
    CIni ini = CIni::FromText(kTricky);
    Sections expected = {
        {"s",
         {{{"a", "1"}, {"b", "2"}},
          {{"c", "x|3"}},
          {{"x", "1"}, {"y", "2"}},
          {{"k", "a=b"}},
          {{"k", "2"}},
          {{"", "5"}},
          {},
          {},
          {}}},
        {"t", {{{"first", "1"}}}},
        {"dup", {{{"v", "new"}}}},
        {"empty", {}},
    };
    EXPECT_EQ(Dump(ini), expected);
    // A section is stored when its "}" arrives, so one still open at the end of the text is lost.
    // Names are case-sensitive, hence no "S".
    EXPECT_EQ(ini.GetSection("open"), nullptr);
    EXPECT_EQ(ini.GetSection("S"), nullptr);
    EXPECT_EQ(ini.GetSection("a"), nullptr);
}

TEST(IniTest, SectionOpeners) {
    const std::pair<const char*, const char*> cases[] = {
        {"a {\nk=v\n}\n", "a"},
        {"a{\nk=v\n}\n", "a"},
        {"  spaced name {\nk=v\n}", "spaced name"},
    };
    // The last case has no line end after its "}", which must close the section all the same.
    for (auto [text, name] : cases) {
        CIni ini = CIni::FromText(text);
        ASSERT_NE(ini.GetSection(name), nullptr) << text;
        EXPECT_EQ(ini.GetSection(name)->First()->ToString("k"), "v");
    }
    // A "}" with no section open stores an empty section under the empty name.
    CIni stray = CIni::FromText("}\n");
    ASSERT_NE(stray.GetSection(""), nullptr);
    EXPECT_EQ(stray.GetSection("")->First(), nullptr);
}

TEST(IniTest, StopsAtTheFirstZeroByte) {
    std::string text = "s {\nk=v\n}\n";
    // The zero byte is appended on its own, because a string literal converted to std::string
    // would end at it.
    text += '\0';
    text += "t {\nk=w\n}\n";
    CIni ini = CIni::FromText(text);
    EXPECT_NE(ini.GetSection("s"), nullptr);
    EXPECT_EQ(ini.GetSection("t"), nullptr);
}

TEST(IniTest, CursorWalk) {
    CIni ini = CIni::FromText("s {\na=1\na=2\n}\n");
    CSection* s = ini.GetSection("s");
    ASSERT_NE(s, nullptr);
    // First puts the cursor back on the first record and Next moves it on. Past the end Next keeps
    // returning null until First is called again.
    EXPECT_EQ(s->First()->ToString("a"), "1");
    EXPECT_EQ(s->Next()->ToString("a"), "2");
    EXPECT_EQ(s->Next(), nullptr);
    EXPECT_EQ(s->Next(), nullptr);
    EXPECT_EQ(s->First()->ToString("a"), "1");

    // The copy takes the cursor along, standing on the first record, and then moves independently:
    // both Next calls reach a=2.
    CSection copy = *s;
    EXPECT_EQ(copy.Next()->ToString("a"), "2");
    EXPECT_EQ(s->Next()->ToString("a"), "2");
}

TEST(RecordTest, PairReaders) {
    CRecord record("p=3|7, one=3, lead=|7, trail=3|, three=1|2|3, empty=, word=boss|2, w=boss");
    struct Case {
        const char* key;
        int first;
        int second;
        int count;
    };
    // Each row holds the two numbers and the returned count of parts. An empty part before the bar
    // counts, so "|7" gives 0, 7 and 2, but nothing after a final bar does not, so "3|" gives 1.
    // "1|2|3" reports 3 although there is room for two numbers.
    const Case cases[] = {
        {"p", 3, 7, 2},     {"one", 3, 0, 1},   {"lead", 0, 7, 2},   {"trail", 3, 0, 1},
        {"three", 1, 2, 3}, {"empty", 0, 0, 0}, {"absent", 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that both outputs are set to 0 even when the key is absent.
        int first = -1;
        int second = -1;
        EXPECT_EQ(record.ToInt(c.key, first, second), c.count) << c.key;
        EXPECT_EQ(first, c.first) << c.key;
        EXPECT_EQ(second, c.second) << c.key;
    }

    const std::tuple<const char*, const char*, int> texts[] = {
        {"word", "boss", 2}, {"w", "boss", 0}, {"absent", "", 0}};
    for (auto [key, text, number] : texts) {
        std::string gotText = "old";
        int gotNumber = -1;
        record.ToStringAndInt(key, gotText, gotNumber);
        EXPECT_EQ(gotText, text) << key;
        EXPECT_EQ(gotNumber, number) << key;
    }
}

TEST(RecordTest, NumberReaders) {
    // Reading stops at the first character that does not fit: "12abc" gives 12 and "0x10" gives 0.
    // Values out of range are held at a limit, so g becomes INT_MAX and e stays finite.
    CRecord record("a=12abc, b=abc, c=-4, d=0.5, e=1e999, f=0x10, g=99999999999");
    EXPECT_EQ(record.ToInt("a"), 12);
    EXPECT_EQ(record.ToInt("b"), 0);
    EXPECT_EQ(record.ToInt("c"), -4);
    EXPECT_EQ(record.ToInt("absent"), 0);
    EXPECT_EQ(record.ToInt("f"), 0);
    EXPECT_EQ(record.ToInt("g"), INT_MAX);
    EXPECT_DOUBLE_EQ(record.ToDouble("d"), 0.5);
    EXPECT_DOUBLE_EQ(record.ToDouble("absent"), 0.0);
    EXPECT_DOUBLE_EQ(record.ToDouble("f"), 0.0);
    EXPECT_TRUE(std::isfinite(record.ToDouble("e")));
    EXPECT_EQ(record.ToString("absent"), "");
}

class IniFileTest : public ::testing::Test {
protected:
    // The switch is static and outlives the fixture, so the destructor has to turn it on again for
    // later tests.
    IniFileTest() { engine::FileUtils::setPopupNotify(false); }
    ~IniFileTest() override { engine::FileUtils::setPopupNotify(true); }

    testsupport::TestPackage package;
};

TEST_F(IniFileTest, ReadsResourceNamesFromThePackage) {
    package.addEnciphered("item.txt", "s {\na=1, b=2\nc=x|3\n}\n");
    ASSERT_TRUE(package.install());
    CIni ini("item.txt");
    CSection* s = ini.GetSection("s");
    ASSERT_NE(s, nullptr);
    CRecord* first = s->First();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ToString("a"), "1");
    EXPECT_EQ(first->ToString("b"), "2");
    CRecord* second = s->Next();
    ASSERT_NE(second, nullptr);
    int x = -1;
    int y = -1;
    // The x in "x|3" is no number and reads as 0, yet it still counts as a part.
    EXPECT_EQ(second->ToInt("c", x, y), 2);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(s->Next(), nullptr);
}

TEST_F(IniFileTest, ReadsAbsoluteNamesFromTheFileSystem) {
    ASSERT_TRUE(package.install());
    std::string path = package.folder().write("data/x.txt.cpt",
                                              testsupport::EncipherWithDataKey("abs {\nk=v\n}\n"));
    // Cuts off ".cpt": the file on disk carries that suffix, but callers name it without.
    std::string name = path.substr(0, path.size() - 4);
    CIni ini(name.c_str());
    ASSERT_NE(ini.GetSection("abs"), nullptr);
    EXPECT_EQ(ini.GetSection("abs")->First()->ToString("k"), "v");
}

TEST_F(IniFileTest, MissingOrUndecipherableFilesGiveNoSections) {
    // These 10 bytes take 6 spaces to reach 16.
    std::string plainText = "s {\nk=v\n}\n";
    // Plain text padded to a multiple of 8, so only the check rejects it.
    std::string padded = plainText + std::string(8 - plainText.size() % 8, ' ');
    package.addFile("plain.txt.cpt", padded)
        .addFile("empty.txt.cpt", "")
        .addEnciphered("nothing.txt", "");
    ASSERT_TRUE(package.install());
    testsupport::MessageBoxRecorder boxes;
    // In turn: unenciphered text, a file of no bytes, enciphered empty content, a name the package
    // lacks and an absolute path.
    for (const char* name : {"plain.txt", "empty.txt", "nothing.txt", "missing.txt", "/no/such"}) {
        CIni ini(name);
        EXPECT_TRUE(ini.GetSections().empty()) << name;
    }
    // The recorder was set up before the loop, so a message box raised by one of these loads would
    // show up here.
    EXPECT_TRUE(boxes.messages().empty());
}

}  // namespace
