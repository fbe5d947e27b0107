// From the splash to the main menu and its option dialog, on the sample pack, with touches and
// keys as the shell reports them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/Sprite.h"
#include "menus/CompanyScene.h"
#include "menus/MainScene.h"
#include "menus/OptionDialog.h"
#include "state/GOptions.h"
#include "ui/MenuItemFrame.h"

namespace {

using testsupport::ShownMessage;

// The splash's fade-in: one second of 1/64 s frames.
constexpr int kSplashFrames = 64;
// A message box's fade-out.
constexpr int kFadeFrames = 32;

// Drives the game from the splash to the main menu and its option dialog, and compares the
// commands and sounds that come out with the expected ones. ToMainMenu brings a test to the menu
// and discards the commands sent on the way. Menu, Button and Dialog search the running scene anew
// on each call, so they follow scene changes and a closing dialog. TakeCommands and NewSounds both
// give only what came since their last call, so a test calls them before an action to drop older
// output and after it to check the result.
class MenuTest : public ::testing::Test {
protected:
    // Starts the game and steps to the main menu.
    void ToMainMenu() {
        game.Start();
        // StepUntil gives the number of frames it took. The limit is 128, but exactly 64 are
        // expected, so a splash that is too short fails as well as one too long.
        ASSERT_EQ(game.StepUntil<CMainScene>(2 * kSplashFrames), kSplashFrames);
        game.TakeCommands();
    }

    // Null while another scene runs. Button and Dialog dereference the result, so they may only be
    // called once the main menu is up.
    CMainScene* Menu() const { return game.SceneAs<CMainScene>(); }

    // The main menu's buttons in their order: start, options, review, more games.
    CMenuItemFrame* Button(int index) const {
        return dynamic_cast<CMenuItemFrame*>(Menu()->GetMenu()->getChildren().at(index));
    }

    // Gives null when the menu has no dialog among its children, which is how the tests see that a
    // closed one is gone.
    COptionDialog* Dialog() const {
        for (engine::Node* child : Menu()->getChildren()) {
            if (auto* dialog = dynamic_cast<COptionDialog*>(child)) {
                return dialog;
            }
        }
        return nullptr;
    }

    // The sounds asked for since the last call.
    std::vector<std::string> NewSounds() {
        // Copies the tail of the harness's list, which keeps growing: with 3 sounds heard and 5 in
        // the list, the last 2 are returned. The first call returns everything since the start.
        std::vector<std::string> recent(game.Sounds().begin() + long(m_heard), game.Sounds().end());
        m_heard = game.Sounds().size();
        return recent;
    }

    e2e::GameHarness game;

private:
    std::size_t m_heard = 0;
};

TEST_F(MenuTest, TheSplashLeadsToTheMainMenuAfterOneSecond) {
    game.Start();
    const std::vector<std::string> atStart = NewSounds();
    ASSERT_FALSE(atStart.empty());
    EXPECT_EQ(atStart.back(), "music startmusic.mp3 loop")
        << "the title music starts with the fade-in, before any frame";
    game.TakeCommands();
    EXPECT_EQ(game.StepUntil<CMainScene>(2 * kSplashFrames), kSplashFrames);
    EXPECT_EQ(game.TakeCommands(),
              (std::vector<ShownMessage>{{"@analytics_page@", "main"}, {"@cmd@", "hide_ad"}}));
}

TEST_F(MenuTest, TheBackKeyEndsTheGameFromTheMainMenuOnly) {
    game.Start();
    game.TakeCommands();
    EXPECT_TRUE(game.Key(4));
    // 63 frames stop one short of the change of scene, so the single Step below is the one that
    // brings the menu.
    game.Step(kSplashFrames - 1);
    EXPECT_NE(game.SceneAs<CCompanyScene>(), nullptr) << "the splash is not shortened";
    EXPECT_TRUE(game.TakeCommands().empty());

    game.Step();
    ASSERT_NE(Menu(), nullptr);
    // Arriving at the menu sends its page and banner commands; they are dropped so that the key's
    // own command stands alone.
    game.TakeCommands();
    NewSounds();
    EXPECT_TRUE(game.Key(4));
    EXPECT_EQ(game.TakeCommands(), (std::vector<ShownMessage>{{"@cmd@", "exit"}}));
    EXPECT_TRUE(NewSounds().empty()) << "no click sound";
}

TEST_F(MenuTest, ReviewOpensTheGamesOwnPageAndStays) {
    ToMainMenu();
    NewSounds();
    game.Tap(Button(2));
    EXPECT_EQ(game.TakeCommands(), (std::vector<ShownMessage>{{"@openurl@", "self"}}));
    EXPECT_EQ(NewSounds(), std::vector<std::string>{"effect click.mp3"});
    game.Step();
    EXPECT_NE(Menu(), nullptr);
}

TEST_F(MenuTest, TheBackKeyClosesTheOptionDialogFirst) {
    ToMainMenu();
    game.Tap(Button(1));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->getZOrder(), 1001);

    EXPECT_TRUE(game.Key(4));
    EXPECT_TRUE(game.TakeCommands().empty()) << "the dialog took the key";
    game.Step(kFadeFrames);
    EXPECT_EQ(Dialog(), nullptr) << "gone after its fade";
    EXPECT_NE(Menu(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(game.WritableFile("options.dat")))
        << "no option was switched";

    // With the dialog gone, the same key now reaches the menu and ends the game.
    EXPECT_TRUE(game.Key(4));
    EXPECT_EQ(game.TakeCommands(), (std::vector<ShownMessage>{{"@cmd@", "exit"}}));
}

TEST_F(MenuTest, TheOptionDialogSwitchesAndWritesTheOptions) {
    ToMainMenu();
    game.Tap(Button(1));
    // This pointer is good only until the dialog has faded out; after that the test asks Dialog()
    // again.
    COptionDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetMusicMark(), nullptr);
    ASSERT_NE(dialog->GetSoundFxMark(), nullptr);
    game.Step(kFadeFrames);
    // Drops the sounds made so far, such as the click that opened the dialog.
    NewSounds();

    game.Tap(dialog->GetMusicMark());
    // The click comes first and the music stops after it; the sound effects are still on.
    EXPECT_EQ(NewSounds(), (std::vector<std::string>{"effect click.mp3", "stop"}));
    EXPECT_FALSE(dialog->GetMusicMark()->isVisible());
    game.Tap(dialog->GetMusicMark());
    EXPECT_EQ(NewSounds(),
              (std::vector<std::string>{"effect click.mp3", "music startmusic.mp3 loop"}))
        << "a hidden mark's place switches the music back on";
    EXPECT_TRUE(dialog->GetMusicMark()->isVisible());

    game.Tap(dialog->GetSoundFxMark());
    EXPECT_EQ(NewSounds(), std::vector<std::string>{"effect click.mp3"})
        << "the click is heard before the effects go off";
    EXPECT_FALSE(dialog->GetSoundFxMark()->isVisible());
    EXPECT_EQ(CGOptions::Instance()->GetSoundFx(), 0);

    game.Tap(dialog->GetButton(1));
    EXPECT_TRUE(NewSounds().empty()) << "the sound effects are off now";
    game.Step(kFadeFrames);
    EXPECT_EQ(Dialog(), nullptr);
    std::ifstream file(game.WritableFile("options.dat"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // The length 2 is needed because the text holds a zero byte: without it the string would end
    // after the first byte.
    EXPECT_EQ(bytes, std::string("\x01\x00", 2)) << "music on, sound effects off";
    EXPECT_TRUE(game.TakeCommands().empty());
}

}  // namespace
