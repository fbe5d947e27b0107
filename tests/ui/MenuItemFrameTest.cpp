/*
 * Checks menu items that build their images from numbered sprite frames or from a picture file,
 * then the switch items and the group that keeps one of them current. The fixture runs a Screen
 * with a menu, adds items whose callback is Screen::OnClick, and sends taps through the touch
 * dispatcher so that hits show up in the click count. A sheet has to be added before the items
 * that name its frames. The switch tests reuse this fixture with a sheet of tab pictures.
 */
#include "ui/MenuItemFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/label/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/touch/TouchSet.h"
#include "ui/SwitchMenuItem.h"

namespace {

using engine::Rect;
using testsupport::Picture;
using engine::Size;
using engine::Sprite;

// The screen that owns the menu and counts the clicks.
struct Screen : engine::Scene {
    static Screen* make() { return engine::autoreleased(new Screen); }
    void OnClick(engine::Ref*) { ++clicks; }
    int clicks = 0;
};

class MenuItemFrameTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen = Screen::make();
        director()->runWithScene(screen);
        menu = engine::Menu::create();
        screen->addChild(menu, 1000);
    }

    // The item looks for the name followed by 1, 2 and so on; frames says how many numbers to try.
    CMenuItemFrame* Item(const std::string& name, int frames) {
        CMenuItemFrame* item = CMenuItemFrame::itemFromNormalFrame(
            name, screen, menu_selector(Screen::OnClick), frames);
        menu->addChild(item);
        return item;
    }

    // A tap at a point of the scene (y upwards).
    void Tap(engine::Point at) {
        engine::Touch* t = engine::Touch::create();
        // Touches count y from the top of the 640 high screen, so scene y 200 is sent as 440.
        t->setTouchInfo(0, at.x, 640 - at.y);
        engine::TouchSet set;
        set.add(t);
        // The same touch begins and ends without moving, which makes a whole tap.
        director()->getTouchDispatcher()->touchesBegan(set, nullptr);
        director()->getTouchDispatcher()->touchesEnded(set, nullptr);
    }

    // A null image or one that is no sprite gives false, so a missing picture fails the
    // expectation instead of crashing the test.
    static bool Shows(engine::Node* image, const std::string& frame) {
        auto* sprite = dynamic_cast<Sprite*>(image);
        return sprite != nullptr && sprite->isFrameDisplayed(Frame(frame));
    }

    // Neither pointer is deleted here: the screen is handed out autoreleased and the menu is its
    // child.
    Screen* screen = nullptr;
    engine::Menu* menu = nullptr;
};

TEST_F(MenuItemFrameTest, LooksUpAtMostThreeNumberedFramesAndKeepsTheFirstRectangle) {
    AddSheet("sheet", {{"ok1.png", 40, 20},
                       {"ok2.png", 30, 10},
                       {"five1.png"},
                       {"five2.png"},
                       {"five3.png"},
                       {"five4.png"}});
    // Three frames are asked for but the sheet holds two, so the disabled image stays null. The
    // size remains that of ok1, 40 by 20, although ok2 is smaller.
    CMenuItemFrame* ok = Item("ok", 3);
    EXPECT_TRUE(Shows(ok->getNormalImage(), "ok1.png"));
    EXPECT_TRUE(Shows(ok->getSelectedImage(), "ok2.png"));
    EXPECT_EQ(ok->getDisabledImage(), nullptr);
    EXPECT_EQ(ok->GetSprite(), ok->getNormalImage());
    EXPECT_EQ(ok->getContentSize(), Size(40, 20));
    ok->setPosition(100, 50);
    // The position is the item's centre: 100 - 40 / 2 = 80 and 50 - 20 / 2 = 40.
    EXPECT_EQ(ok->GetRect(), Rect(80, 40, 40, 20));

    // Four frames exist and five are asked for, yet an item has only a normal, a selected and a
    // disabled image, so the search ends at five3.
    CMenuItemFrame* five = Item("five", 5);
    EXPECT_TRUE(Shows(five->getDisabledImage(), "five3.png"));
    EXPECT_EQ(five->getChildrenCount(), 3u);

    // A count of 1 leaves five2 out although the sheet holds it.
    CMenuItemFrame* one = Item("five", 1);
    EXPECT_NE(one->getNormalImage(), nullptr);
    EXPECT_EQ(one->getSelectedImage(), nullptr);
}

// The plain name is tried only when the name with 1 is absent, so "both" shows both1.png.
TEST_F(MenuItemFrameTest, TheUnnumberedFrameStandsInForAMissingFirstFrame) {
    AddSheet("sheet", {{"plain.png"}, {"both.png"}, {"both1.png"}, {"gap2.png"}});
    CMenuItemFrame* plain = Item("plain", 2);
    EXPECT_TRUE(Shows(plain->getNormalImage(), "plain.png"));
    EXPECT_EQ(plain->getSelectedImage(), nullptr);
    EXPECT_TRUE(Shows(Item("both", 1)->getNormalImage(), "both1.png"));
    // Only the first frame has a stand-in; the second is found on its own.
    CMenuItemFrame* gap = Item("gap", 2);
    // Neither gap1 nor gap exists, but the search still goes on to gap2.
    EXPECT_EQ(gap->getNormalImage(), nullptr);
    EXPECT_TRUE(Shows(gap->getSelectedImage(), "gap2.png"));
}

