/*
 * Checks the base class of the game's screens: how a screen asks to be replaced, hears the back
 * key and touches, saves its menu's state and adds labels, sprites and animations. Closing runs
 * from the exit button or back key to OnClose, which calls ShowScene; that runs the
 * OnBeforeShowOtherScene hook, ends the touch registration and passes the request to the callback.
 * A request made with closing set marks the screen, and later ShowScene calls are ignored. The
 * test screens count these calls, and the callback records the requests in order.
 */
#include "ui/BaseScene.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "WidgetFixture.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/Sprite.h"
#include "ui/Label.h"
#include "ui/MenuItemFrame.h"
#include "ui/SceneCallBack.h"
#include "ui/SwitchMenuItem.h"

namespace {

using engine::Point;

// The scene manager's part: every request, in order.
struct Requests : CSceneCallBack {
    void OnSceneEnd(engine::Scene* scene, int code, int param) override {
        seen.emplace_back(scene, code, param);
    }
    // Scene, code and param of a request. Screens made in the same test share this list.
    std::vector<std::tuple<engine::Scene*, int, int>> seen;
};

// A screen that leaves for scene 3 on close, as the game's screens do.
class Screen : public CBaseScene {
public:
    static Screen* Make(CSceneCallBack* callback, bool exit, bool touch) {
        return engine::autoreleased(new Screen(callback, exit, touch));
    }
    void OnClose() override {
        // Counted before ShowScene, so that calls it goes on to ignore are counted too.
        ++closes;
        ShowScene(3, 0, true);
    }
    void OnBeforeShowOtherScene(int id, int, bool closing) override {
        // The registration is read during the call, which shows that the hook runs before
        // ShowScene ends it.
        before.emplace_back(id, closing, IsTouchRegistered());
    }
    void OnClick(engine::Ref*) { ++clicks; }

    int closes = 0;
    int clicks = 0;
    std::vector<std::tuple<int, bool, bool>> before;  // id, closing, still registered

protected:
    Screen(CSceneCallBack* callback, bool exit, bool touch) : CBaseScene(callback, exit, touch) {}
};

// A screen that claims every touch, to see whether the registration is there.
class TouchScreen : public Screen {
public:
    static TouchScreen* Make(CSceneCallBack* callback) {
        return engine::autoreleased(new TouchScreen(callback));
    }
    bool TouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;

private:
    explicit TouchScreen(CSceneCallBack* callback) : Screen(callback, false, true) {}
};

class BaseSceneTest : public uitest::WidgetFixture {
protected:
    Screen* Run(bool exit, bool touch) {
        Screen* screen = Screen::Make(&requests, exit, touch);
        director()->runWithScene(screen);
        return screen;
    }
    // Meant for screens made with the exit button, which is the menu's first item. For others the
    // result is null while the menu is empty, and afterwards whatever button was added first.
    static CMenuItemFrame* ExitButton(Screen* screen) {
        const auto& items = screen->GetMenu()->getChildren();
        return items.empty() ? nullptr : dynamic_cast<CMenuItemFrame*>(items.front());
    }

    Requests requests;
};

TEST_F(BaseSceneTest, MenuAboveTheScreenAndTheExitButtonInTheTopLeftCorner) {
    Screen* screen = Run(true, false);
    EXPECT_EQ(screen->GetMenu()->getZOrder(), 1000);
    EXPECT_EQ(screen->GetMenu()->getParent(), screen);
    CMenuItemFrame* exit = ExitButton(screen);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->getPosition(), Point(60, 590));
    EXPECT_FLOAT_EQ(exit->getScale(), 0.7f);

    Screen* plain = Screen::Make(&requests, false, false);
    EXPECT_EQ(plain->GetMenu()->getChildrenCount(), 0u);
}

