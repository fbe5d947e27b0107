// The main menu and its option dialog over the sample pack's frames, with a scene manager of
// the test's own.
#include "menus/MainScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/sound/RecordingSoundEngine.h"
#include "engine/sprite/Sprite.h"
#include "foundation/Audio.h"
#include "menus/OptionDialog.h"
#include "platform/Enviroment.h"
#include "platform/KeyDispatch.h"
#include "state/GOptions.h"
#include "support/EngineFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/SamplePack.h"
#include "ui/FrameMgr.h"
#include "ui/MenuItemFrame.h"
#include "ui/SceneCallBack.h"
#include "ui/SceneCode.h"

namespace {

using testsupport::ShownMessage;

struct Request {
    int code;
    int param;
    // Lets EXPECT_EQ compare whole lists of requests, code and parameter alike.
    bool operator==(const Request&) const = default;
};

// The fixture is itself the scene manager given to the menu, so a request is recorded and no other
// screen is opened.
class MainSceneTest : public enginetest::EngineFixture, public CSceneCallBack {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set before the menu is built. The view is twice the design size, so the positions
        // expected below are design units times two.
        CEnviroment::Instance()->SetScreenSize(960, 640);
        auto sound = std::make_unique<engine::RecordingSoundEngine>();
        // The plain pointer is taken before the move hands ownership to the shared slot; it is
        // valid until TearDown empties that slot.
        m_sound = sound.get();
        engine::SoundEngine::setShared(std::move(sound));
        CAudio::Instance();
        m_menu = new CMainScene(this);
        director()->runWithScene(m_menu);
        // Gives up the reference from new once the director holds the scene, so m_menu does not
        // own it.
        m_menu->release();
        // Drops whatever was recorded during set-up, so that a test sees only the sounds it
        // causes.
        m_sound->clear();
    }
    void TearDown() override {
        // The base class goes first, so that the sound engine is still there while it tears down.
        // After the next line m_sound points to nothing valid.
        EngineFixture::TearDown();
        engine::SoundEngine::setShared(nullptr);
    }

    void OnSceneEnd(engine::Scene* scene, int code, int param) override {
        EXPECT_EQ(scene, m_menu);
        requests.push_back({code, param});
    }

    CMenuItemFrame* Button(int index) const {
        // Buttons are addressed by their order in the menu. An index past the end throws, and a
        // child of another type gives null.
        return dynamic_cast<CMenuItemFrame*>(m_menu->GetMenu()->getChildren().at(index));
    }

    // Null once a closed dialog has left the menu; otherwise the first one among the children.
    COptionDialog* Dialog() const {
        for (engine::Node* child : m_menu->getChildren()) {
            if (auto* dialog = dynamic_cast<COptionDialog*>(child)) {
                return dialog;
            }
        }
        return nullptr;
    }

    // Members are built before SetUp runs and destroyed after TearDown, so the pack is in place
    // for the menu's whole life.
    testsupport::SamplePack pack;
    testsupport::MessageBoxRecorder commands;
    std::vector<Request> requests;
    engine::RecordingSoundEngine* m_sound = nullptr;
    CMainScene* m_menu = nullptr;
};

TEST_F(MainSceneTest, FourButtonsStandInOneColumnOverTheBackground) {
    struct Case {
        const char* frame;
        float y;
    };
    // 46 design units apart, the last one a unit lower; all at x 238, in view units here.
    const Case cases[] = {{"start", 444}, {"option", 352}, {"main_review", 260}, {"moregame", 170}};
    ASSERT_EQ(m_menu->GetMenu()->getChildrenCount(), 4u) << "no exit button";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].frame);
        CMenuItemFrame* button = Button(i);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->GetSprite(), nullptr);
        EXPECT_TRUE(button->GetSprite()->isFrameDisplayed(
            CFrameMgr::Instance()->GetFrame(std::string(cases[i].frame) + "1")));
        // Halved, these are x 238 and y 222, 176, 130 and 85 in design units.
        EXPECT_EQ(button->getPosition(), engine::Point(476, cases[i].y));
    }
    // The background has to be the first child so that it is drawn under the menu.
    const auto* background = dynamic_cast<engine::Sprite*>(m_menu->getChildren().front());
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->isFrameDisplayed(CFrameMgr::Instance()->GetFrame("main_background")));
    EXPECT_EQ(background->getPosition(), engine::Point(480, 320));
}

