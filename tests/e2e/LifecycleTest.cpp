// Trips to the background and new GL contexts of a running game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/director/Director.h"
#include "engine/gl/RecordingBackend.h"
#include "engine/texture/TextureCache.h"
#include "menus/CompanyScene.h"
#include "platform/GlView.h"
#include "state/GData.h"
#include "support/PictureWriter.h"
#include "support/TempDir.h"

namespace {

// Sends a running game to the background and back, and gives it new surfaces, checking the order
// in which its parts react as well as where they end up. Each test joins a local watcher to the
// CGData hub; its callbacks run in the middle of a change and snapshot what is already done, and
// the expectations read those snapshots afterwards. Each watcher is declared after the harness and
// whatever else it refers to, so it leaves the hub before they are destroyed.
TEST(Lifecycle, TheBackgroundPausesTheGameAndWritesBothSaves) {
    e2e::GameHarness game;
    game.Start();
    // With no save at the start, a missing file in the first snapshot shows that the flag was told
    // before the save was written.
    ASSERT_FALSE(std::filesystem::exists(game.AppFile("save.dat"))) << "a first start";
    std::vector<bool> told;
    // What the other hooks had done when the flag was told: the music is paused before the
    // flag is set and the save written after it; coming back the flag is cleared last.
    struct Moment {
        std::string sound;
        bool paused;
        bool saved;
        bool operator==(const Moment&) const = default;
    };
    std::vector<Moment> moments;
    struct Watcher : CGDataCallBack {
        Watcher(const e2e::GameHarness& game, std::vector<bool>& told, std::vector<Moment>& moments)
            : game(game), told(told), moments(moments) {
            CGData::Instance().Join(this);
        }
        ~Watcher() override { CGData::Instance().Leave(this); }
        void OnEnterBackGroundChanged(bool b) override {
            told.push_back(b);
            // The guard matters because back() on an empty list is undefined, and a callback may
            // come before any sound was asked for.
            moments.push_back({game.Sounds().empty() ? "" : game.Sounds().back(),
                               engine::Director::sharedDirector()->isPaused(),
                               std::filesystem::exists(game.AppFile("save.dat"))});
        }
        const e2e::GameHarness& game;
        std::vector<bool>& told;
        std::vector<Moment>& moments;
    } watcher(game, told, moments);

    game.Pause();
    engine::Director* director = engine::Director::sharedDirector();
    EXPECT_TRUE(director->isPaused());
    EXPECT_EQ(told, std::vector<bool>{true});
    // At that moment the music was paused, but the director still ran and no save existed. Both
    // are in place once Pause returns, so they came after the flag.
    EXPECT_EQ(moments, (std::vector<Moment>{{"pause", false, false}}));
    EXPECT_TRUE(std::filesystem::is_regular_file(game.AppFile("save.dat")));
    EXPECT_TRUE(std::filesystem::is_regular_file(game.WritableFile("save.dat")));
    EXPECT_EQ(game.Sounds().back(), "pause") << "the music pauses";
    engine::Scene* splash = game.Scene();
    // The splash lasts 64 frames, so 200 would carry a running game well past it.
    game.Step(200);
    EXPECT_EQ(game.Scene(), splash) << "no time passes in the background";

    game.Resume();
    EXPECT_FALSE(director->isPaused());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    // The save seen here is the one written on the way into the background.
    EXPECT_EQ(moments.back(), (Moment{"resume", false, true})) << "resumed before the flag";
    EXPECT_EQ(game.Sounds().back(), "resume");
}

TEST(Lifecycle, ANewContextUploadsThePicturesFlipsTheHubThenAppliesTheDefaults) {
    e2e::GameHarness game;
    engine::gl::RecordingBackend gl;
    // At each flip: how many uploads and default-state calls the new context had by then. It
    // joins first, so it hears the flip before the pictures the game decoded itself do.
    struct Watcher : CGDataCallBack {
        Watcher(const engine::gl::RecordingBackend& gl) : gl(gl) { CGData::Instance().Join(this); }
        ~Watcher() override { CGData::Instance().Leave(this); }
        void OnGlRestoreChanged(bool flag) override {
            flags.push_back(flag);
            uploads.push_back(gl.count("texImage2D"));
            blends.push_back(gl.count("blendFunc"));
        }
        const engine::gl::RecordingBackend& gl;
        std::vector<bool> flags;
        std::vector<std::size_t> uploads, blends;
    } watcher(gl);
    game.Start(960, 640, &gl);
    testsupport::TempDir temp;
    const std::string picture = temp.write("p.png", [] {
        const auto bytes = testsupport::writePng(testsupport::Picture(4, 4, {9, 9, 9, 255}));
        return std::string(bytes.begin(), bytes.end());
    }());
    // This puts one picture in the texture cache, which accounts for the single upload counted at
    // the flip below.
    ASSERT_NE(engine::TextureCache::sharedTextureCache()->addImage(picture), nullptr);

    // Clearing drops the calls made during Start, so the counts below belong to the new context
    // alone.
    gl.clearRecord();
    game.Surface(480, 320, &gl);
    EXPECT_EQ(watcher.flags, std::vector<bool>{true});
    EXPECT_EQ(watcher.uploads, std::vector<std::size_t>{1}) << "the cache uploaded first";
    EXPECT_EQ(watcher.blends, std::vector<std::size_t>{0}) << "the defaults come after the flip";
    EXPECT_EQ(gl.count("texImage2D"), 2u) << "then the company picture";
    EXPECT_GT(gl.count("blendFunc"), 0u);
    EXPECT_TRUE(gl.isEnabled(engine::gl::kDepthTest)) << "the defaults switch depth test on";

    // The hub's flag alternates: the second new context turns it back to false, so a listener has
    // to react to the change and not to the value true.
    game.Surface(480, 320, &gl);
    EXPECT_EQ(watcher.flags, (std::vector<bool>{true, false}));
    // Taken from the new surface, the horizontal factor would be 480 / 960 = 0.5; it stays at the
    // 1.0 of the first, 960 wide surface.
    EXPECT_EQ(engine::Director::sharedDirector()->getWinSize(), engine::Size(960, 640));
    EXPECT_FLOAT_EQ(GlView::Instance()->getScreenScaleFactorX(), 1.0f)
        << "the first surface's size and factors stay";
    // The four are those of the start-up: two downloads, the splash's page and its banner command.
    EXPECT_EQ(game.Commands().size(), 4u) << "a new context sends nothing";
    EXPECT_NE(game.SceneAs<CCompanyScene>(), nullptr) << "and starts nothing anew";
}

}  // namespace
