// The desktop shell as a user or a script runs it: a window under the test's display (run-tests
// starts Xvfb), a fixed step, a frame count, a script and screenshots.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "IbSettings.h"
#include "engine/image/Image.h"
#include "state/GStorageData.h"
#include "support/FileModes.h"
#include "support/RunProgram.h"
#include "support/SamplePack.h"
#include "support/SaveData.h"
#include "support/TempDir.h"

namespace {

using testsupport::ProgramResult;

// Each case has its own temporary folder, but the runs inside one case share it, so a second run
// finds the user id and the saves of the first.
class DesktopShellTest : public ::testing::Test {
protected:
    // Without IB_BINARY_DIR the path starts at the current folder, so a run by hand has to start
    // in the build folder or set the variable.
    static std::string Program() {
        const char* build = std::getenv("IB_BINARY_DIR");
        return std::string(build ? build : ".") + "/host/ironbulwark-desktop";
    }

    // Runs the shell on the build's sample pack with the test's own data folder, silent and at
    // the fixed 1/64 s step, with the extra arguments.
    ProgramResult Run(std::vector<std::string> args) {
        return testsupport::RunProgram(Program(), WithDefaults(std::move(args)));
    }

    // The same, sent the signal once the company splash shows.
    ProgramResult RunAndSignal(std::vector<std::string> args, int signal) {
        // The awaited text is the tail of the splash's page report, which the start-up log case
        // below spells out in full; a change to that line's format has to be made here as well.
        return testsupport::RunProgramAndSignal(Program(), WithDefaults(std::move(args)),
                                                "page=\"company\"", signal);
    }

    std::vector<std::string> WithDefaults(std::vector<std::string> args) const {
        // The extra arguments go after these defaults, so a case can give an option a second time,
        // as the --fixed-step cases do, and an option that lacks its value stays last on the
        // command line.
        std::vector<std::string> all = {"--data", temp.file("data"), "--silent", "--fixed-step",
                                        "1/64",   "--log-reports"};
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }

    // The name is fixed, so a case can hold one script at a time.
    std::string Script(const std::string& text) { return temp.write("script.txt", text); }
    static std::string ReadFile(const std::string& path) {
        // A file that cannot be opened gives an empty string rather than an error.
        std::ifstream file(path, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(file), {}};
    }
    static std::string Lines(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    }

    // The sum of the channels' differences between two colours.
    static long Difference(long a, long b) {
        // Each shift brings one channel into the low eight bits: 0xFFFFFF against 0xFEFDFF gives 1
        // + 2 + 0 = 3. The result runs from 0 to 765.
        long sum = 0;
        for (int shift : {16, 8, 0}) {
            sum += std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
        }
        return sum;
    }

    // The screenshot's pixel at (x, y) from the top left, as 0xRRGGBB; -1 when it is unreadable.
    static long Pixel(const std::string& png, int x, int y, int* width = nullptr,
                      int* height = nullptr) {
        const std::string bytes = ReadFile(png);
        engine::Image image;
        if (!image.initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()),
                                     bytes.size())) {
            return -1;
        }
        // Both sizes are written when width is given, so a caller passes both pointers or neither.
        if (width != nullptr) {
            *width = image.getWidth();
            *height = image.getHeight();
        }
        // Rows are stored from the top, so in a picture 960 wide the point (10, 10) is pixel 10 *
        // 960 + 10 = 9610. The step per pixel comes from the image, and a fourth byte would be
        // ignored. The point is not checked against the size, so it must lie inside the picture.
        const uint8_t* p =
            image.getData() + (std::size_t(y) * image.getWidth() + x) * image.getBytesPerPixel();
        return (long(p[0]) << 16) | (p[1] << 8) | p[2];
    }

    // The report lines of a run's log, without the shell's prefix.
    static std::vector<std::string> Reports(const std::string& log) {
        std::vector<std::string> reports;
        const std::string prefix = "ironbulwark-desktop: report ";
        std::size_t start = 0;
        // Only lines closed by a line end are looked at; text after the last one is left out.
        for (std::size_t end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = log.substr(start, end - start);
            if (line.rfind(prefix, 0) == 0) {
                // The prefix has 28 characters and "report " 7 of them, so the cut is at 21 and
                // the kept line still begins with "report ".
                reports.push_back(line.substr(prefix.size() - std::string("report ").size()));
            }
        }
        return reports;
    }

    testsupport::TempDir temp;
};