TEST_F(MainSceneTest, TheButtonsAskForTheirScreensAfterTheClick) {
    Button(3)->activate();
    EXPECT_EQ(requests, (std::vector<Request>{{SCENE_MORE, 0}}));
    EXPECT_EQ(m_sound->calls(), std::vector<std::string>{"effect click.mp3"});
    EXPECT_TRUE(m_menu->IsClosing());
}

TEST_F(MainSceneTest, StartAsksForTheLevelSelect) {
    Button(0)->activate();
    EXPECT_EQ(requests, (std::vector<Request>{{SCENE_LEVELS, 0}}));
    EXPECT_EQ(m_sound->calls(), std::vector<std::string>{"effect click.mp3"});
    // Starting is a scene request only; nothing goes to the shell.
    EXPECT_TRUE(commands.messages().empty());
}

TEST_F(MainSceneTest, TheBackKeySendsExitWithoutAScene) {
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
    // Leaving is a message to the shell, with neither a scene request nor a click sound.
    EXPECT_EQ(commands.messages(), (std::vector<ShownMessage>{{"@cmd@", "exit"}}));
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(m_sound->calls().empty());
}

TEST_F(MainSceneTest, EachPressOfOptionsOpensANewDialog) {
    Button(1)->activate();
    COptionDialog* first = Dialog();
    ASSERT_NE(first, nullptr);
    // Ends the frame, which drops the references that were only held until then.
    step();
    EXPECT_EQ(first->getReferenceCount(), 1u) << "once the frame is over the menu holds it alone";
    first->onKeyDown(KeyDispatch::kBackKey);
    // Enough steps for the closing dialog to fade out and leave the menu.
    step(32);
    EXPECT_EQ(Dialog(), nullptr);
    Button(1)->activate();
    EXPECT_NE(Dialog(), nullptr);
    EXPECT_TRUE(requests.empty());
}

TEST_F(MainSceneTest, TheMarksStandOnTheDialogAndShowTheOptions) {
    CGOptions* options = CGOptions::Instance();
    // The options are shared and outlive a test, so music is first brought to a known state: off,
    // with its mark hidden.
    if (options->GetMusic() != 0) {
        options->ToggleMusic();
    }
    Button(1)->activate();
    COptionDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    engine::Sprite* music = dialog->GetMusicMark();
    engine::Sprite* effects = dialog->GetSoundFxMark();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(effects, nullptr);
    EXPECT_FALSE(music->isVisible());
    // The effects option is left as found, so its mark is compared with whatever the value is.
    EXPECT_EQ(effects->isVisible(), options->GetSoundFx() != 0);
    EXPECT_FLOAT_EQ(music->getScale(), 0.65f);
    // Counted from the picture's lower-left corner, in view units.
    const engine::Size picture = dialog->GetPictureRect().size;
    // The marks are placed from the picture's centre, so half its size is taken off. In a picture
    // 600 wide, 484 from the left edge becomes x = 184.
    EXPECT_EQ(music->getPosition(),
              engine::Point(484 - picture.width / 2, 290 - picture.height / 2));
    EXPECT_EQ(effects->getPosition(),
              engine::Point(484 - picture.width / 2, 186 - picture.height / 2));
    // x = 0 is the middle of the picture.
    EXPECT_EQ(dialog->GetButton(1)->getPosition(), engine::Point(0, 80 - picture.height / 2));
    // Music was off, so this leaves it switched on.
    options->ToggleMusic();
}

TEST_F(MainSceneTest, AMarksPlaceIsItsPictureUnscaled) {
    Button(1)->activate();
    const engine::Sprite* mark = Dialog()->GetMusicMark();
    ASSERT_NE(mark, nullptr);
    const engine::Point c = mark->getPosition();
    const engine::Size size = mark->getContentSize();
    // With an empty picture all offsets below would be zero and the cases could not differ.
    ASSERT_GT(size.width, 4);
    struct Case {
        float dx, dy;
        bool in;
    };
    // The scaled picture covers 0.65 of that; its edge and beyond are still the mark's place.
    const Case cases[] = {
        {0, 0, true},
        {size.width * 0.4f, 0, true},
        {0, -size.height * 0.45f, true},
        {size.width * 0.55f, 0, false},
        {0, size.height * 0.55f, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << ", " << k.dy);
        // Cleared for each case, so that the count belongs to this touch alone.
        m_sound->clear();
        EXPECT_EQ(COptionDialog::TouchIn(mark, c + engine::Point(k.dx, k.dy)), k.in);
        EXPECT_EQ(m_sound->calls().size(), k.in ? 1u : 0u) << "a hit clicks";
    }
    // A missing mark is a miss, not an error.
    EXPECT_FALSE(COptionDialog::TouchIn(nullptr, c));
}

}  // namespace