// The first press marks the screen as closing. The second makes no sound and does not reach
// OnClose, unlike a second back key, which gets that far and is stopped in ShowScene.
TEST_F(BaseSceneTest, TwoQuickPressesOfTheExitButtonAskOnce) {
    Screen* screen = Run(true, false);
    step();
    Tap(60, 590);
    Tap(60, 590);
    ASSERT_EQ(requests.seen.size(), 1u);
    EXPECT_EQ(requests.seen[0], std::make_tuple(static_cast<engine::Scene*>(screen), 3, 0));
    EXPECT_EQ(screen->closes, 1);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(screen->IsClosing());
}

TEST_F(BaseSceneTest, BackKeyClosesWithoutAClickAndOtherKeysPass) {
    Screen* screen = Run(false, false);
    EXPECT_FALSE(screen->onKeyDown(82));
    EXPECT_EQ(screen->closes, 0);
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
    EXPECT_EQ(screen->closes, 1);
    EXPECT_EQ(requests.seen.size(), 1u);
    EXPECT_EQ(Clicks(), 0);
    // A second back key reaches OnClose again, whose ShowScene is ignored.
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
    EXPECT_EQ(screen->closes, 2);
    EXPECT_EQ(requests.seen.size(), 1u);
}

TEST_F(BaseSceneTest, TheNewestScreenHearsTheBackKeyFirst) {
    Screen* old = Run(false, false);
    // Constructing a screen is enough for it to hear keys; this one is never run. It uses the key
    // up, so the older screen does not get it.
    Screen* next = Screen::Make(&requests, false, false);
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
    EXPECT_EQ(next->closes, 1);
    EXPECT_EQ(old->closes, 0);
}

// The hook still sees the registration, hence the last true in the recorded tuple. When ShowScene
// returns, the dispatcher no longer knows the screen, so the second tap leaves the count at 1.
TEST_F(BaseSceneTest, ShowSceneEndsTheTouchRegistrationBeforeAsking) {
    TouchScreen* screen = TouchScreen::Make(&requests);
    director()->runWithScene(screen);
    EXPECT_TRUE(screen->IsTouchRegistered());
    Tap(500, 300);
    EXPECT_EQ(screen->touches, 1);

    screen->ShowScene(5, 8, true);
    ASSERT_EQ(screen->before.size(), 1u);
    EXPECT_EQ(screen->before[0], std::make_tuple(5, true, true));
    EXPECT_FALSE(screen->IsTouchRegistered());
    EXPECT_FALSE(director()->getTouchDispatcher()->isRegistered(screen));
    Tap(500, 300);
    EXPECT_EQ(screen->touches, 1);
    EXPECT_EQ(requests.seen.back(), std::make_tuple(static_cast<engine::Scene*>(screen), 5, 8));
}

// PushScene asks for another scene without closing this one, so it neither marks the screen nor
// ends its registration, and the closing mark does not hold it back. The requests that arrive are
// (9, 6), (3, 0) and (9, 0); the last ShowScene adds none.
TEST_F(BaseSceneTest, PushSceneKeepsTheTouchRegistrationAndWorksWhileClosing) {
    TouchScreen* screen = TouchScreen::Make(&requests);
    director()->runWithScene(screen);
    screen->PushScene(9, 6);
    EXPECT_TRUE(screen->IsTouchRegistered());
    EXPECT_FALSE(screen->IsClosing());
    EXPECT_EQ(requests.seen.back(), std::make_tuple(static_cast<engine::Scene*>(screen), 9, 6));

    screen->ShowScene(3, 0, true);
    screen->PushScene(9, 0);
    screen->ShowScene(1, 0, true);  // ignored: closing
    ASSERT_EQ(requests.seen.size(), 3u);
    EXPECT_EQ(std::get<1>(requests.seen[2]), 9);
}

// Scene 4 is asked for without closing, so 5 still gets through. That one marks the screen, and 6
// is dropped.
TEST_F(BaseSceneTest, ARequestThatDoesNotCloseLeavesLaterRequestsOpen) {
    Screen* screen = Run(false, false);
    screen->ShowScene(4, 0, false);
    EXPECT_FALSE(screen->IsClosing());
    screen->ShowScene(5, 0, true);
    screen->ShowScene(6, 0, true);
    ASSERT_EQ(requests.seen.size(), 2u);
    EXPECT_EQ(std::get<1>(requests.seen[1]), 5);
}