TEST_F(DesktopShellTest, TakesAFixedStepOfUpToOneSecond) {
    // One second is the top of the accepted range; the refusal case below tries 3/2 and 1.5 just
    // above it.
    const ProgramResult run = Run({"--frames", "2", "--fixed-step", "1"});
    EXPECT_EQ(run.status, 0) << run.err;
}

// A signal ends the shell after the frame under way, and the save is written as on quit.
TEST_F(DesktopShellTest, EndsOnTermAndIntAsOnQuit) {
    for (int signal : {SIGTERM, SIGINT}) {
        const std::string name = signal == SIGTERM ? "SIGTERM" : "SIGINT";
        SCOPED_TRACE(name);
        // The second signal starts from an empty place, so the save files found below cannot be
        // left over from the first.
        std::filesystem::remove_all(temp.file("data"));
        // The frame count is far beyond what the run can reach, so it is the signal that ends it.
        const ProgramResult run = RunAndSignal({"--frames", "100000000"}, signal);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("ending on " + name), std::string::npos) << run.err;
        EXPECT_TRUE(std::filesystem::is_regular_file(temp.file("data/files/save.dat")));
        EXPECT_TRUE(std::filesystem::is_regular_file(
            temp.file("data/storage/com.quarn.ironbulwark2/save.dat")));
    }
}

TEST_F(DesktopShellTest, RunsFramesAndWritesTheLastAsAScreenshot) {
    const std::string shot = temp.file("last.png");
    // Eight frames are an eighth of a second at the default step, which is still inside the
    // splash.
    const ProgramResult run = Run({"--frames", "8", "--screenshot", shot});
    ASSERT_EQ(run.status, 0) << run.err;
    // The sizes stay 0 when the picture cannot be read, so the two checks on them fail as well.
    int width = 0;
    int height = 0;
    EXPECT_EQ(Pixel(shot, 10, 10, &width, &height), 0xFFFFFF) << "the splash is white";
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 640);
    EXPECT_NE(run.err.find(" page title=\"@analytics_page@\" text=\"company\""), std::string::npos)
        << run.err;
}

