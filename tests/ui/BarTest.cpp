/*
 * Checks a sliding bar: how far and which way it moves, where its control button and items stand,
 * and which item a touch is routed to. Slides are tested on a running scene, because the position
 * changes only as time passes, while the open state changes at the call. Routing is tested by
 * calling the bar's touch methods directly, with items that write what reaches them into the
 * fixture's log.
 */
#include "ui/Bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/scene/Scene.h"
#include "ui/BarItem.h"
#include "ui/MenuItemFrame.h"

namespace {

using engine::Point;

// An item that takes touches or not and writes down what reaches it.
class Item : public CBarItem {
public:
    // The name serves twice: as the item's frame and as the prefix of its log lines.
    static Item* Make(const std::string& name, bool takes, std::vector<std::string>& log) {
        return engine::autoreleased(new Item(name, takes, log));
    }
    bool TouchBegan(engine::Touch*, engine::Event*) override {
        m_log.push_back(m_name + " began");
        return m_takes;
    }
    void TouchMoved(engine::Touch*, engine::Event*) override { m_log.push_back(m_name + " moved"); }
    void TouchEnded(engine::Touch*, engine::Event*) override { m_log.push_back(m_name + " ended"); }
    void TouchCancelled(engine::Touch*, engine::Event*) override {
        m_log.push_back(m_name + " cancelled");
    }
    void OnUpdate() override { m_log.push_back(m_name + " update"); }

private:
    Item(const std::string& name, bool takes, std::vector<std::string>& log)
        : CBarItem(name), m_name(name), m_takes(takes), m_log(log) {}

    std::string m_name;
    bool m_takes;
    // A reference, so that the items share one list and the order of calls across them shows. The
    // list must outlive their last call.
    std::vector<std::string>& m_log;
};

class BarTest : public uitest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        scene = runScene();
    }
    // The point is the bar's middle: a 300 x 80 bar put at (748, 42) has its lower-left corner at
    // (598, 2).
    CBar* Add(CBar* bar, Point at) {
        scene->addChild(bar);
        bar->setPosition(at);
        return bar;
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> log;
};

// The travel is the short side, 80 for these bars: a horizontal bar closes downwards, a vertical
// one to the right. IsOpen flips at once, but the position is right only after the wait.
TEST_F(BarTest, SlidesByItsShortSide) {
    struct Case {
        const char* frame;
        bool horizontal;
        int travel;
        Point closed;  // the move of Close
    } cases[] = {{"towerbar.png", true, 80, {0, -80}},
                 {"skillbar.png", false, 80, {80, 0}},
                 {"ctrlbar.png", true, 80, {0, -80}}};
    for (const Case& c : cases) {
        CBar* bar = Add(CBar::CreateInstance(c.frame), Point(400, 300));
        EXPECT_EQ(bar->IsHorizontal(), c.horizontal) << c.frame;
        EXPECT_EQ(bar->GetTravel(), c.travel) << c.frame;
        EXPECT_TRUE(bar->IsOpen());
        bar->Close();
        EXPECT_FALSE(bar->IsOpen());
        Wait(0.2f);
        EXPECT_EQ(bar->getPosition(), Point(400, 300) + c.closed) << c.frame;
        bar->Open();
        EXPECT_TRUE(bar->IsOpen());
        Wait(0.2f);
        EXPECT_EQ(bar->getPosition(), Point(400, 300)) << c.frame;
    }
}

// Close does not check whether the bar is already closed. Two slides started together add up: 300
// - 2 * 80 = 140, and a third leads to 60.
TEST_F(BarTest, CloseTwiceMovesTwice) {
    CBar* bar = Add(CBar::CreateInstance("towerbar.png"), Point(400, 300));
    bar->Close();
    bar->Close();
    Wait(0.2f);
    EXPECT_EQ(bar->getPosition(), Point(400, 140));
    bar->Close();
    Wait(0.2f);
    EXPECT_EQ(bar->getPosition(), Point(400, 60));
}