// The touch flag only brings the registration. Claiming is left to an override of TouchBegan; the
// inherited answer is false.
TEST_F(BaseSceneTest, ATouchScreenWithoutItsOwnHandlerNeverClaims) {
    Screen* screen = Run(false, true);
    EXPECT_TRUE(director()->getTouchDispatcher()->isRegistered(screen));
    engine::Touch* touch = engine::Touch::create();
    EXPECT_FALSE(screen->touchBegan(touch, nullptr));
}

// The screen is never run, so its registrations come from construction alone. After the release
// the pool holds the last reference, and clearing it destroys the screen. Destruction must take it
// off both dispatchers, or the next key would be sent to freed memory.
TEST_F(BaseSceneTest, DestructionLeavesBothDispatchers) {
    Screen* screen = Screen::Make(&requests, false, true);
    screen->retain();
    auto* dispatcher = director()->getTouchDispatcher();
    EXPECT_TRUE(dispatcher->isRegistered(screen));
    screen->release();
    engine::AutoreleasePool::sharedPool()->clear();
    EXPECT_FALSE(dispatcher->isRegistered(screen));
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);  // reaches no freed screen
    EXPECT_TRUE(requests.seen.empty());
}

TEST_F(BaseSceneTest, MenuStateSaveDisableAndRestore) {
    Screen* screen = Run(true, false);
    CMenuItemFrame* a =
        screen->AddMenuItem("Ok", screen, menu_selector(Screen::OnClick), Point(100, 100), 3);
    CMenuItemFrame* b =
        screen->AddMenuItem("Cancel", screen, menu_selector(Screen::OnClick), Point(300, 100), 3);
    // Disabled before the save, to show that a restore brings back the saved states instead of
    // enabling everything. The exit button's state is saved along with the others.
    b->setEnabled(false);

    screen->SaveMenuState();
    screen->DisableMenuItems();
    EXPECT_FALSE(ExitButton(screen)->isEnabled());
    EXPECT_FALSE(a->isEnabled());
    screen->RestoreMenuState();
    EXPECT_TRUE(ExitButton(screen)->isEnabled());
    EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());

    // The list stays: a second restore gives the same states.
    screen->DisableMenuItems();
    screen->RestoreMenuState();
    EXPECT_TRUE(a->isEnabled());

    // Once the menu has another item, a restore leaves everything as it is.
    screen->DisableMenuItems();
    // Three states were saved and the menu now has four items, so the two no longer match one to
    // one.
    screen->AddMenuItem("Buy", screen, menu_selector(Screen::OnClick), Point(500, 100), 3);
    screen->RestoreMenuState();
    EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(ExitButton(screen)->isEnabled());
}

// A save of an empty menu holds no states. Against one item that is a mismatch too, so the button
// stays disabled.
TEST_F(BaseSceneTest, SavedStatesOfAnEmptyMenuRestoreOnlyAnEmptyMenu) {
    Screen* screen = Run(false, false);
    screen->SaveMenuState();
    CMenuItemFrame* a =
        screen->AddMenuItem("Ok", screen, menu_selector(Screen::OnClick), Point(100, 100), 3);
    a->setEnabled(false);
    screen->RestoreMenuState();
    EXPECT_FALSE(a->isEnabled());
}

// Plain and switch buttons go into the same menu and call the same handler, hence two clicks.
TEST_F(BaseSceneTest, ButtonsAddedToTheMenuWorkByTouch) {
    Screen* screen = Run(false, false);
    screen->AddMenuItem("start", screen, menu_selector(Screen::OnClick), Point(476, 444), 3);
    CSwitchMenuItem* tab =
        screen->AddSwitchMenuItem("Buy", screen, menu_selector(Screen::OnClick), Point(200, 80));
    EXPECT_EQ(tab->getParent(), screen->GetMenu());
    EXPECT_EQ(tab->getPosition(), Point(200, 80));
    step();
    Tap(476, 444);
    Tap(200, 80);
    EXPECT_EQ(screen->clicks, 2);
}

