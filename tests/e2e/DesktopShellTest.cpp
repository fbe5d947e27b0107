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

#include "engine/image/Image.h"
#include "support/RunProgram.h"
#include "support/SamplePack.h"
#include "support/TempDir.h"

namespace {

using testsupport::ProgramResult;

class DesktopShellTest : public ::testing::Test {
protected:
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
        return testsupport::RunProgramAndSignal(Program(), WithDefaults(std::move(args)),
                                                "page company", signal);
    }

    std::vector<std::string> WithDefaults(std::vector<std::string> args) const {
        std::vector<std::string> all = {"--data", temp.file("data"), "--silent", "--fixed-step",
                                        "1/64",   "--log-reports"};
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }

    std::string Script(const std::string& text) { return temp.write("script.txt", text); }
    static std::string ReadFile(const std::string& path) {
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
        if (width != nullptr) {
            *width = image.getWidth();
            *height = image.getHeight();
        }
        const uint8_t* p =
            image.getData() + (std::size_t(y) * image.getWidth() + x) * image.getBytesPerPixel();
        return (long(p[0]) << 16) | (p[1] << 8) | p[2];
    }

    testsupport::TempDir temp;
};

TEST_F(DesktopShellTest, TakesAFixedStepOfUpToOneSecond) {
    const ProgramResult run = Run({"--frames", "2", "--fixed-step", "1"});
    EXPECT_EQ(run.status, 0) << run.err;
}

// A signal ends the shell after the frame under way, and the save is written as on quit.
TEST_F(DesktopShellTest, EndsOnTermAndIntAsOnQuit) {
    for (int signal : {SIGTERM, SIGINT}) {
        const std::string name = signal == SIGTERM ? "SIGTERM" : "SIGINT";
        SCOPED_TRACE(name);
        std::filesystem::remove_all(temp.file("data"));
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
    const ProgramResult run = Run({"--frames", "8", "--screenshot", shot});
    ASSERT_EQ(run.status, 0) << run.err;
    int width = 0;
    int height = 0;
    EXPECT_EQ(Pixel(shot, 10, 10, &width, &height), 0xFFFFFF) << "the splash is white";
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 640);
    EXPECT_NE(run.err.find("page company"), std::string::npos) << run.err;
}

TEST_F(DesktopShellTest, AnswersDownloadsAsFailedAndKeepsItsFiles) {
    const ProgramResult first = Run({"--frames", "2"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.err.find("download failed, no server: http"), std::string::npos) << first.err;
    const std::string id = temp.read("data/user-id");
    EXPECT_EQ(id.size(), 33u) << "32 hex digits and a line end: " << id;
    // Leaving writes the save, as the activity's last pause does.
    EXPECT_TRUE(std::filesystem::is_regular_file(temp.file("data/files/save.dat")));
    EXPECT_TRUE(std::filesystem::is_regular_file(
        temp.file("data/storage/com.quarn.ironbulwark2/save.dat")));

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
    const ProgramResult run = Run({"--frames", "40", "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;
    // The company picture's shield, one frame's fade apart.
    const long shield = Pixel(before, 480, 250);
    ASSERT_NE(shield, 0xFFFFFF) << "the picture shows";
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
    const ProgramResult run = Run({"--frames", "1000", "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("page main"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("the game asks to end"), std::string::npos) << run.err;
    EXPECT_NE(Pixel(menu, 10, 10), 0xFFFFFF) << "the main menu follows the splash";
    EXPECT_GT(Difference(Pixel(menu, 480, 330), Pixel(dialog, 480, 330)), 30)
        << "the dialog stands over the menu";
    EXPECT_LE(Difference(Pixel(menu, 480, 330), Pixel(closed, 480, 330)), 6)
        << "the back key closed it";
}

TEST_F(DesktopShellTest, QuitsWhenTheScriptSays) {
    const std::string shot = temp.file("quit.png");
    const ProgramResult run =
        Run({"--frames", "100000", "--screenshot", shot, "--script", Script("3 quit\n")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
}

TEST_F(DesktopShellTest, RefusesWhatItCannotRun) {
    std::filesystem::create_directories(temp.file("data"));
    const std::string sample = ReadFile(testsupport::SamplePack::ArchivePath());
    ASSERT_GT(sample.size(), 1000u);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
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
        if (c.status == 2) {
            EXPECT_NE(run.err.find("usage: "), std::string::npos) << run.err;
        }
    }
    const ProgramResult bad = Run({"--script", Script("1 tap 10\n")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("script line 1 is not an event"), std::string::npos) << bad.err;
}

}  // namespace
