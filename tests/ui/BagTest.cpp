/*
 * Checks an item grid: which ids its 28 cells show for a page of the list, when the page buttons
 * are enabled, which list position lies under a point and how its money display is refreshed. The
 * fixture puts one grid on a scene. Tests hand it a list through Update, turn pages by direct
 * calls or taps and read the cells back. The money comes from the shared storage and takes a
 * separate path.
 */
#include "ui/Bag.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "WidgetFixture.h"
#include "engine/menu/Menu.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "ui/BagItem.h"
#include "ui/Label.h"
#include "ui/MenuItemFrame.h"
#include "ui/MoneyInfo.h"

namespace {

using engine::Point;
using Ids = std::vector<std::uint16_t>;

// Ids 1, 3, 1, 3, ... (both have pictures).
Ids Pictured(int count) {
    Ids ids;
    for (int i = 0; i < count; ++i) {
        // Pictured(3) is 1, 3, 1. No entry is 0, so the icons on a page can be counted as its
        // entries.
        ids.push_back(i % 2 == 0 ? 1 : 3);
    }
    return ids;
}

class BagTest : public uitest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        scene = runScene();
        // The storage must hold the money before the grid is made: a later change there stays
        // unseen until the money bag is flipped.
        CGStorageData::Instance().money = CMoney(99, 1234);
        bag = CBag::CreateInstance("shopbackground.png");
        scene->addChild(bag);
        bag->setPosition(546, 280);
    }
    void TearDown() override {
        // The storage is a shared instance that outlives the test, so the amount is reset for the
        // next one.
        CGStorageData::Instance().money = CMoney();
        WidgetFixture::TearDown();
    }

    // The ids the cells show, in cell order.
    Ids Shown() const {
        Ids ids;
        for (int cell = 0; cell < CBag::kPageSize; ++cell) {
            ids.push_back(bag->GetCell(cell)->GetItem());
        }
        return ids;
    }
    int Icons() const {
        int icons = 0;
        for (int cell = 0; cell < CBag::kPageSize; ++cell) {
            icons += bag->GetCell(cell)->GetIcon() != nullptr;
        }
        return icons;
    }
    // A point of the scene at (x', y') from the grid's lower-left corner (768 x 512, centred).
    static Point At(float x, float y) { return Point(546 - 384 + x, 280 - 256 + y); }

    engine::Scene* scene = nullptr;
    CBag* bag = nullptr;
};

// Seven columns by four rows: the centres are (698 - 62) / 6 = 106 apart across and (446 - 122) /
// 3 = 108 apart down. Before the first Update both page buttons are off.
TEST_F(BagTest, CellsButtonsAndMoneyStandInTheirPlaces) {
    EXPECT_EQ(bag->GetCell(0)->getPosition(), Point(62, 446));
    EXPECT_EQ(bag->GetCell(6)->getPosition(), Point(698, 446));
    EXPECT_EQ(bag->GetCell(27)->getPosition(), Point(698, 122));
    EXPECT_EQ(bag->GetPreButton()->getPosition(), Point(56, 40));
    EXPECT_EQ(bag->GetNextButton()->getPosition(), Point(716, 40));
    EXPECT_EQ(bag->GetPreButton()->getParent(), bag->GetNextButton()->getParent());
    EXPECT_EQ(bag->GetMoneyInfo()->getPosition(), Point(340, 40));
    EXPECT_FALSE(bag->GetPreButton()->isEnabled());
    EXPECT_FALSE(bag->GetNextButton()->isEnabled());
    EXPECT_EQ(Shown(), Ids(28, 0));
}

// The next button needs entries past the page shown: 28 ids fill page 0 exactly, and the 29th
// enables it. One grid takes the lists in turn, staying on page 0.
TEST_F(BagTest, PagingFollowsTheListLength) {
    struct Case {
        int length;
        bool next;
    } cases[] = {{0, false}, {28, false}, {29, true}, {57, true}};
    for (const Case& c : cases) {
        bag->Update(Pictured(c.length));
        EXPECT_FALSE(bag->GetPreButton()->isEnabled()) << c.length;
        EXPECT_EQ(bag->GetNextButton()->isEnabled(), c.next) << c.length;
    }
}

