// The start-up through the native entries, on the sample pack: the order of the hand-overs,
// the first surface, the launch hook and the scene manager's start-up work.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "IbSettings.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "menus/CompanyScene.h"
#include "platform/Enviroment.h"
#include "platform/GlView.h"
#include "platform/Native.h"
#include "platform/ResourceLookup.h"
#include "state/GData.h"
#include "support/TempDir.h"

namespace {

using testsupport::ShownMessage;

// Writes down what the hub tells, with the number of commands sent by then.
struct HubWatcher : CGDataCallBack {
    explicit HubWatcher(const e2e::GameHarness& game) : game(game) {
        CGData::Instance().Join(this);
    }
    ~HubWatcher() override { CGData::Instance().Leave(this); }

    void Tell(const std::string& what) {
        told.push_back(what + " after " + std::to_string(game.Commands().size()));
    }
    void OnEnterBackGroundChanged(bool b) override { Tell(b ? "background" : "foreground"); }
    void OnAccRateChanged(int rate) override { Tell("speed " + std::to_string(rate)); }
    void OnFirstPlayChanged(bool first) override { Tell(first ? "first play" : "played before"); }

    const e2e::GameHarness& game;
    std::vector<std::string> told;
};

TEST(StartUp, RunsInItsOrder) {
    e2e::GameHarness game;
    HubWatcher hub(game);
    testing::internal::CaptureStderr();
    game.Start();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_NE(log.find("Quarn: " + game.PackagePath() + "\n"), std::string::npos) << log;
    const std::string base = ibsettings::kDownloadBase;
    const std::string query =
        std::string("app=") + e2e::kPackageName + "&scale=2&os=android&type=strategy";
    EXPECT_EQ(
        game.Commands(),
        (std::vector<ShownMessage>{
            {"@download@",
             base + "/a_more.php?" + query + "&version=0," + game.AppFile("/More/more.zip")},
            {"@download@", base + "/ap_pelmet.php?" + query + "," + game.WritableFile("ap.zip")},
            {"@analytics_page@", "company"},
            {"@cmd@", "hide_ad"}}));
    // The flag is cleared before the manager exists; its start-up sets the speed, then the
    // first-play flag between the two downloads.
    EXPECT_EQ(hub.told, (std::vector<std::string>{"foreground after 0", "speed 1 after 1",
                                                  "first play after 1"}));

    engine::Director* director = engine::Director::sharedDirector();
    EXPECT_NE(game.SceneAs<CCompanyScene>(), nullptr) << "the splash runs at once";
    EXPECT_EQ(director->getOpenGLView(), GlView::Instance());
    EXPECT_EQ(director->getWinSize(), engine::Size(960, 640));
    EXPECT_EQ(director->getProjection(), engine::Projection::k2D);
    EXPECT_FALSE(director->isDepthTest());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(CEnviroment::Instance()->GetScale(), 2);
    EXPECT_EQ(GetAppendResourcePath(), "large/");
    EXPECT_FALSE(engine::FileUtils::isPopupNotify());
    EXPECT_TRUE(std::filesystem::is_directory(game.AppFile("More")));
}

TEST(StartUp, TheViewStretchesTheDesignFrameOverTheSurface) {
    e2e::GameHarness game;
    game.Start(800, 480);
    const GlView* view = GlView::Instance();
    EXPECT_EQ(engine::Director::sharedDirector()->getWinSize(), engine::Size(960, 640));
    EXPECT_FLOAT_EQ(view->getScreenScaleFactorX(), 800.0f / 960);
    EXPECT_FLOAT_EQ(view->getScreenScaleFactorY(), 0.75f);
    EXPECT_EQ(view->getViewPort(), engine::Rect(0, 0, 800, 480));
}

TEST(StartUp, ReportsBeforeTheFirstSurfaceReachNothing) {
    e2e::GameHarness game;
    game.HandOver();
    game.Pause();
    game.Resume();
    game.Step();
    game.Tap(100, 100);
    EXPECT_TRUE(game.Key(4)) << "the back key is taken even now";
    EXPECT_TRUE(game.Commands().empty());
    EXPECT_EQ(game.Scene(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(game.AppFile("")));

    game.Surface();
    EXPECT_NE(game.SceneAs<CCompanyScene>(), nullptr) << "the first surface still starts";
    EXPECT_FALSE(engine::Director::sharedDirector()->isPaused());
}

// A shell that never hands over its package: relative names are archive entries all the same,
// so every relative read fails, the engine's too, even with a file of that name at hand.
TEST(StartUp, WithoutAPackagePathNoRelativeNameIsReadFromTheFolderAtHand) {
    e2e::GameHarness game;
    testsupport::TempDir here;
    here.write("probe.txt", "not a resource");
    const std::filesystem::path before = std::filesystem::current_path();
    ASSERT_EQ(::chdir(here.path().c_str()), 0);
    Native::SetEnviroment(here.file("sdcard").c_str(), e2e::kPackageName, "e2e-user");
    game.Surface();

    std::size_t size = 0;
    EXPECT_EQ(engine::FileUtils::getFileData("probe.txt", "rb", &size), nullptr);
    EXPECT_EQ(ReadResourceFile("probe.txt", "rb", &size), nullptr);
    EXPECT_EQ(GetPackagePath(), "");
    std::filesystem::current_path(before);
}

}  // namespace
