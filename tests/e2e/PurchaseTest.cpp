// Purchase results that the shell reports before the store was ever opened: during the splash
// they are credited once and saved at once (a kill of the process right after keeps them), and
// their dialog shows on the first screen that may show one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "GameHarness.h"
#include "menus/CompanyScene.h"
#include "menus/MainScene.h"
#include "platform/Native.h"
#include "state/GStorageData.h"
#include "support/SaveData.h"

namespace {

using Commands = std::vector<testsupport::ShownMessage>;

constexpr const char* kPack3 = "com.quarn.ironbulwark2.3";
constexpr int kSplashFrames = 64;

// What the child tells the test before it is killed.
struct Report {
    char primary[1024] = {};
    char backup[1024] = {};
    int medalsBefore = -1;
    int medalsAfter = -1;
};

// The child: starts the game, reports a purchase during the splash, tells where its save files
// are, then waits to be killed.
[[noreturn]] void PurchaseDuringTheSplash(int pipe) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    e2e::GameHarness game;
    game.Start();
    game.Step(kSplashFrames / 4);
    Report report;
    report.medalsBefore = CGStorageData::Instance().money.jewel;
    if (game.SceneAs<CCompanyScene>() != nullptr) {
        Native::OnPurchase(kPack3, 0);
    }
    report.medalsAfter = CGStorageData::Instance().money.jewel;
    std::strncpy(report.primary, game.AppFile("save.dat").c_str(), sizeof report.primary - 1);
    std::strncpy(report.backup, game.WritableFile("save.dat").c_str(), sizeof report.backup - 1);
    if (write(pipe, &report, sizeof report) != sizeof report) {
        _exit(1);
    }
    for (;;) {
        pause();
    }
}

TEST(PurchaseBeforeTheStore, DuringTheSplashIsCreditedOnceAndSurvivesAKill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        PurchaseDuringTheSplash(fds[1]);
    }
    close(fds[1]);
    Report report;
    const bool told = read(fds[0], &report, sizeof report) == sizeof report;
    close(fds[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(told) << "the child did not start the game";
    // The child's folder outlives it; it goes with this test, whatever the test finds.
    struct RemovedAtTheEnd {
        std::filesystem::path root;
        ~RemovedAtTheEnd() {
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        }
    } const childFolder{std::filesystem::path(report.backup).parent_path().parent_path()};
    EXPECT_EQ(report.medalsAfter, report.medalsBefore + 250);

    const testsupport::DeviceUserId device("e2e-user");
    for (const char* path : {report.primary, report.backup}) {
        SCOPED_TRACE(path);
        CGStorageData saved;
        ASSERT_TRUE(saved.Load(path)) << "written before the kill";
        EXPECT_EQ(saved.money.jewel, report.medalsBefore + 250) << "credited once";
        EXPECT_EQ(saved.purchaseData.bytes[CPurchaseData::kPurchased], 1);
    }
}

TEST(PurchaseBeforeTheStore, ItsDialogWaitsForTheMainMenu) {
    e2e::GameHarness game;
    game.Start();
    game.Step(kSplashFrames / 4);
    game.TakeCommands();
    const int before = CGStorageData::Instance().money.jewel;
    Native::OnPurchase(kPack3, 0);
    Native::OnPurchase("com.quarn.ironbulwark2.1", 7);
    EXPECT_EQ(CGStorageData::Instance().money.jewel, before + 250);
    EXPECT_EQ(game.TakeCommands(),
              (Commands{{"@analytics_event@", std::string("inapp,") + kPack3 + ",0"},
                        {"@analytics_event@", "inapp,com.quarn.ironbulwark2.1,7"}}))
        << "no dialog over the splash";

    ASSERT_GT(game.StepUntil<CMainScene>(2 * kSplashFrames), 0);
    EXPECT_EQ(game.TakeCommands(), (Commands{{"@analytics_page@", "main"},
                                             {"@cmd@", "hide_ad"},
                                             {kPack3, "250 Medals: PURCHASED"}}));
    game.Step(kSplashFrames);
    EXPECT_TRUE(game.TakeCommands().empty()) << "shown once";
    EXPECT_EQ(CGStorageData::Instance().money.jewel, before + 250);
}

}  // namespace