// A name with a picture ending is loaded as a file and not numbered, so asking for 3 still fills
// only the normal image.
TEST_F(MenuItemFrameTest, APictureFileNameMakesOneSpriteWhateverTheCount) {
    files.add("start.jpg", testsupport::writeJpeg(Picture(24, 16)));
    CMenuItemFrame* item = Item("start.jpg", 3);
    ASSERT_NE(item->GetSprite(), nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getDisabledImage(), nullptr);
    EXPECT_EQ(item->getContentSize(), Size(24, 16));
}

// Three ways to end up without an image: no such frame, no such file, and a count of 0 for a frame
// that does exist.
TEST_F(MenuItemFrameTest, AnItemWithoutImageIsNeverHit) {
    AddSheet("sheet", {{"real1.png", 40, 40}});
    CMenuItemFrame* missing = Item("nothing", 3);
    CMenuItemFrame* missingFile = Item("nothing.png", 1);
    CMenuItemFrame* zero = Item("real", 0);
    for (CMenuItemFrame* item : {missing, missingFile, zero}) {
        EXPECT_EQ(item->GetSprite(), nullptr);
        EXPECT_EQ(item->getContentSize(), Size());
        item->setPosition(200, 200);
        EXPECT_EQ(item->GetRect().size, Size());
        // With no image to act on, these calls have nothing to show; the test needs them to return
        // and leave the item untouchable.
        item->SetDisplayFrame(0);
        item->RunAnimation("real", 0.1f);
        item->StopAnimation();
    }
    Tap({200, 200});
    EXPECT_EQ(screen->clicks, 0);
    // The counter-check: a 40 by 40 item at the same place takes the same tap, so the zero above
    // did not come from a tap that went astray.
    CMenuItemFrame* real = Item("real", 1);
    real->setPosition(200, 200);
    Tap({200, 200});
    EXPECT_EQ(screen->clicks, 1);
}

TEST_F(MenuItemFrameTest, SetDisplayFrameShowsOneExistingImageAlone) {
    AddSheet("sheet", {{"b1.png"}, {"b2.png"}});
    CMenuItemFrame* item = Item("b", 3);
    item->SetDisplayFrame(1);
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    // 2 is the disabled image that this item lacks, 3 and -1 are out of range; each leaves the
    // image shown before in place.
    for (int i : {2, 3, -1}) {
        item->SetDisplayFrame(i);
        EXPECT_TRUE(item->getSelectedImage()->isVisible()) << i;
        EXPECT_FALSE(item->getNormalImage()->isVisible()) << i;
    }
    item->setEnabled(true);  // the item shows its images by state again
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

// A step is 1/64 s, so 16 steps make one frame of 0.25 s and 48 steps one round of the three
// frames. The animation replaces the item's own btn1 picture on the same sprite.
TEST_F(MenuItemFrameTest, RunAnimationLoopsTheFramesOnTheNormalImage) {
    AddSheet("sheet", {{"spin1.png"}, {"spin2.png"}, {"spin3.png"}, {"btn1.png"}});
    CMenuItemFrame* item = Item("btn", 1);
    item->RunAnimation("spin", 0.25f);
    // The first step only starts the animation; the counts below run from here.
    step(1);
    EXPECT_TRUE(Shows(item->getNormalImage(), "spin1.png"));
    step(16);  // 0.25 s later
    EXPECT_TRUE(Shows(item->getNormalImage(), "spin2.png"));
    step(32);  // round to the first frame again
    EXPECT_TRUE(Shows(item->getNormalImage(), "spin1.png"));
    // Moves on to spin2 before stopping, so that a halt can be told from a return to the first
    // frame.
    step(16);
    item->StopAnimation();
    // More than a whole round of 48 steps: a running animation would have moved on to another
    // frame.
    step(64);
    EXPECT_TRUE(Shows(item->getNormalImage(), "spin2.png"));
    // A name without frames starts no action on the image.
    item->RunAnimation("no_such_frames", 0.25f);
    EXPECT_EQ(item->getNormalImage()->numberOfRunningActions(), 0u);
}

TEST_F(MenuItemFrameTest, SetTextCentresOneSystemFontLabelOnTheItem) {
    AddSheet("sheet", {{"wide1.png", 60, 30}});
    CMenuItemFrame* item = Item("wide", 1);
    item->SetText("Buy", "Arial", 18, {255, 0, 0});
    // The second call must replace the first label, not add another over it.
    item->SetText("Sell", "Arial", 20, {0, 255, 0});
    std::vector<engine::LabelTTF*> labels;
    // The item's image is a child as well, so the labels are picked out by type.
    for (engine::Node* child : item->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) {
            labels.push_back(label);
        }
    }
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "Sell");
    EXPECT_EQ(labels[0]->getFontName(), "Arial");
    EXPECT_EQ(labels[0]->getFontSize(), 20);
    // The middle of the 60 by 30 picture, counted from its lower-left corner.
    EXPECT_EQ(labels[0]->getPosition(), engine::Point(30, 15));
    EXPECT_EQ(labels[0]->getColor(), (engine::Color3B{0, 255, 0}));
    item->SetTextColor({1, 2, 3});
    EXPECT_EQ(labels[0]->getColor(), (engine::Color3B{1, 2, 3}));
}