TEST_F(BarTest, ControlButtonAtTheRightEndWithItsIndicators) {
    CBar* bar = CBar::CreateInstance("towerbar.png", "bar_switch", "up.png", "down.png");
    CMenuItemFrame* button = bar->GetCtrlButton();
    ASSERT_NE(button, nullptr);
    // W - bw / 2 and travel + bh / 2 - 3 design units, in the bar's space.
    EXPECT_EQ(button->getParent()->getPosition(), Point(300 - 30, 80 + 20 - 6));
    // The offset sits on the button's parent, not on the button. At (270, 94) the button stands
    // above the 80 high bar; after a slide of 80 its centre is still 14 above the line where the
    // bar's lower edge was, so it can be tapped to open the bar again.
    EXPECT_EQ(button->getParent()->getParent(), bar);
    ASSERT_NE(bar->GetClosedIndicator(), nullptr);
    ASSERT_NE(bar->GetOpenIndicator(), nullptr);
    for (engine::Sprite* mark : {bar->GetClosedIndicator(), bar->GetOpenIndicator()}) {
        EXPECT_EQ(mark->getParent(), button);
        EXPECT_EQ(mark->getPosition(), Point(60 * 3 / 5.0f, 20 - 6));
    }
    // The marks swap at the call to Close, without waiting for the slide.
    EXPECT_FALSE(bar->GetClosedIndicator()->isVisible());
    EXPECT_TRUE(bar->GetOpenIndicator()->isVisible());
    bar->Close();
    EXPECT_TRUE(bar->GetClosedIndicator()->isVisible());
    EXPECT_FALSE(bar->GetOpenIndicator()->isVisible());
}

// AddBar ties the second bar to this one's button, so one tap moves both. The opening slide starts
// before the closing one has ended; being equal and opposite, they add up to nothing.
TEST_F(BarTest, TwoTapsOnTheControlButtonWithinTheSlideEndWhereItStarted) {
    CBar* tower = Add(CBar::CreateInstance("towerbar.png", "bar_switch", "up.png", "down.png"),
                      Point(748, 42));
    CBar* skills = Add(CBar::CreateInstance("skillbar.png"), Point(912, 320));
    tower->AddBar(skills);
    step();
    // The button's centre: the bar's lower-left corner (598, 2) plus (270, 94).
    Tap(868, 96);
    EXPECT_FALSE(tower->IsOpen());
    EXPECT_FALSE(skills->IsOpen());
    step(6);  // under half the slide: the bar and its button are 37.5 lower
    EXPECT_EQ(tower->getPosition(), Point(748, 4.5f));
    EXPECT_EQ(skills->getPosition(), Point(949.5f, 320));
    // The button went down with the bar, to 96 - 37.5 = 58.5, so a tap at 60 meets it.
    Tap(868, 60);
    EXPECT_TRUE(tower->IsOpen());
    EXPECT_TRUE(skills->IsOpen());
    Wait(0.2f);
    EXPECT_EQ(tower->getPosition(), Point(748, 42));
    EXPECT_EQ(skills->getPosition(), Point(912, 320));
    EXPECT_EQ(Clicks(), 0);  // the control button plays no sound
}

// An item's y is counted from the middle of the bar's height: 80 / 2 + 6 = 46. Its x is counted
// from the left end.
TEST_F(BarTest, ItemsStandFromTheMiddleOfTheShortSide) {
    CBar* bar = CBar::CreateInstance("towerbar.png");
    Item* item = Item::Make("icon60", false, log);
    bar->AddItem(item, Point(72, 6));
    EXPECT_EQ(item->getParent(), bar);
    EXPECT_EQ(item->getPosition(), Point(72, 46));
    EXPECT_EQ(bar->GetItems(), std::vector<CBarItem*>{item});
}

// Width and height are raised to 84 separately: the 100 wide icon keeps its width and only its
// height grows.
TEST_F(BarTest, TouchRectanglesAreAtLeast42DesignUnits) {
    struct Case {
        const char* frame;
        engine::Size touch;
    } cases[] = {{"icon60", {84, 84}}, {"icon100.png", {100, 84}}, {"scope", {84, 84}}};
    for (const Case& c : cases) {
        Item* item = Item::Make(c.frame, false, log);
        EXPECT_EQ(item->GetTouchRect().size, c.touch) << c.frame;
    }
}