// Glyphs are 0.6 times as wide as high, so the two scales differ: 36 / 40 = 0.9 and 60 / 40 = 1.5.
// With a null parent the label belongs to the screen, otherwise to the given sprite.
TEST_F(BaseSceneTest, LabelsAreSizedByGlyphHeightAndColoured) {
    Screen* screen = Run(false, false);
    CLabel* label = screen->AddLabel("PAUSED", Point(480, 320), 60, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), screen);
    EXPECT_EQ(label->getPosition(), Point(480, 320));
    // 0.6 x 60 = 36 wide and 60 high glyphs, from 40 x 40 cells.
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(label->getScaleY(), 1.5f);

    engine::Sprite* holder = screen->AddSprite("main_background", Point(10, 10), nullptr);
    ASSERT_NE(holder, nullptr);
    CLabel* tinted = screen->AddLabel("Hard", Point(5, 5), 40, {255, 0, 0}, holder);
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->getParent(), holder);
    EXPECT_EQ(tinted->getColor(), (engine::Color3B{255, 0, 0}));

    files.remove("char.png");
    // A cached texture could still supply the font once its file is gone, so the cache is emptied
    // as well before null is expected.
    engine::TextureCache::sharedTextureCache()->removeAllTextures();
    EXPECT_EQ(screen->AddLabel("no font", Point(1, 1), 40, nullptr), nullptr);
}

// A name may be a frame or a picture file. If it is neither, the result is null and the screen
// gains no child.
TEST_F(BaseSceneTest, SpritesFromFramesOrPictureFiles) {
    Screen* screen = Run(false, false);
    files.add("plain.png", testsupport::writePng(testsupport::Picture(6, 4)));
    struct Case {
        const char* name;
        bool made;
    } cases[] = {
        {"main_background", true}, {"plain.png", true}, {"missing", false}, {"missing.jpg", false}};
    for (const Case& c : cases) {
        const std::size_t before = screen->getChildrenCount();
        engine::Sprite* sprite = screen->AddSprite(c.name, Point(7, 9), nullptr);
        EXPECT_EQ(sprite != nullptr, c.made) << c.name;
        EXPECT_EQ(screen->getChildrenCount(), before + (c.made ? 1 : 0)) << c.name;
        if (sprite != nullptr) {
            EXPECT_EQ(sprite->getPosition(), Point(7, 9));
        }
    }
    // The ending .jpg counts as well. The dot is needed and the ending must match in full, so
    // "a.jpeg" and "png" fail.
    EXPECT_TRUE(CBaseScene::IsPngFileName("a.jpg"));
    EXPECT_FALSE(CBaseScene::IsPngFileName("a.jpeg"));
    EXPECT_FALSE(CBaseScene::IsPngFileName("png"));
}

// Frames are found by the name followed by a number from 1. With two frames of 0.25 seconds the
// first is back after 0.5. A name without frames gives null instead of an empty sprite.
TEST_F(BaseSceneTest, AnimationsLoopTheirFramesAndNeedOne) {
    Screen* screen = Run(false, false);
    EXPECT_EQ(screen->AddAnimation("no_such_animation", Point(), nullptr, 0.1f), nullptr);
    engine::Sprite* spin = screen->AddAnimation("scene_spin", Point(30, 40), nullptr, 0.25f);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->getParent(), screen);
    EXPECT_TRUE(spin->isFrameDisplayed(Frame("scene_spin1.png")));
    Wait(0.25f);
    EXPECT_TRUE(spin->isFrameDisplayed(Frame("scene_spin2.png")));
    Wait(0.25f);
    EXPECT_TRUE(spin->isFrameDisplayed(Frame("scene_spin1.png")));
}

}  // namespace
