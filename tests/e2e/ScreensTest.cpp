// The screens between battles, reached as a player reaches them: taps and keys as the shell
// reports them, on the sample pack, with the pages, the banner and the store's purchase
// results going through the native entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/Sprite.h"
#include "menus/EquipScene.h"
#include "menus/InappScene.h"
#include "menus/InventoryScene.h"
#include "menus/LevelScene.h"
#include "menus/MainScene.h"
#include "menus/MoreScene.h"
#include "menus/PurchaseItem.h"
#include "menus/ShopScene.h"
#include "menus/SkillScene.h"
#include "menus/SlotMenuItem.h"
#include "platform/Native.h"
#include "state/GStorageData.h"
#include "ui/Bag.h"
#include "ui/FrameMgr.h"
#include "ui/MenuItemFrame.h"
#include "ui/SwitchMenuItem.h"

namespace {

using Commands = std::vector<testsupport::ShownMessage>;

// Walks through the screens between battles by taps and the back key, checking which scene runs
// and which page, banner and purchase commands go out. SetUp brings each test to the main menu
// with no commands pending. Go finds a button by the picture it shows, taps it and steps until the
// wanted scene runs, while Page builds the pair of commands a screen sends on arrival.
// TakeCommands gives what has gathered since its last call, so a test that skips it between two
// steps later sees the commands of both.
constexpr int kSplashFrames = 64;

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Start();
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // main menu being there.
        ASSERT_EQ(game.StepUntil<CMainScene>(2 * kSplashFrames), kSplashFrames);
        game.TakeCommands();
    }

    // The button of the running screen that shows the frame name + "1".
    CMenuItemFrame* Button(const std::string& frame) const {
        // Only scenes derived from CBaseScene have the menu searched here; for others, or when no
        // scene runs, the result is null.
        auto* scene = dynamic_cast<CBaseScene*>(game.Scene());
        if (scene == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : scene->GetMenu()->getChildren()) {
            auto* item = dynamic_cast<CMenuItemFrame*>(child);
            // Items of another type and items without a sprite are passed over. The name "start"
            // matches a button that now shows the frame "start1".
            if (item != nullptr && item->GetSprite() != nullptr &&
                item->GetSprite()->isFrameDisplayed(CFrameMgr::Instance()->GetFrame(frame + "1"))) {
                return item;
            }
        }
        return nullptr;
    }
    // Taps the button and steps until the running screen is a T.
    template <class T>
    T* Go(const std::string& frame) {
        game.Tap(Button(frame));
        // The new scene must run within two frames. The check is not fatal because a function that
        // returns a value cannot use ASSERT; callers test the returned pointer instead.
        EXPECT_GT(game.StepUntil<T>(2), 0) << frame;
        return game.SceneAs<T>();
    }
    // Page("level", false) gives the page "level" followed by hide_ad; with true the second
    // command is show_ad.
    static Commands Page(const char* page, bool banner) {
        return {{"@analytics_page@", page}, {"@cmd@", banner ? "show_ad" : "hide_ad"}};
    }

    e2e::GameHarness game;
};