TEST_F(BagTest, TheNextPageShowsTheRestAndTurnsBack) {
    Ids list = Pictured(28);
    list.push_back(3);
    bag->Update(list);
    EXPECT_EQ(Icons(), 28);
    bag->OnNext(nullptr);
    EXPECT_EQ(bag->GetPage(), 1);
    Ids second(28, 0);
    second[0] = 3;
    EXPECT_EQ(Shown(), second);
    EXPECT_EQ(Icons(), 1);
    EXPECT_TRUE(bag->GetPreButton()->isEnabled());
    EXPECT_FALSE(bag->GetNextButton()->isEnabled());
    bag->OnPre(nullptr);
    EXPECT_EQ(bag->GetPage(), 0);
    EXPECT_EQ(Shown(), Ids(list.begin(), list.begin() + 28));
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(BagTest, PageButtonsWorkByTouch) {
    bag->Update(Pictured(30));
    step();
    // "Next" at (716, 40) in the grid, whose lower-left corner is at (162, 24).
    Tap(162 + 716, 24 + 40);
    EXPECT_EQ(bag->GetPage(), 1);
    Tap(162 + 716, 24 + 40);  // disabled now
    EXPECT_EQ(bag->GetPage(), 1);
    Tap(162 + 56, 24 + 40);
    EXPECT_EQ(bag->GetPage(), 0);
}

// Update does not pull the page back. Page 2 starts at entry 56, so 70 ids leave 14 there, while
// 40 ids leave it blank with only the previous button to get away.
TEST_F(BagTest, AShorterListKeepsThePage) {
    bag->Update(Pictured(70));
    bag->OnNext(nullptr);
    bag->OnNext(nullptr);
    ASSERT_EQ(bag->GetPage(), 2);
    EXPECT_EQ(Icons(), 14);
    bag->Update(Pictured(40));
    EXPECT_EQ(bag->GetPage(), 2);
    EXPECT_EQ(Shown(), Ids(28, 0));
    EXPECT_EQ(Icons(), 0);
    EXPECT_TRUE(bag->GetPreButton()->isEnabled());
    EXPECT_FALSE(bag->GetNextButton()->isEnabled());
}

// The cells span x from 10 up to but not including 752, and y from 68 up to but not including 500.
// Cells are numbered from the top row, so the last case is row 2, column 3: 2 * 7 + 3 = 17, plus
// 28 for page 1. That makes 45, past the 40 ids: the position is not checked against the list's
// length.
TEST_F(BagTest, PointsBecomePlacesInTheList) {
    bag->Update(Pictured(40));
    bag->OnNext(nullptr);
    struct Case {
        float x, y;
        int pos;
    } cases[] = {
        {10, 499.9f, 28},       // the top-left cell's corner
        {9.9f, 300, -1},        // just left of the cells
        {752, 300, -1},         // the right edge
        {751.9f, 68, 28 + 27},  // the bottom-right cell
        {200, 500, -1},         // the top edge
        {200, 67.9f, -1},       // just below
        {10 + 106 * 3 + 1, 68 + 108 + 1, 28 + 17},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bag->GetBagPos(At(c.x, c.y)), c.pos) << c.x << "," << c.y;
    }
}

// The result 0 means an empty cell as well as a point off the cells; a caller cannot tell them
// apart.
TEST_F(BagTest, TheIdUnderAPoint) {
    Ids list(28, 0);
    list[8] = 3;
    bag->Update(list);
    EXPECT_EQ(bag->GetItemByPos(At(10 + 106 + 50, 68 + 108 * 2 + 50)), 3);  // cell 8
    EXPECT_EQ(bag->GetItemByPos(At(20, 80)), 0);                            // an empty cell
    EXPECT_EQ(bag->GetItemByPos(At(0, 0)), 0);                              // off the cells
}

// Going from one pictured id to another keeps the sprite and swaps its frame; id 0 removes the
// child.
TEST_F(BagTest, CellsKeepOrSwitchTheirIcon) {
    CBagItem* cell = CBagItem::CreateInstance("square1.png");
    cell->SetItem(1);
    engine::Sprite* icon = cell->GetIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getParent(), cell);
    EXPECT_EQ(icon->getPosition(), Point(48, 48));
    EXPECT_TRUE(icon->isFrameDisplayed(Frame("scope.png")));
    cell->SetItem(1);
    EXPECT_EQ(cell->GetIcon(), icon);
    cell->SetItem(3);
    EXPECT_EQ(cell->GetIcon(), icon);
    EXPECT_TRUE(icon->isFrameDisplayed(Frame("drum.png")));
    cell->SetItem(0);
    EXPECT_EQ(cell->GetItem(), 0);
    EXPECT_EQ(cell->GetIcon(), nullptr);
    EXPECT_EQ(cell->getChildrenCount(), 0u);
}

TEST_F(BagTest, AnUnknownOrPicturelessIdIsKeptWithoutAnIcon) {
    CBagItem* cell = CBagItem::CreateInstance("square1.png");
    for (std::uint16_t id : {std::uint16_t{2}, std::uint16_t{999}}) {
        cell->SetItem(1);
        cell->SetItem(id);
        EXPECT_EQ(cell->GetItem(), id);
        EXPECT_EQ(cell->GetIcon(), nullptr) << id;
        EXPECT_EQ(cell->getChildrenCount(), 0u) << id;
    }
}

// The label shows the second amount, not the gold. After AddJewel the storage holds 1234 - 234 =
// 1000, but the display keeps its old text until the flip.
TEST_F(BagTest, MoneyFollowsTheMoneyBagFlip) {
    CMoneyInfo* money = bag->GetMoneyInfo();
    ASSERT_NE(money->GetLabel(), nullptr);
    EXPECT_EQ(money->GetLabel()->getString(), "1234");
    EXPECT_EQ(money->GetMoney().gold, 99);
    CGStorageData::Instance().money.AddJewel(-234);
    EXPECT_EQ(money->GetLabel()->getString(), "1234");
    CGData::Instance().ToggleMoneyBag();
    EXPECT_EQ(money->GetLabel()->getString(), "1000");
}

TEST_F(BagTest, AGoneGridHearsNoMoreFlips) {
    bag->removeFromParentAndCleanup(true);
    // Drops references still waiting in the pool, so that the grid is gone before the flip.
    engine::AutoreleasePool::sharedPool()->clear();
    CGData::Instance().ToggleMoneyBag();  // must not reach the freed grid
    SUCCEED();
}

// A display made on its own starts at 0, not at the storage's 1234, and shows a negative amount as
// it is.
TEST_F(BagTest, TheMoneyDisplayShowsMedalsRightOfItsIcon) {
    CMoneyInfo* money = CMoneyInfo::Node();
    CLabel* label = money->GetLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "0");
    EXPECT_FLOAT_EQ(label->getScale(), 0.7f);
    EXPECT_EQ(label->getPosition(), Point(12 + 120, 12));
    money->SetMoney(CMoney(5, -3));
    EXPECT_EQ(label->getString(), "-3");
}

TEST_F(BagTest, ExtraSpritesComeFromFrames) {
    engine::Sprite* sprite = bag->AddSprite("jewel", Point(3, 4), nullptr);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), bag);
    EXPECT_EQ(bag->AddSprite("missing", Point(), nullptr), nullptr);
}

}  // namespace
