/*
 * Checks the life of a modal message box: it attaches itself to the screen, fades in for half a
 * second, keeps touches and the back key from the screen, and after a press fades out for half a
 * second. Then it reports the button, calls OnHide and leaves, in that order. The Screen beneath
 * counts the clicks, touches and keys that get through. Answers arrive by a plain function, which
 * fills a global list, or by a bound member of the screen. The last tests cover dialogs built on
 * the same box.
 */
#include "ui/MessageBox.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "WidgetFixture.h"
#include "content/EventData.h"
#include "engine/menu/Menu.h"
#include "foundation/Fund.h"
#include "foundation/Ini.h"
#include "ui/BaseScene.h"
#include "ui/DefMessageBox.h"
#include "ui/EventInfo.h"
#include "ui/InfoDialog.h"
#include "ui/Label.h"

namespace {

using engine::Point;

// Every answer of a plain-function box: (box, button).
std::vector<std::pair<void*, int>> g_answers;

// Keeps the box only as an address to compare, since the box may be gone when a test reads the
// answer.
void Record(void* box, int button) {
    g_answers.emplace_back(box, button);
}

using Box = CDefMessageBox;

// The screen under the boxes: a button where the boxes have theirs, one in the dimmed area, a
// touch registration of its own, and the back key counted.
class Screen : public CBaseScene {
public:
    static Screen* Make() { return engine::autoreleased(new Screen()); }
    void OnClose() override { ++closes; }
    // Counts touches that reach the screen itself; under an open box this must stay 0.
    bool TouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    void OnClick(engine::Ref*) { ++clicks; }
    // The review prompt's kind of callback: a member of the screen.
    void OnAnswer(void* box, int button) {
        answers.emplace_back(box, button);
        // Cleared before the new box is made, so only the first answer opens one.
        if (openAnother) {
            openAnother = false;
            // The new box answers through Record, which keeps its answer apart from those in the
            // screen's own list.
            next = engine::autoreleased(new Box(this, &Record, "messagebox", "Ok"));
            // Counted inside the callback, while the old box is still a child.
            childrenDuringAnswer = getChildrenCount();
        }
    }

    int closes = 0;
    int touches = 0;
    int clicks = 0;
    std::vector<std::pair<void*, int>> answers;
    bool openAnother = false;
    Box* next = nullptr;
    std::size_t childrenDuringAnswer = 0;

private:
    Screen() : CBaseScene(nullptr, false, true) {
        // Lies exactly under the first button of a two-button box: 480 - 70 = 410 and 320 - 20 =
        // 300.
        AddMenuItem("Buy", this, menu_selector(Screen::OnClick), Point(410, 300), 3);
        AddMenuItem("Buy", this, menu_selector(Screen::OnClick), Point(100, 100), 3);
    }
};

using MemberAnswer = fund::BindMember0<Screen, void (Screen::*)(void*, int)>;
using MemberBox = CMessageBox<MemberAnswer>;

class MessageBoxTest : public uitest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The list is global, so answers from an earlier test would otherwise still be in it.
        g_answers.clear();
        screen = Screen::Make();
        director()->runWithScene(screen);
    }

    // The constructor adds the box to the screen, which keeps it after the autorelease; a test
    // that looks into a box after its removal has to retain it.
    Box* Show(const char* picture, const char* button1, const char* button2 = nullptr) {
        return engine::autoreleased(new Box(screen, &Record, picture, button1, button2));
    }
    MemberBox* ShowReview() {
        return engine::autoreleased(new MemberBox(screen, MemberAnswer(screen, &Screen::OnAnswer),
                                                  "reviewdialog", "Review", "Cancel"));
    }
    // Goes through the dispatcher, so the key reaches whoever is in front: a box if one is open,
    // otherwise the screen.
    static void Back() { KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey); }
    // Compares addresses only, so it can be asked about a box that has already left.
    bool OnScreen(engine::Node* box) const {
        const auto& children = screen->getChildren();
        return std::find(children.begin(), children.end(), box) != children.end();
    }

    Screen* screen = nullptr;
};

TEST_F(MessageBoxTest, OneButtonBoxLayout) {
    Box* box = Show("messagebox", "Ok");
    EXPECT_EQ(box->getParent(), screen);
    EXPECT_EQ(box->getZOrder(), 1001);
    // The middle of the 960 by 640 screen. Positions inside the box count from this point.
    EXPECT_EQ(box->getPosition(), Point(480, 320));
    engine::LayerColor* dim = box->GetDimLayer();
    EXPECT_EQ(dim->getColor4B(), (engine::Color4B{64, 64, 64, 64}));
    EXPECT_EQ(dim->getContentSize(), engine::Size(960, 640));
    // Shifted back by half the screen, so that the layer covers all of it from the lower-left
    // corner.
    EXPECT_EQ(dim->getPosition(), Point(-480, -320));
    EXPECT_EQ(box->GetPictureRect().size, engine::Size(300, 200));
    EXPECT_EQ(box->GetMenu()->getZOrder(), 1000);
    // 40 design units above the picture's lower edge, centred.
    EXPECT_EQ(box->GetButton(1)->getPosition(), Point(0, -20));
    EXPECT_EQ(box->GetButton(2), nullptr);
    EXPECT_TRUE(director()->getTouchDispatcher()->isRegistered(box));
}

