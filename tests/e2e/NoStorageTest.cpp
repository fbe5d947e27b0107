// A shell that never hands over the storage folder, or hands over an empty one: the game plays
// on from a fresh state and writes nothing anywhere, neither beside the working directory nor
// in "/" nor in its writable directory, and says so once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "menus/MainScene.h"
#include "platform/Native.h"
#include "state/GData.h"
#include "state/GOptions.h"
#include "support/FileModes.h"

namespace {

// Plays a run without a storage folder through the occasions that would otherwise write a file,
// then checks that nothing was written and that the log says so once. Both tests use the same
// function, one with a null folder and one with an empty one. It notes the state of the file
// system first, hands over the paths through the native entries itself, and compares the folders
// after play.
constexpr const char* kSaid = "Quarn: no storage folder: nothing is saved in this run\n";

void PlaysOnWithoutWritingAFile(const char* storageDir) {
    // An empty folder put in front of "/save.dat" gives a path in the root, so these are the
    // places where such a write would land.
    const char* rooted[] = {"/save.dat", "/save.dat.tmp", "/More", "/com.quarn.ironbulwark2"};
    std::vector<bool> before;
    for (const char* path : rooted) {
        // Some of these may already exist on the machine, so only a change counts.
        before.push_back(std::filesystem::exists(path));
    }
    const testsupport::ScratchWorkingDir here;
    e2e::GameHarness game;
    const std::string sdcard = std::filesystem::path(game.AppFile("")).parent_path().parent_path();

    testing::internal::CaptureStderr();
    Native::SetEnviroment(storageDir, e2e::kPackageName, "e2e-user");
    Native::SetPaths(game.PackagePath().c_str());
    game.Surface();
    ASSERT_GT(game.StepUntil<CMainScene>(200), 0) << "the game plays on";
    CGOptions::Instance()->ToggleSoundFx();
    CGOptions::Instance()->Save();
    // A credited purchase is normally saved at once, and the pause below normally writes both
    // saves.
    Native::OnPurchase("com.quarn.ironbulwark2.1", 0);
    game.Pause();
    game.Resume();
    game.Step();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(CGData::Instance().GetFirstPlay()) << "a fresh state";
    EXPECT_EQ(testsupport::Listing(here.folder().path()), std::vector<std::string>{});
    EXPECT_EQ(testsupport::Listing(game.WritableFile("")), std::vector<std::string>{});
    EXPECT_EQ(testsupport::Listing(sdcard), std::vector<std::string>{});
    for (std::size_t i = 0; i < std::size(rooted); ++i) {
        EXPECT_EQ(std::filesystem::exists(rooted[i]), before[i]) << rooted[i];
    }
    for (const auto& command : game.Commands()) {
        EXPECT_EQ(command.text.find("/More/more.zip"), std::string::npos) << command.text;
    }
    const std::size_t said = log.find(kSaid);
    EXPECT_NE(said, std::string::npos) << log;
    // The search goes on one character after the first hit. If there was none, said + 1 wraps
    // round to 0 and the whole log is searched again, without a hit.
    EXPECT_EQ(log.find(kSaid, said + 1), std::string::npos) << "said once: " << log;
}

TEST(NoStorageFolder, NeverHandedOverWritesNothing) {
    PlaysOnWithoutWritingAFile(nullptr);
}

TEST(NoStorageFolder, HandedOverEmptyWritesNothing) {
    PlaysOnWithoutWritingAFile("");
}

}  // namespace