TEST_F(DesktopShellTest, AnswersDownloadsAsFailedAndKeepsItsFiles) {
    const ProgramResult first = Run({"--frames", "2"});
    // A failed download must not count as a failed run, hence status 0 together with the message.
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.err.find("download failed, no server: http"), std::string::npos) << first.err;
    const std::string id = temp.read("data/user-id");
    EXPECT_EQ(id.size(), 33u) << "32 hex digits and a line end: " << id;
    // Leaving writes the save, as the activity's last pause does.
    EXPECT_TRUE(std::filesystem::is_regular_file(temp.file("data/files/save.dat")));
    EXPECT_TRUE(std::filesystem::is_regular_file(
        temp.file("data/storage/com.quarn.ironbulwark2/save.dat")));

    // The data folder is kept between the two runs, so this one starts with the user-id file
    // already there.
    const ProgramResult second = Run({"--frames", "2"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(temp.read("data/user-id"), id) << "the user id is made once";
}

TEST_F(DesktopShellTest, ThePicturesComeBackInANewContext) {
    const std::string before = temp.file("before.png");
    const std::string after = temp.file("after.png");
    // The splash picture half faded in, then a lost context.
    const std::string script = Script(Lines({"30 screenshot " + before, "31 new-context",
                                             "31 screenshot " + after, "32 hide", "34 show"}));
    // The number before each event is its frame. The second picture is taken in the same frame as
    // the new context and after it, so it shows what was drawn with the textures made again.
    // Hiding and showing then follow, and the run must still reach frame 40.
    const ProgramResult run = Run({"--frames", "40", "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;
    // The company picture's shield, one frame's fade apart.
    const long shield = Pixel(before, 480, 250);
    // Without this check two blank white screens would pass the comparison that follows.
    ASSERT_NE(shield, 0xFFFFFF) << "the picture shows";
    // The limit is a sum over three channels, about 4 for each, which leaves room for the one
    // frame of fading between the pictures.
    EXPECT_LE(Difference(shield, Pixel(after, 480, 250)), 12)
        << std::hex << shield << " then " << Pixel(after, 480, 250);
    EXPECT_EQ(Pixel(after, 10, 10), 0xFFFFFF) << "over the white screen";
}

TEST_F(DesktopShellTest, AScriptOpensTheOptionsAndTheBackKeyEndsTheGame) {
    const std::string menu = temp.file("menu.png");
    const std::string dialog = temp.file("dialog.png");
    const std::string closed = temp.file("closed.png");
    // The options button is at (476, 288) on the surface.
    const std::string script =
        Script(Lines({"70 screenshot " + menu, "72 tap 476 288", "110 screenshot " + dialog,
                      "111 back", "150 screenshot " + closed, "151 back"}));
    // The first back key, at frame 111, closes the dialog, and the second, at 151, reaches the
    // menu and ends the game. The 1000 frames are only an upper limit.
    const ProgramResult run = Run({"--frames", "1000", "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(" page title=\"@analytics_page@\" text=\"main\""), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("the game asks to end"), std::string::npos) << run.err;
    EXPECT_NE(Pixel(menu, 10, 10), 0xFFFFFF) << "the main menu follows the splash";
    // The same point is read in all three pictures: the open dialog must change it by more than
    // 30, and closing must bring it back to within 6 of the menu's colour.
    EXPECT_GT(Difference(Pixel(menu, 480, 330), Pixel(dialog, 480, 330)), 30)
        << "the dialog stands over the menu";
    EXPECT_LE(Difference(Pixel(menu, 480, 330), Pixel(closed, 480, 330)), 6)
        << "the back key closed it";
}

TEST_F(DesktopShellTest, QuitsWhenTheScriptSays) {
    const std::string shot = temp.file("quit.png");
    // The script ends the run at frame 3, long before the count, and the closing screenshot must
    // be written all the same.
    const ProgramResult run =
        Run({"--frames", "100000", "--screenshot", shot, "--script", Script("3 quit\n")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
}

TEST_F(DesktopShellTest, RefusesWhatItCannotRun) {
    // The folder has to exist before the runs, because two of the cases pass it where a file is
    // expected.
    std::filesystem::create_directories(temp.file("data"));
    const std::string sample = ReadFile(testsupport::SamplePack::ArchivePath());
    // The sample must be a real archive, or cutting it in half and copying it under another name
    // would prove nothing.
    ASSERT_GT(sample.size(), 1000u);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    // Status 2 is for a command line that cannot be understood, status 1 for a well-formed one
    // whose file cannot be used. The sample.zip case holds the complete package, so its name is
    // the only reason left to refuse it.
    const Case cases[] = {
        {{"--frames", "0"}, 2, "bad value for --frames"},
        {{"--fixed-step", "1/0"}, 2, "bad value for --fixed-step"},
        {{"--size", "960"}, 2, "bad value for --size"},
        {{"--purchases", "maybe"}, 2, "bad value for --purchases"},
        {{"--fixed-step", "1e9"}, 2, "bad value for --fixed-step"},
        {{"--fixed-step", "1.5"}, 2, "bad value for --fixed-step"},
        {{"--fixed-step", "3/2"}, 2, "bad value for --fixed-step"},
        {{"--window"}, 2, "unknown option --window"},
        {{"--script"}, 2, "--script needs a value"},
        {{"--package", "/nonexistent/game.apk"}, 1, "cannot read the package"},
        {{"--package", temp.write("empty.apk", "")}, 1, "is not a zip archive"},
        {{"--package", temp.write("random.apk", std::string(4096, '\x5a'))},
         1,
         "is not a zip archive"},
        {{"--package", temp.write("cut.apk", sample.substr(0, sample.size() / 2))},
         1,
         "is not a zip archive"},
        {{"--package", temp.file("data")}, 1, "is not a zip archive"},
        {{"--package", temp.write("sample.zip", sample)}, 1, "its name must contain .apk"},
        {{"--script", "/nonexistent/script"}, 1, "cannot read the script"},
        {{"--script", temp.file("data")}, 1, "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const ProgramResult run = Run(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // The usage text belongs to command line mistakes, so it is asked for with status 2 only.
        if (c.status == 2) {
            EXPECT_NE(run.err.find("usage: "), std::string::npos) << run.err;
        }
    }
    // A tap needs two coordinates. The script file can be read here, so the message has to name
    // the line in it.
    const ProgramResult bad = Run({"--script", Script("1 tap 10\n")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("script line 1 is not an event"), std::string::npos) << bad.err;
}

// What the game sends from its start to the main menu, read from outside: the two downloads
// with their local paths, then the pages and the banner of the splash and of the main menu.
TEST_F(DesktopShellTest, TheReportLogShowsTheWholeStartUpInOrder) {
    // Eighty frames go past the splash and into the main menu, whose reports close the list.
    const ProgramResult run = Run({"--frames", "80"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string base = ibsettings::kDownloadBase;
    const std::string query = "app=com.quarn.ironbulwark2&scale=2&os=android&type=strategy";
    const std::string more = base + "/a_more.php?" + query + "&version=0";
    const std::string morePath = temp.file("data/storage") + "/com.quarn.ironbulwark2//More/more.zip";
    const std::string promotion = base + "/ap_pelmet.php?" + query;
    const std::string promotionPath = temp.file("data/files") + "/ap.zip";
    // The whole list is compared, so an added, missing or reordered report fails the case. In a
    // download the text is the address and the local path joined by a comma, and both are repeated
    // as fields of their own. The double slash before More is part of the expected path.
    EXPECT_EQ(Reports(run.err),
              (std::vector<std::string>{
                  "report 1 download title=\"@download@\" text=\"" + more + "," + morePath +
                      "\" url=\"" + more + "\" path=\"" + morePath + "\"",
                  "report 2 download title=\"@download@\" text=\"" + promotion + "," +
                      promotionPath + "\" url=\"" + promotion + "\" path=\"" + promotionPath + "\"",
                  R"(report 3 page title="@analytics_page@" text="company" page="company")",
                  R"(report 4 ad title="@cmd@" text="hide_ad" banner="off")",
                  R"(report 5 page title="@analytics_page@" text="main" page="main")",
                  R"(report 6 ad title="@cmd@" text="hide_ad" banner="off")"}))
        << run.err;
}

// The user id comes from the machine: a lost user-id file gives the same id again, and the
// progress saved under it still loads.
TEST_F(DesktopShellTest, AUserIdFileRemovedBetweenTwoRunsKeepsTheProgress) {
    ASSERT_EQ(Run({"--frames", "2"}).status, 0);
    std::string id = temp.read("data/user-id");
    ASSERT_FALSE(id.empty());
    id.pop_back();  // the line end
    const std::string primary = temp.file("data/storage/com.quarn.ironbulwark2/save.dat");
    const std::string backup = temp.file("data/files/save.dat");
    {
        // Declared before the storage object and so destroyed after it, which keeps the id in
        // place for all that object does in this block, its destructor included.
        const testsupport::DeviceUserId device(id);
        CGStorageData progress;
        progress.SetFileName(primary.c_str());
        progress.SetBackupFileName(backup.c_str());
        ASSERT_TRUE(progress.Load());
        // The second value is the jewel count, read back as 777 at the end.
        progress.money = CMoney(0, 777);
        progress.SetDirty(true);
    }
    std::filesystem::remove(temp.file("data/user-id"));

    // This run has to make the id again, load the changed progress under it and write it back on
    // leaving.
    const ProgramResult second = Run({"--frames", "2"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(temp.read("data/user-id"), id + "\n") << "the machine gives the same id";
    const testsupport::DeviceUserId device(id);
    // Both copies are read, since either one alone could hide a loss in the other.
    for (const std::string& path : {primary, backup}) {
        CGStorageData saved;
        ASSERT_TRUE(saved.Load(path)) << path;
        EXPECT_EQ(saved.money.jewel, 777) << path;
    }
}

// Under a umask that keeps nothing back, the shell's folders and files and the game's own are
// still not writable by anyone else.
TEST_F(DesktopShellTest, NoFolderOrFileIsWritableByOthersWhateverTheUmask) {
    ProgramResult run;
    {
        // The shell inherits the umask. With the common 022 a folder asked for as 0777 would come
        // out as 0755 and look right; with 0 it stays 0777 and fails the check. The block ends
        // before the modes are read.
        const testsupport::ScopedUmask open(0);
        run = Run({"--frames", "2"});
    }
    ASSERT_EQ(run.status, 0) << run.err;
    struct Case {
        const char* path;
        int mode;
    };
    const Case cases[] = {{"data", 0755},
                          {"data/storage", 0755},
                          {"data/files", 0755},
                          {"data/user-id", 0644},
                          {"data/storage/com.quarn.ironbulwark2", 0755},
                          {"data/storage/com.quarn.ironbulwark2/More", 0755},
                          {"data/storage/com.quarn.ironbulwark2/save.dat", 0644},
                          {"data/files/save.dat", 0644}};
    for (const Case& c : cases) {
        EXPECT_EQ(testsupport::ModeOf(temp.file(c.path)), c.mode) << c.path;
    }
}

}  // namespace
