/*
 * Exercises CItemInfoNode, a popup that shows an item's text and price with up to two buttons and
 * passes the pressed button's text to a callback. The tests build an item whose name length sets
 * the width, create the popup and check its layout, or tap a button and check the answer. The
 * callback runs while the popup is still in the scene, and the popup removes itself afterwards.
 * The expected positions follow from integer division of the popup's size, so a change to padding
 * or border shifts many of them together.
 */
#include "ui/ItemInfoNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "content/Item.h"
#include "engine/menu/Menu.h"
#include "ui/Label.h"
#include "ui/MenuItemFrame.h"
#include "ui/MoneyInfo.h"

namespace {

using engine::Point;

// The screen's side: each answer, and whether the popup was still shown when it came.
struct Answers : CItemInfoNodeCallBack {
    void OnItemInfoClick(const std::string& button) override {
        buttons.push_back(button);
        // Having a parent stands for being shown. The value is recorded inside the callback,
        // because by the time the test looks, the popup has been removed.
        shownAtAnswer.push_back(popup != nullptr && popup->getParent() != nullptr);
    }
    std::vector<std::string> buttons;
    std::vector<bool> shownAtAnswer;
    CItemInfoNode* popup = nullptr;
};

// An item without effects whose name has that many characters; its description is the name
// and a line of one space.
Item Named(int length) {
    Item item;
    item.name = std::string(std::size_t(length), 'x');
    // The two prices differ, so a mix-up of gold and jewels would show in the price test.
    item.buy_gold = 100;
    item.buy_jewel = 7;
    return item;
}

class ItemInfoNodeTest : public uitest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        scene = runScene();
    }
    // Adds the popup to the scene and centres it on (480, 320). The answers object gets the
    // pointer last, so it can tell during a click whether the popup is still shown.
    CItemInfoNode* Show(const Item& item, const char* button1, const char* button2) {
        CItemInfoNode* popup = CItemInfoNode::CreateInstance(answers, item, button1, button2);
        scene->addChild(popup, 1000);
        popup->setPosition(480, 320);
        answers.popup = popup;
        return popup;
    }

    engine::Scene* scene = nullptr;
    Answers answers;
};

TEST_F(ItemInfoNodeTest, SizesFromTheTextWithALeastWidthAndTheButtonRow) {
    // Glyphs of 19.2 x 32 pixels; two lines are 64 high, 8 design units of padding each way.
    struct Case {
        int nameLength;
        bool buttons;
        int width, height;
    } cases[] = {
        {10, false, 400, 80},  // 192 + 16 is below the least width
        {10, true, 400, 140},  // the button row adds 30 design units
        {30, false, 592, 80},
        {26, true, 515, 140},  // 499.2 + 16, truncated
    };
    for (const Case& c : cases) {
        CItemInfoNode* popup = CItemInfoNode::CreateInstance(answers, Named(c.nameLength),
                                                             c.buttons ? "Buy" : nullptr, nullptr);
        EXPECT_EQ(popup->GetWidth(), c.width) << c.nameLength;
        EXPECT_EQ(popup->GetHeight(), c.height) << c.nameLength;
        EXPECT_EQ(popup->getContentSize(), engine::Size(float(c.width), float(c.height)));
    }
}

TEST_F(ItemInfoNodeTest, PanelsTextPriceAndButtonsStandInTheirPlaces) {
    CItemInfoNode* popup = Show(Named(26), "Buy", "Cancel");
    // The popup is 515 x 140 and setPosition takes its centre, while getPosition gives the lower
    // left corner: 515 / 2 = 257 and 140 / 2 = 70 are subtracted.
    EXPECT_EQ(popup->getPosition(), Point(480 - 257, 320 - 70));
    EXPECT_EQ(popup->getColor4B(), (engine::Color4B{255, 255, 255, 196}));
    engine::LayerColor* inner = popup->GetInner();
    EXPECT_EQ(inner->getColor4B(), (engine::Color4B{32, 32, 32, 196}));
    // The inner layer is smaller by 2 pixels on each side, so the outer colour shows as a border.
    EXPECT_EQ(inner->getContentSize(), engine::Size(511, 136));
    EXPECT_EQ(inner->getPosition(), Point(2, 2));

    CLabel* text = popup->GetLabel();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getParent(), inner);
    EXPECT_EQ(text->GetString(), std::string(26, 'x') + "\n \n");
    EXPECT_EQ(text->getPosition(), Point((511 - 499.2f) / 2, 140 - 32 - 4));
    // The label itself carries the first line and its colour. The following line is a separate
    // entry in GetLines with its own colour, so only one is counted there.
    EXPECT_EQ(text->getColor(), (engine::Color3B{175, 79, 0}));  // the name
    ASSERT_EQ(text->GetLines().size(), 1u);
    EXPECT_EQ(text->GetLines()[0]->getColor(), (engine::Color3B{255, 255, 255}));

    CMoneyInfo* price = popup->GetPrice();
    EXPECT_EQ(price->getParent(), inner);
    EXPECT_EQ(price->GetMoney().gold, 100);
    EXPECT_EQ(price->GetMoney().jewel, 7);
    EXPECT_EQ(price->getPosition(), Point(257 - 60, 104 - 18));
    EXPECT_FLOAT_EQ(price->getScale(), 0.8f);

    // Integer halves and quarters of 515.
    EXPECT_EQ(popup->GetMenu()->getParent(), inner);
    EXPECT_EQ(popup->GetMenu()->getPosition(), Point(257, 30));
    // Button positions are relative to the menu, which stands in the middle of the width and of
    // the 60 pixel button row. A quarter of 515 is 128 to either side.
    EXPECT_EQ(popup->GetButton1()->getPosition(), Point(-128, 0));
    EXPECT_EQ(popup->GetButton2()->getPosition(), Point(128, 0));
}