class SwitchItems : public MenuItemFrameTest {
protected:
    void SetUp() override {
        MenuItemFrameTest::SetUp();
        // State n shows the frame numbered n + 1, so these three tabs cover states 0 to 2.
        AddSheet("tabs", {{"tab1.png"}, {"tab2.png"}, {"tab3.png"}, {"alt11.png"}, {"alt1.png"}});
    }
    CSwitchMenuItem* Tab(const std::string& name = "tab") {
        CSwitchMenuItem* item =
            CSwitchMenuItem::itemFromFrameName(name, screen, menu_selector(Screen::OnClick));
        menu->addChild(item);
        return item;
    }
};

// A tab that is already chosen must not be clicked again, hence any state tried here other than 0
// disables the item.
TEST_F(SwitchItems, StatesShowTheirFrameAndOnlyStateZeroIsEnabled) {
    CSwitchMenuItem* tab = Tab();
    EXPECT_EQ(tab->GetIndex(), 0);
    EXPECT_TRUE(tab->isEnabled());
    EXPECT_TRUE(Shows(tab->GetSprite(), "tab1.png"));
    tab->Switch(2);
    EXPECT_EQ(tab->GetIndex(), 2);
    EXPECT_FALSE(tab->isEnabled());
    EXPECT_TRUE(Shows(tab->GetSprite(), "tab3.png"));
    tab->Switch(7);  // no frame for it: the picture stays, the state changes
    EXPECT_EQ(tab->GetIndex(), 7);
    EXPECT_TRUE(Shows(tab->GetSprite(), "tab3.png"));
    // State 7 had no picture of its own, but leaving it for 0 restores both the picture and the
    // enabled flag.
    tab->Switch(0);
    EXPECT_TRUE(tab->isEnabled());
    EXPECT_TRUE(Shows(tab->GetSprite(), "tab1.png"));
    // The base name with "11" comes first when the sheets hold it.
    EXPECT_TRUE(Shows(Tab("alt")->GetSprite(), "alt11.png"));
}

TEST_F(SwitchItems, SwitchingToTheStateShownDoesNothing) {
    CSwitchMenuItem* tab = Tab();
    // Changes the picture behind the item's back: had Switch(0) done its work again, tab1 would
    // have returned.
    tab->GetSprite()->setDisplayFrame(Frame("tab3.png"));
    tab->Switch(0);
    EXPECT_TRUE(Shows(tab->GetSprite(), "tab3.png"));
}

// The group gives its current item state 1, which shows the second frame and disables it, and the
// others state 0.
TEST_F(SwitchItems, AGroupKeepsOneCurrentTabInStateOne) {
    CGroupSwitchMeniItems group;
    EXPECT_EQ(group.GetCurSel(), -1);
    // An empty group has nothing to select, so the selection stays at -1.
    group.SetCurSel(0);
    EXPECT_EQ(group.GetCurSel(), -1);
    CSwitchMenuItem* tabs[] = {Tab(), Tab(), Tab()};
    for (CSwitchMenuItem* tab : tabs) {
        group.AddItem(tab);
    }
    // A null item is left out; the first item added has become the current one.
    group.AddItem(nullptr);
    auto states = [&] {
        return std::vector<int>{tabs[0]->GetIndex(), tabs[1]->GetIndex(), tabs[2]->GetIndex()};
    };
    EXPECT_EQ(group.GetCurSel(), 0);
    EXPECT_EQ(states(), (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(Shows(tabs[0]->GetSprite(), "tab2.png"));
    EXPECT_FALSE(tabs[0]->isEnabled());
    EXPECT_TRUE(Shows(tabs[1]->GetSprite(), "tab1.png"));

    // Two items change: the old tab returns to state 0 and can be clicked again, the new one takes
    // state 1.
    group.SetCurSel(2);
    EXPECT_EQ(group.GetCurSel(), 2);
    EXPECT_EQ(states(), (std::vector<int>{0, 0, 1}));
    EXPECT_TRUE(tabs[0]->isEnabled());
    EXPECT_TRUE(Shows(tabs[0]->GetSprite(), "tab1.png"));
    // 2 is already current, -1 is out of range, and 3 would be the null item's place had it been
    // stored.
    for (int ignored : {2, 3, -1}) {
        group.SetCurSel(ignored);
        EXPECT_EQ(group.GetCurSel(), 2) << ignored;
        EXPECT_EQ(states(), (std::vector<int>{0, 0, 1})) << ignored;
    }
}

}  // namespace