TEST_F(ScreensTest, TheStoreIsPushedOverTheLevelSelectAndCreditsAPurchase) {
    // The main menu is already up, so the dialog comes out at once, ahead of the analytics event.
    // During the splash it would wait.
    Native::OnPurchase("com.quarn.ironbulwark2.3", 0);
    EXPECT_EQ(CGStorageData::Instance().money.jewel, 250)
        << "a result before the first store visit is credited all the same";
    EXPECT_EQ(game.TakeCommands(),
              (Commands{{"com.quarn.ironbulwark2.3", "250 Medals: PURCHASED"},
                        {"@analytics_event@", "inapp,com.quarn.ironbulwark2.3,0"}}));
    ASSERT_NE(Go<CLevelScene>("start"), nullptr);
    // Kept to show at the end that the very same scene object comes back.
    CLevelScene* levels = game.SceneAs<CLevelScene>();
    EXPECT_EQ(game.TakeCommands(), Page("level", false));

    ASSERT_NE(Go<CInappScene>("icon_gold"), nullptr);
    EXPECT_EQ(game.TakeCommands(), Page("inapp", false));
    // The level select stays on the stack beneath the store, which makes two scenes.
    EXPECT_EQ(engine::Director::sharedDirector()->getSceneCount(), 2u);
    // The first purchase has already written a save. With it removed, the file found below must
    // come from the second purchase.
    std::filesystem::remove(game.AppFile("save.dat"));

    Native::OnPurchase("com.quarn.ironbulwark2.3", 0);
    EXPECT_EQ(CGStorageData::Instance().money.jewel, 500) << "one credit per result";
    EXPECT_TRUE(std::filesystem::exists(game.AppFile("save.dat")));
    EXPECT_EQ(game.TakeCommands(),
              (Commands{{"com.quarn.ironbulwark2.3", "250 Medals: PURCHASED"},
                        {"@analytics_event@", "inapp,com.quarn.ironbulwark2.3,0"}}));

    // The key pops the store, and the level select runs again after the next frame.
    EXPECT_TRUE(game.Key(4));
    game.Step();
    EXPECT_EQ(game.Scene(), levels) << "the same level select, never replaced";
    EXPECT_TRUE(game.TakeCommands().empty()) << "popping sends no page and no banner";
}

TEST_F(ScreensTest, FromTheLevelSelectThroughTheShopTabsAndTheSkillsBack) {
    ASSERT_NE(Go<CLevelScene>("start"), nullptr);
    ASSERT_NE(Go<CShopScene>("icon_shop"), nullptr);
    ASSERT_NE(Go<CInventoryScene>("Inventory"), nullptr);
    ASSERT_NE(Go<CEquipScene>("Equip"), nullptr);
    game.TakeCommands();

    // An empty slot opens the bag and hides the banner until a cell is touched.
    CEquipScene* equip = game.SceneAs<CEquipScene>();
    game.Tap(equip->GetSlots()[0]);
    ASSERT_NE(equip->GetBag(), nullptr);
    EXPECT_TRUE(equip->GetBag()->isVisible());
    game.Tap(equip->GetBag());
    EXPECT_FALSE(equip->GetBag()->isVisible());
    EXPECT_EQ(game.TakeCommands(), (Commands{{"@cmd@", "hide_ad"}, {"@cmd@", "show_ad"}}));

    // The back key leads from the equip tab straight to the level select and not back through the
    // other tabs.
    EXPECT_TRUE(game.Key(4));
    ASSERT_GT(game.StepUntil<CLevelScene>(2), 0);
    ASSERT_NE(Go<CSkillScene>("icon_skill"), nullptr);
    EXPECT_TRUE(game.Key(4));
    ASSERT_GT(game.StepUntil<CLevelScene>(2), 0);
    // Three arrivals have gathered here: level select, skills and level select again. Each sends
    // its page before its banner command, and only the skills show the banner.
    EXPECT_EQ(game.TakeCommands(), (Commands{{"@analytics_page@", "level"},
                                             {"@cmd@", "hide_ad"},
                                             {"@analytics_page@", "skill"},
                                             {"@cmd@", "show_ad"},
                                             {"@analytics_page@", "level"},
                                             {"@cmd@", "hide_ad"}}));
    EXPECT_TRUE(game.Key(4));
    EXPECT_GT(game.StepUntil<CMainScene>(2), 0);
}

TEST_F(ScreensTest, TheMoreGamesPageOpensATappedGame) {
    ASSERT_NE(Go<CMoreScene>("moregame"), nullptr);
    EXPECT_EQ(game.TakeCommands(), Page("more", true));
    CMoreScene* more = game.SceneAs<CMoreScene>();
    ASSERT_EQ(more->GetRows().size(), 3u) << "the packaged list";
    game.Tap(more->GetRows()[1]->GetIcon());
    // The address is opened first and the event, which carries the same address, follows.
    EXPECT_EQ(game.TakeCommands(),
              (Commands{{"@openurl@", "https://games.example.com/harbour-watch"},
                        {"@analytics_event@", "more,https://games.example.com/harbour-watch,1"}}));
    EXPECT_TRUE(game.Key(4));
    EXPECT_GT(game.StepUntil<CMainScene>(2), 0);
}

}  // namespace