// Subtracting 150, half the picture's width, turns edge distances into box positions: -70 and 70.
// On the screen the buttons are at x 410 and 550, where the taps in other tests aim.
TEST_F(MessageBoxTest, TwoButtonsMoveApartFromTheThirds) {
    MemberBox* box = ShowReview();
    // The thirds of 300 are 100 and 200 from the left edge; 20 pixels apart from them.
    EXPECT_EQ(box->GetButton(1)->getPosition(), Point(100 - 20 - 150, -20));
    EXPECT_EQ(box->GetButton(2)->getPosition(), Point(200 + 20 - 150, -20));
}

// A box that logs OnShow and OnHide.
class Logged : public Box {
public:
    using Box::Box;
    void OnShow() override { log.push_back("show"); }
    void OnHide() override {
        log.push_back("hide");
        // Notes how many answers had arrived when OnHide ran, which shows the order of the two
        // calls.
        answersAtHide = g_answers.size();
    }
    std::vector<std::string> log;
    std::size_t answersAtHide = 0;
};

TEST_F(MessageBoxTest, FadeInThenAnAnswerHalfASecondAfterThePress) {
    auto* box = engine::autoreleased(new Logged(screen, &Record, "messagebox", "Ok"));
    box->retain();  // kept to look at after it left
    EXPECT_EQ(box->GetPicture()->getOpacity(), 0);
    // One step of 1/64 s short of the half second, so the next single step must finish the fade.
    Wait(0.5f - 1.0f / 64);
    EXPECT_TRUE(box->log.empty());
    step();
    EXPECT_EQ(box->log, std::vector<std::string>{"show"});
    EXPECT_EQ(box->GetPicture()->getOpacity(), 255);

    // The button's place on the screen: the centre (480, 320) plus (0, -20).
    Tap(480, 300);
    EXPECT_TRUE(box->IsClosing());
    EXPECT_EQ(Clicks(), 1);
    // The answer waits for the fade-out; one step before its end the box is still on the screen
    // and silent.
    Wait(0.5f - 1.0f / 64);
    EXPECT_TRUE(g_answers.empty());
    EXPECT_TRUE(OnScreen(box));
    EXPECT_EQ(box->GetDimLayer()->getOpacity(), 64);  // only the picture fades
    step();
    ASSERT_EQ(g_answers.size(), 1u);
    EXPECT_EQ(g_answers[0], std::make_pair(static_cast<void*>(box), 1));
    EXPECT_EQ(box->log, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(box->answersAtHide, 1u);  // the answer comes before OnHide
    EXPECT_FALSE(OnScreen(box));
    EXPECT_FALSE(director()->getTouchDispatcher()->isRegistered(box));
    EXPECT_EQ(screen->clicks, 0);
    box->release();
}

// The press comes one step into the fade-in, and the answer still follows half a second later.
TEST_F(MessageBoxTest, ButtonsWorkDuringTheFadeIn) {
    Show("messagebox", "Ok");
    step();
    Tap(480, 300);
    Wait(0.5f);
    ASSERT_EQ(g_answers.size(), 1u);
    EXPECT_EQ(g_answers[0].second, 1);
}

// The back key stands for the last button: 2 for a box with two, 1 for a box with one.
TEST_F(MessageBoxTest, BackKeyPressesTheHighestButton) {
    MemberBox* review = ShowReview();
    Back();
    EXPECT_EQ(Clicks(), 1);
    Wait(0.5f);
    ASSERT_EQ(screen->answers.size(), 1u);
    EXPECT_EQ(screen->answers[0], std::make_pair(static_cast<void*>(review), 2));

    Show("messagebox", "Ok");
    Back();
    Wait(0.5f);
    ASSERT_EQ(g_answers.size(), 1u);
    EXPECT_EQ(g_answers[0].second, 1);
    EXPECT_EQ(screen->closes, 0);  // the boxes took both keys
    // With both boxes gone, the same key reaches the screen.
    Back();
    EXPECT_EQ(screen->closes, 1);
}

// The first tap fixes the answer and starts the closing. The second still clicks but neither
// changes the answer nor adds one, and the screen's button under "Review" gets neither.
TEST_F(MessageBoxTest, TwoQuickTapsOnTwoButtonsReportOnce) {
    ShowReview();
    step();
    Tap(410, 300);  // "Review", over the screen's own button
    Tap(550, 300);  // "Cancel"
    EXPECT_EQ(Clicks(), 2);
    Wait(1.0f);
    ASSERT_EQ(screen->answers.size(), 1u);
    EXPECT_EQ(screen->answers[0].second, 1);
    EXPECT_EQ(screen->clicks, 0);
}

TEST_F(MessageBoxTest, SwallowsEveryTouchOffItsButtons) {
    Box* box = Show("messagebox", "Ok");
    step();
    struct Case {
        const char* where;
        Point at;
    } cases[] = {{"the screen's button in the dimmed area", {100, 100}},
                 {"the picture beside the button", {410, 300}},
                 {"the picture's middle", {480, 320}}};
    // Two of the points lie on buttons of the screen, so a touch let through would show in its
    // counts.
    for (const Case& c : cases) {
        Tap(c.at.x, c.at.y);
        EXPECT_EQ(screen->clicks, 0) << c.where;
        EXPECT_EQ(screen->touches, 0) << c.where;
        EXPECT_FALSE(box->IsClosing()) << c.where;
    }
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(MessageBoxTest, TouchPointsAreTakenFromTheScreenCentre) {
    engine::Touch* touch = TouchAt(500, 300);
    // 500 - 480 = 20 and 300 - 320 = -20.
    EXPECT_EQ(Box::GetGlTouchPoint(touch), Point(20, -20));
}

TEST_F(MessageBoxTest, APressWhileClosingOnlyClicks) {
    Box* box = Show("messagebox", "Ok");
    Tap(480, 300);
    Tap(480, 300);
    // Handed straight to the box rather than through the dispatcher, so the box is sure to get it
    // while closing.
    box->onKeyDown(KeyDispatch::kBackKey);
    EXPECT_EQ(Clicks(), 3);
    Wait(1.0f);
    EXPECT_EQ(g_answers.size(), 1u);
}

// The callback runs before the old box is removed, so for a moment both boxes are on the screen.
// Removing the old one must not take the new one out of the line for keys.
TEST_F(MessageBoxTest, AnAnswerThatOpensAnotherBoxHandsItTheNextKey) {
    ShowReview();
    screen->openAnother = true;
    Back();
    Wait(0.5f);
    ASSERT_NE(screen->next, nullptr);
    EXPECT_EQ(screen->childrenDuringAnswer, 3u);  // menu, old box, new box
    EXPECT_TRUE(OnScreen(screen->next));
    EXPECT_EQ(screen->getChildrenCount(), 2u);
    // This key has to press the new box's only button; its answer lands in g_answers.
    Back();
    Wait(0.5f);
    ASSERT_EQ(g_answers.size(), 1u);
    EXPECT_EQ(g_answers[0], std::make_pair(static_cast<void*>(screen->next), 1));
}

TEST_F(MessageBoxTest, AClosedBoxLeavesTheKeyDispatcherWhenItsFadeEnds) {
    Box* box = Show("messagebox", "Ok");
    // The retain keeps the destructor from running, so leaving the dispatcher has to happen when
    // the fade ends. Were the box still listening, the second key would not reach the screen.
    box->retain();  // outlives its removal
    Back();
    Wait(0.5f);
    EXPECT_FALSE(OnScreen(box));
    Back();
    EXPECT_EQ(screen->closes, 1);
    EXPECT_EQ(Clicks(), 1);
    box->release();
}

TEST_F(MessageBoxTest, RemovingTheScreenDropsTheBoxWithoutAnAnswer) {
    Box* box = Show("messagebox", "Ok");
    // Starts the closing, so that an answer is pending when the screen goes.
    Back();
    step();
    director()->end();  // the screen goes, and the box with it
    // Drops what the pool still holds, so objects waiting for their release go now and not after
    // the checks.
    engine::AutoreleasePool::sharedPool()->clear();
    EXPECT_FALSE(director()->getTouchDispatcher()->isRegistered(box));
    Back();  // no box, no screen: nobody hears it
    EXPECT_TRUE(g_answers.empty());
}

// Without a first button no menu is made at all, but the box still stops touches, and the back key
// still closes it with answer 1.
TEST_F(MessageBoxTest, ASecondButtonWithoutAFirstIsIgnored) {
    Box* box = Show("messagebox", nullptr, "Cancel");
    EXPECT_EQ(box->GetMenu(), nullptr);
    EXPECT_EQ(box->GetButton(2), nullptr);
    Tap(480, 300);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(screen->touches, 0);
    Back();
    Wait(0.5f);
    ASSERT_EQ(g_answers.size(), 1u);
    EXPECT_EQ(g_answers[0].second, 1);
}

TEST_F(MessageBoxTest, AMissingPictureKeepsTheDimLayerAndTheButtons) {
    Box* box = Show("no_such_picture", "Ok", "Cancel");
    EXPECT_EQ(box->GetPictureRect().size, engine::Size());
    EXPECT_NE(box->GetDimLayer(), nullptr);
    ASSERT_NE(box->GetButton(2), nullptr);
    // A missing picture has size zero: both thirds fall on 0 and are moved 20 apart, and y is 80
    // pixels above an edge at 0.
    EXPECT_EQ(box->GetButton(1)->getPosition(), Point(-20, 80));
    EXPECT_EQ(box->GetButton(2)->getPosition(), Point(20, 80));
    step();
    Tap(500, 400);  // "Cancel"
    Wait(0.5f);
    ASSERT_EQ(g_answers.size(), 1u);
    EXPECT_EQ(g_answers[0].second, 2);
    EXPECT_FALSE(OnScreen(box));
}

TEST_F(MessageBoxTest, SpritesAreCountedFromThePicturesLowerLeftCorner) {
    Box* box = Show("messagebox", "Ok");
    // The given point is counted from the corner, so half the picture is taken off: 484 - 150 =
    // 334 and 290 - 100 = 190.
    engine::Sprite* mark = box->AddSprite("event_pic", Point(484, 290));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getParent(), box);
    EXPECT_EQ(mark->getPosition(), Point(334, 190));
    EXPECT_EQ(box->AddSprite("missing", Point()), nullptr);
}

using Dialog = CInfoDialog<MessageBoxCallback>;

TEST_F(MessageBoxTest, InfoDialogCentresItsTextOnAPointOfThePicture) {
    auto* dialog = engine::autoreleased(
        new Dialog(screen, &Record, "Are you sure\nto unlock\nthe 4th slot?", "Getmore"));
    // Only one button name is passed in; the second button comes from the dialog itself, and the
    // back key presses that one.
    ASSERT_NE(dialog->GetButton(2), nullptr);
    CLabel* text = nullptr;
    // The dialog hands out no pointer to its text, so it is found among the children by type.
    for (engine::Node* child : dialog->getChildren()) {
        if (auto* label = dynamic_cast<CLabel*>(child)) {
            text = label;
        }
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetString(), "Are you sure\nto unlock\nthe 4th slot?");
    EXPECT_EQ(text->GetLines().size(), 2u);
    // (150, 150) design units from the picture's lower-left corner.
    EXPECT_EQ(text->getPosition(), Point(300 - 150, 300 - 100));
    EXPECT_EQ(text->getAnchorPoint(), Point(0.5f, 0.5f));
    // 12 by 20 design-unit glyphs from 40 x 40 cells.
    EXPECT_FLOAT_EQ(text->getScaleX(), 0.6f);
    EXPECT_FLOAT_EQ(text->getScaleY(), 1.0f);
    Back();
    Wait(0.5f);
    ASSERT_EQ(g_answers.size(), 1u);
    EXPECT_EQ(g_answers[0].second, 2);
}

TEST_F(MessageBoxTest, EventInfoShowsPictureAndTextAndClosesOnOk) {
    // The info value holds a backslash and an n, not a real break; the text shown below has a line
    // break in that place.
    CIni ini = CIni::FromText(
        "event1 {\nfilename=event_pic, info=Tanks\\nunlocked\nx=1\nenable_tower=tank\n}\n");
    ASSERT_NE(ini.GetSection("event1"), nullptr);
    Event event;
    ASSERT_TRUE(event.Load(*ini.GetSection("event1")));

    CEventInfo* info = CEventInfo::ShowInfo(event, screen);
    EXPECT_EQ(info->getParent(), screen);
    EXPECT_EQ(info->GetButton(1)->getPosition(), Point(0, -20));
    EXPECT_EQ(info->GetButton(2), nullptr);
    engine::Sprite* picture = nullptr;
    CLabel* text = nullptr;
    for (engine::Node* child : info->getChildren()) {
        if (auto* label = dynamic_cast<CLabel*>(child)) {
            text = label;
        } else if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
                   sprite != nullptr && child != info->GetPicture()) {
            picture = sprite;
        }
    }
    ASSERT_NE(picture, nullptr);
    // (w / 2 - 20, h - 60) screen pixels from the picture's lower-left corner.
    EXPECT_EQ(picture->getPosition(), Point(-20, 40));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetString(), "Tanks\nunlocked");
    EXPECT_EQ(text->getPosition(), Point(0, 0));
    EXPECT_FLOAT_EQ(text->getScaleX(), 9.6f / 40);
    EXPECT_FLOAT_EQ(text->getScaleY(), 16.0f / 40);

    Tap(480, 300);
    Wait(0.5f);
    EXPECT_FALSE(OnScreen(info));
}

}  // namespace
