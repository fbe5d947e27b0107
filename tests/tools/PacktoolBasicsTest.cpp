// packtool's first verbs through the real program: encrypt, decrypt, records and pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "foundation/Crypt.h"
#include "platform/ResourceLookup.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "support/TestPackage.h"
#include "support/ZipBuilder.h"

namespace {

using testsupport::ExpectOneLineFailure;
using testsupport::ExpectUsageFailure;
using testsupport::RunPacktool;

class PacktoolTest : public testsupport::TempDirTest {
protected:
    // Success means status 0 and also an empty stderr, so a stray warning fails the test; what
    // names the step in the message.
    static void ExpectSuccess(const testsupport::ProgramResult& r, const std::string& what) {
        EXPECT_EQ(r.status, 0) << what << ": " << r.err;
        EXPECT_EQ(r.err, "") << what;
    }
};

// Two runs must give equal bytes, and these must equal what the cipher class produces in this
// process, so the program and the tests agree on both key and format. Decrypting then has to
// restore the text exactly.
TEST_F(PacktoolTest, EncryptIsDeterministicAndDecryptRestores) {
    std::string plain = "level {\nhp=1.5, money=2\n}\n";
    std::string in = temp.write("level.txt", plain);
    std::string a = temp.file("a.cpt");
    std::string b = temp.file("b.cpt");
    ExpectSuccess(RunPacktool({"encrypt", in, a}), "encrypt a");
    ExpectSuccess(RunPacktool({"encrypt", in, b}), "encrypt b");
    EXPECT_EQ(temp.read("a.cpt"), temp.read("b.cpt"));
    EXPECT_EQ(temp.read("a.cpt"), testsupport::EncipherWithDataKey(plain));

    std::string back = temp.file("back.txt");
    auto r = RunPacktool({"decrypt", a, back});
    ExpectSuccess(r, "decrypt");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(temp.read("back.txt"), plain);
}

TEST_F(PacktoolTest, KeyOption) {
    std::string in = temp.write("p.txt", "secret");
    std::string out = temp.file("p.cpt");
    ExpectSuccess(RunPacktool({"encrypt", "--key", "00112233445566aa", in, out}), "encrypt");
    // A container made under another key must be refused under the default one, not turned into
    // garbage.
    ExpectOneLineFailure(RunPacktool({"decrypt", out, temp.file("x")}), "default key");
    ExpectSuccess(RunPacktool({"decrypt", "--key", "00112233445566AA", out, temp.file("y")}),
                  "same key");
    EXPECT_EQ(temp.read("y"), "secret");

    // The key is 16 hex digits: the first value has 17, the second 15, and the third has the right
    // length but ends in two letters that are not hex digits.
    for (const char* bad : {"0011223344556677a", "001122334455667", "00112233445566zz", ""}) {
        ExpectOneLineFailure(RunPacktool({"encrypt", "--key", bad, in, temp.file("z")}), bad);
    }
    ExpectUsageFailure(RunPacktool({"encrypt", in, temp.file("z"), "--key"}), "encrypt",
                       "no value");
    // No refused call may have created its output file.
    EXPECT_FALSE(engine::FileUtils::readFile(temp.file("z").c_str(), "rb", nullptr));
}

// Each case must leave neither the output file nor a .partial file beside it, so a failed run
// cannot be mistaken for a finished one.
TEST_F(PacktoolTest, DecryptRejectsDamagedContainersAndWritesNothing) {
    std::string valid = testsupport::EncipherWithDataKey("hello world");
    std::string flipped = valid;
    // Changes a single bit of the fourth byte; the length stays right, so the damage has to be
    // found from the content.
    flipped[3] ^= 0x10;
    const std::pair<const char*, std::string> cases[] = {
        {"bad length", valid.substr(0, 12)},
        {"flipped byte", flipped},
        {"not a container", "12345678"},
    };
    for (const auto& [what, bytes] : cases) {
        std::string in = temp.write("in.cpt", bytes);
        std::string out = temp.file("out.txt");
        ExpectOneLineFailure(RunPacktool({"decrypt", in, out}), what);
        EXPECT_FALSE(engine::FileUtils::readFile(out.c_str(), "rb", nullptr)) << what;
        EXPECT_FALSE(engine::FileUtils::readFile((out + ".partial").c_str(), "rb", nullptr));
    }
    ExpectOneLineFailure(RunPacktool({"decrypt", temp.file("missing"), temp.file("o")}), "missing");
    ExpectOneLineFailure(RunPacktool({"decrypt", temp.path(), temp.file("o")}), "a folder");
}

TEST_F(PacktoolTest, EmptyContainerGivesAnEmptyFile) {
    std::string in = temp.write("empty.cpt", testsupport::EncipherWithDataKey(""));
    std::string out = temp.file("empty.txt");
    ExpectSuccess(RunPacktool({"decrypt", in, out}), "decrypt");
    // Starts at a value other than 0, so the check below proves that readFile set the size. The
    // file must exist although it is empty.
    std::size_t size = 99;
    EXPECT_TRUE(engine::FileUtils::readFile(out.c_str(), "rb", &size));
    EXPECT_EQ(size, 0u);
}

// The text exercises one rule per line. Text before the first section is dropped, blanks around
// names and values are trimmed, quotes are kept, and a field without "=" is ignored. Inside s the
// line "b {" counts as a record without fields, hence the {}, and the next "}" closes s. The
// section left open at the end is not printed, and "empty" comes before "s" although it follows it
// in the text.
TEST_F(PacktoolTest, RecordsPrintsJsonByTheRecordFileRules) {
    std::string text =
        "outside\n"
        "s {\n"
        "a=1, b = \"two\"\r\n"
        "c=x|3,noeq\n"
        "b {\n"
        "}\n"
        "empty{\n"
        "}\n"
        "open {\n"
        "k=v\n";
    std::string in = temp.write("item.txt.cpt", testsupport::EncipherWithDataKey(text));
    auto r = RunPacktool({"records", in});
    ExpectSuccess(r, "records");
    EXPECT_EQ(r.out,
              "{\n"
              "  \"empty\": [],\n"
              "  \"s\": [\n"
              "    {\"a\": \"1\", \"b\": \"\\\"two\\\"\"},\n"
              "    {\"c\": \"x|3\"},\n"
              "    {}\n"
              "  ]\n"
              "}\n");

    std::string none = temp.write("none.cpt", testsupport::EncipherWithDataKey("no sections"));
    r = RunPacktool({"records", none});
    ExpectSuccess(r, "no sections");
    EXPECT_EQ(r.out, "{}\n");

    // This text is 4 + 4 + 2 + 6 = 16 bytes long and was never enciphered; records must refuse it
    // and not parse it as it stands.
    std::string plain = temp.write("plain.cpt", "s {\nk=v\n}\n      ");
    ExpectOneLineFailure(RunPacktool({"records", plain}), "plain text");
    ExpectOneLineFailure(RunPacktool({"records", temp.file("missing.cpt")}), "missing");
    ExpectUsageFailure(RunPacktool({"records"}), "records", "no file");
}

// The two bytes of the accented letter are valid UTF-8 and pass through unchanged. 0xFF can never
// occur in UTF-8, so it becomes the escape for the replacement character, and the tab becomes \t.
TEST_F(PacktoolTest, RecordsEscapesTextThatIsNotUtf8) {
    std::string in =
        temp.write("x.cpt", testsupport::EncipherWithDataKey("s {\nk=caf\xC3\xA9 \xFF\tx\n}\n"));
    auto r = RunPacktool({"records", in});
    ExpectSuccess(r, "records");
    EXPECT_EQ(r.out, "{\n  \"s\": [\n    {\"k\": \"caf\xC3\xA9 \\ufffd\\tx\"}\n  ]\n}\n");
}

// Keeps the archive's own order, so comparing the result checks the sorting as well as the names.
std::vector<std::string> EntryNames(const std::string& apk) {
    std::vector<std::string> names;
    for (const testsupport::ZipFile& file : testsupport::ReadZip(apk)) {
        names.push_back(file.name);
    }
    return names;
}

TEST_F(PacktoolTest, PackWritesSortedEntriesUnderAssetsLarge) {
    temp.write("src/b.txt", "bee");
    // The explicit length keeps the leading zero byte, at which a plain literal would end.
    temp.write("src/a/z.bin", std::string("\0\1\2", 3));
    temp.write("src/A.txt", "upper");
    temp.write("src/a.txt", "lower");
    std::string apk = temp.file("out.apk");
    auto r = RunPacktool({"pack", temp.file("src"), apk});
    ExpectSuccess(r, "pack");
    EXPECT_EQ(r.out, "");
    // Names sort by byte value over the whole path: "A" (65) comes before "a" (97), and "a.txt"
    // before "a/z.bin" because "." is 46 and "/" is 47.
    EXPECT_EQ(EntryNames(apk),
              (std::vector<std::string>{"assets/large/A.txt", "assets/large/a.txt",
                                        "assets/large/a/z.bin", "assets/large/b.txt"}));

    std::string again = temp.file("again.apk");
    ExpectSuccess(RunPacktool({"pack", temp.file("src"), again}), "pack again");
    EXPECT_EQ(temp.read("out.apk"), temp.read("again.apk"));

    // The game's lookup reads what was packed.
    engine::FileUtils::Reader previous = engine::FileUtils::setFileDataReader({});
    ASSERT_TRUE(SetPackagePath(apk.c_str()));
    // With this sub-path, "a/z.bin" below is found as the entry "assets/large/a/z.bin".
    setAppendResourcePath("large/");
    std::size_t size = 0;
    auto data = ReadResourceFile("a/z.bin", "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), std::string("\0\1\2", 3));
    // Puts the lookup and then the saved reader back, so that later tests do not read from this
    // archive.
    ResetResourceLookup();
    engine::FileUtils::setFileDataReader(std::move(previous));
}

// The source must be an existing folder, and pack does not create missing folders for the archive.
TEST_F(PacktoolTest, PackFailures) {
    ExpectOneLineFailure(RunPacktool({"pack", temp.file("none"), temp.file("x.apk")}), "no folder");
    std::string file = temp.write("file.txt", "x");
    ExpectOneLineFailure(RunPacktool({"pack", file, temp.file("x.apk")}), "a file");
    temp.write("src/a.txt", "a");
    ExpectOneLineFailure(RunPacktool({"pack", temp.file("src"), temp.file("no/such/dir/x.apk")}),
                         "unwritable");
}

TEST_F(PacktoolTest, UsageErrors) {
    ExpectUsageFailure(RunPacktool({"frobnicate"}), "", "unknown verb");
    ExpectUsageFailure(RunPacktool({"--verbose"}), "", "an option for a verb");
    ExpectUsageFailure(RunPacktool({"help", "frobnicate"}), "", "help on an unknown verb");
    ExpectUsageFailure(RunPacktool({"help", "check", "build"}), "", "help on two verbs");
    ExpectUsageFailure(RunPacktool({"encrypt", "only-one"}), "encrypt", "missing argument");
    ExpectUsageFailure(RunPacktool({"pack", "--key", "0011223344556677", "a", "b"}), "pack",
                       "no --key");
    // Leaving out the option and its value, five arguments remain, which is just what route takes,
    // so the unknown option alone is at fault.
    ExpectUsageFailure(RunPacktool({"route", "--frobnicate", "1", "a", "0", "0", "0", "0"}),
                       "route", "unknown option");
    auto r = RunPacktool({});
    ExpectUsageFailure(r, "", "no verb");
    EXPECT_NE(r.err.find("packtool records"), std::string::npos);
}

// Every verb is listed with what it does and how it is called; help on one verb gives its usage.
TEST_F(PacktoolTest, HelpListsEveryVerbWithItsUsage) {
    // This list is kept by hand: a new verb is checked only once it is added here.
    const char* verbs[] = {"build",   "check",     "contact-sheet", "decrypt",
                           "encrypt", "map-read",  "pack",          "records",
                           "route",   "save-read", "save-resave"};
    for (const char* help : {"--help", "-h", "help"}) {
        auto r = RunPacktool({help});
        ExpectSuccess(r, help);
        EXPECT_EQ(r.out.rfind("usage: packtool VERB", 0), 0u) << r.out;
        for (const char* verb : verbs) {
            // The line break and two spaces before the name and the space after it match a whole
            // entry of the list, not a mention inside other text.
            EXPECT_NE(r.out.find("\n  " + std::string(verb) + " "), std::string::npos)
                << help << " lists " << verb << ":\n"
                << r.out;
            EXPECT_NE(r.out.find("packtool " + std::string(verb) + " "), std::string::npos)
                << help << " gives the usage of " << verb;
        }
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"help", "route"}, {"route", "--help"}}) {
        auto r = RunPacktool(args);
        ExpectSuccess(r, args[0]);
        EXPECT_EQ(r.out.rfind("usage: packtool route [--key HEX] FILE FX FY TX TY\n  ", 0), 0u)
            << r.out;
        // Two line breaks mean one usage line and one line of description, without the list of all
        // verbs.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << r.out;
    }
}

}  // namespace