// The rectangle runs from 628 to 712 across and from 0 to 84 upwards. The left and lower edges
// belong to it, the right and upper ones do not.
TEST_F(BarTest, IsInTakesTheBarsPlaceButNotItsScale) {
    CBar* bar = Add(CBar::CreateInstance("towerbar.png"), Point(748, 42));
    Item* item = Item::Make("icon60", false, log);
    bar->AddItem(item, Point(72, 0));
    bar->setScale(3);
    // Centre: (748 - 150 + 72, 42 - 40 + 40); the rectangle is 84 x 84.
    EXPECT_TRUE(item->IsIn(Point(670, 42)));
    EXPECT_TRUE(item->IsIn(Point(628, 0)));
    EXPECT_FALSE(item->IsIn(Point(712, 42)));
    EXPECT_FALSE(item->IsIn(Point(670, 84)));
    EXPECT_FALSE(item->IsIn(Point(627.5f, 42)));
}

// Items are asked in the order they were added, and the asking stops at the first that takes the
// touch, so "drum" never appears in the log. A new touch starts again from the first item.
TEST_F(BarTest, ATouchGoesToTheFirstItemThatTakesItAndStaysThere) {
    CBar* bar = CBar::CreateInstance("ctrlbar.png");
    Item* no = Item::Make("icon60", false, log);
    Item* yes = Item::Make("scope", true, log);
    Item* later = Item::Make("drum", true, log);
    bar->AddItem(no, Point());
    bar->AddItem(yes, Point());
    bar->AddItem(later, Point());
    engine::Touch* touch = TouchAt(10, 10);
    EXPECT_TRUE(bar->TouchBegan(touch, nullptr));
    EXPECT_EQ(bar->GetTouchedItem(), yes);
    bar->TouchMoved(touch, nullptr);
    bar->TouchEnded(touch, nullptr);
    EXPECT_EQ(bar->GetTouchedItem(), nullptr);
    bar->TouchMoved(touch, nullptr);  // after the end: nobody
    EXPECT_TRUE(bar->TouchBegan(touch, nullptr));
    bar->TouchCancelled(touch, nullptr);
    EXPECT_EQ(log,
              (std::vector<std::string>{"icon60 began", "scope began", "scope moved", "scope ended",
                                        "icon60 began", "scope began", "scope cancelled"}));
}

// With no taker the bar answers false and remembers no item, so the later events are dropped and
// the log ends at the refusal.
TEST_F(BarTest, ATouchNoItemTakesLeavesNothingToRouteTo) {
    engine::Touch* touch = TouchAt(10, 10);
    CBar* empty = CBar::CreateInstance("ctrlbar.png");
    EXPECT_FALSE(empty->TouchBegan(touch, nullptr));
    empty->TouchMoved(touch, nullptr);
    empty->TouchEnded(touch, nullptr);

    CBar* refusing = CBar::CreateInstance("ctrlbar.png");
    refusing->AddItem(Item::Make("icon60", false, log), Point());
    log.clear();
    EXPECT_FALSE(refusing->TouchBegan(touch, nullptr));
    EXPECT_EQ(refusing->GetTouchedItem(), nullptr);
    refusing->TouchMoved(touch, nullptr);
    refusing->TouchEnded(touch, nullptr);
    refusing->TouchCancelled(touch, nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"icon60 began"});
}

TEST_F(BarTest, UpdateTellsEveryItemInOrder) {
    CBar* bar = CBar::CreateInstance("ctrlbar.png");
    bar->AddItem(Item::Make("scope", false, log), Point());
    bar->AddItem(Item::Make("drum", false, log), Point());
    bar->Update();
    EXPECT_EQ(log, (std::vector<std::string>{"scope update", "drum update"}));
}

}  // namespace