TEST_F(ItemInfoNodeTest, OneButtonStandsInTheMiddle) {
    CItemInfoNode* popup = Show(Named(10), "Drop", nullptr);
    // A single button takes the menu's own origin instead of the left quarter.
    EXPECT_EQ(popup->GetButton1()->getPosition(), Point(0, 0));
    EXPECT_EQ(popup->GetButton2(), nullptr);
}

TEST_F(ItemInfoNodeTest, TheAnswerComesWhileShownThenThePopupGoes) {
    Show(Named(26), "Buy", "Cancel");
    step();
    // The menu's origin on the screen: (223, 250) + (2, 2) + (257, 30).
    Tap(482 + 128, 282);
    EXPECT_EQ(answers.buttons, std::vector<std::string>{"Cancel"});
    // The callback must come before the removal: the answer sees the popup in the scene, and only
    // then is the scene empty.
    EXPECT_EQ(answers.shownAtAnswer, std::vector<bool>{true});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(Clicks(), 0);  // the screens play the click
}

TEST_F(ItemInfoNodeTest, TheFirstButtonReportsItsText) {
    // The answer is the text given at creation, not an index or a fixed name.
    Show(Named(26), "Getmore", "Cancel");
    step();
    Tap(482 - 128, 282);
    EXPECT_EQ(answers.buttons, std::vector<std::string>{"Getmore"});
}

// A screen that drops the popup itself in its answer.
struct Dropping : CItemInfoNodeCallBack {
    void OnItemInfoClick(const std::string&) override { popup->removeFromParentAndCleanup(true); }
    CItemInfoNode* popup = nullptr;
};

TEST_F(ItemInfoNodeTest, AnAnswerThatRemovesThePopupIsSafe) {
    Dropping screen;
    screen.popup = CItemInfoNode::CreateInstance(screen, Named(5), "Ok", nullptr);
    scene->addChild(screen.popup);
    step();
    // Calls the handler directly, without a sender. The callback takes the popup out of the scene
    // while the handler is still running, so the handler must cope with a popup that has no parent
    // once the callback returns.
    screen.popup->OnButton1Click(nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ItemInfoNodeTest, WithoutButtonsItStays) {
    CItemInfoNode* popup = Show(Named(5), nullptr, "Cancel");  // a second alone is ignored
    EXPECT_EQ(popup->GetMenu(), nullptr);
    EXPECT_EQ(popup->GetButton2(), nullptr);
    // Without a first button there is no menu and no button row, so the height stays 80 and a tap
    // in the middle gives no answer.
    EXPECT_EQ(popup->GetHeight(), 80);
    Tap(480, 320);
    Wait(1);
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_TRUE(answers.buttons.empty());
}

TEST_F(ItemInfoNodeTest, EnableButtonByText) {
    CItemInfoNode* popup = Show(Named(5), "Buy", "Cancel");
    popup->EnableButton("Cancel", false);
    EXPECT_TRUE(popup->GetButton1()->isEnabled());
    EXPECT_FALSE(popup->GetButton2()->isEnabled());
    popup->EnableButton("Buy", false);
    // A text that matches no button changes neither of them, so both stay disabled.
    popup->EnableButton("Sell", true);
    EXPECT_FALSE(popup->GetButton1()->isEnabled());
    EXPECT_FALSE(popup->GetButton2()->isEnabled());
}

TEST_F(ItemInfoNodeTest, TheTextColourTellsHowManyEffects) {
    // Two effects are set here, and the last line turns green; the item without effects in the
    // layout test has a white one.
    Item item = Named(4);
    item.range = Unit(10, 0);
    item.critical = Unit(5, 0);
    CItemInfoNode* popup = CItemInfoNode::CreateInstance(answers, item, nullptr, nullptr);
    ASSERT_NE(popup->GetLabel(), nullptr);
    ASSERT_FALSE(popup->GetLabel()->GetLines().empty());
    EXPECT_EQ(popup->GetLabel()->GetLines().back()->getColor(), (engine::Color3B{0, 255, 0}));
}

}  // namespace
