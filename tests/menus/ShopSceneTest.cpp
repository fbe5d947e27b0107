// The shop and inventory tabs over the sample pack: the tabs, buying an item from its popup, the
// way to the store when the medals fall short, and dropping an item from the bag.
#include "menus/ShopScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/menu/Menu.h"
#include "menus/EquipScene.h"
#include "menus/InventoryScene.h"
#include "platform/KeyDispatch.h"
#include "ui/Bag.h"
#include "ui/BagItem.h"
#include "ui/FrameMgr.h"
#include "ui/ItemInfoNode.h"
#include "ui/MenuItemFrame.h"
#include "ui/MoneyInfo.h"
#include "ui/SceneCode.h"
#include "ui/SwitchMenuItem.h"

namespace {

using menutest::Messages;
using menutest::Requests;
using Ids = std::vector<std::uint16_t>;

// Sample items 1 (Steel Barrel), 5 (Hard Shell) and 9 (Copper Coil) cost 10 medals each.
constexpr std::uint16_t kBarrel = 1;
constexpr std::uint16_t kShell = 5;
constexpr int kPrice = 10;

// Helpers shared by the tests of the three tab screens. They work on the screen that Show put up
// last, so a test calls Show first and then taps, reads the popup or presses its buttons.
class ShopTabsTest : public menutest::MenuFixture {
protected:
    // The view point of a cell of the grid's current page.
    static engine::Point Cell(const CBag* bag, int cell) {
        // A cell's position is relative to the grid, so it is converted through the bag into the
        // coordinates that Tap takes. Cell numbers start again on each page: after one OnNext,
        // cell 2 is slot 30.
        return bag->convertToWorldSpace(bag->GetCell(cell)->getPosition());
    }
    // Looks among the direct children of the shown screen and gives null when no popup is open.
    // More than one popup fails the test here, whatever the caller goes on to check.
    CItemInfoNode* Popup() const {
        const auto popups = ChildrenOf<CItemInfoNode>(shown);
        EXPECT_LE(popups.size(), 1u);
        return popups.empty() ? nullptr : popups.back();
    }
    // Tells a button by its picture: the sprite is compared with the first frame of each known
    // name, such as "Buy1". "?" means that none of them matched, so a comparison with a real name
    // fails.
    static std::string Button(const CMenuItemFrame* button) {
        for (const char* name : {"Buy", "Getmore", "Cancel", "Drop", "Unequip"}) {
            if (button->GetSprite()->isFrameDisplayed(
                    CFrameMgr::Instance()->GetFrame(std::string(name) + "1"))) {
                return name;
            }
        }
        return "?";
    }
    // The menu's switch items in child order, which the tests rely on: 0 is the shop, 1 the
    // inventory and 2 the equipment.
    static std::vector<CSwitchMenuItem*> Tabs(const CShopBaseScene* scene) {
        return ChildrenOf<CSwitchMenuItem>(scene->GetMenu());
    }

    // The storage singleton that the screens use too: tests put money and items in here and read
    // back what a purchase or a drop did to them.
    CGStorageData& saved = CGStorageData::Instance();
};

TEST_F(ShopTabsTest, TheCurrentTabIsChosenAndTheOthersLeadToTheirScreens) {
    struct Case {
        int current;
        int other;  // the tab pressed
        int code;   // what it asks for
    };
    // The cases form a ring, 0 to 1 to 2 to 0, so each tab is the current one once and the pressed
    // one once.
    const Case cases[] = {{0, 1, SCENE_INVENTORY}, {1, 2, SCENE_EQUIP}, {2, 0, SCENE_SHOP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        CShopBaseScene* scene = nullptr;
        if (c.current == 0) {
            scene = Show<CShopScene>();
        } else if (c.current == 1) {
            scene = Show<CInventoryScene>();
        } else {
            scene = Show<CEquipScene>();
        }
        // Drops the request left by the previous pass; otherwise the check for no requests below
        // would fail from the second pass on.
        requests.clear();
        const auto tabs = Tabs(scene);
        ASSERT_EQ(tabs.size(), 3u);
        // The tabs stand in one column, 37 units apart, from the top down.
        const int y[] = {251, 214, 177};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tabs[i]->getPosition(), At(51, y[i]));
            EXPECT_EQ(tabs[i]->GetIndex(), i == c.current ? 1 : 0);
            // The current tab is disabled, so a press cannot ask for the screen that is already
            // open.
            EXPECT_EQ(tabs[i]->isEnabled(), i != c.current);
        }
        EXPECT_EQ(scene->GetTabs().GetCurSel(), c.current);
        EXPECT_TRUE(scene->IsTouchRegistered());

        // The current tab's handler asks for nothing, though it clicks.
        const auto handler = c.current == 0   ? &CShopBaseScene::OnShop
                             : c.current == 1 ? &CShopBaseScene::OnInventory
                                              : &CShopBaseScene::OnEquip;
        (scene->*handler)(nullptr);
        EXPECT_TRUE(requests.empty());
        // Unlike the current tab's handler, another tab asks for its screen and starts closing
        // this one.
        tabs[c.other]->activate();
        EXPECT_EQ(requests, (Requests{{c.code, 0}}));
        // Two clicks are the direct handler call above and the pressed tab. On the equipment
        // screen that handler call adds none, which leaves only the tab's.
        EXPECT_EQ(Clicks(), c.current == 2 ? 1 : 2) << "the equipment screen's Equip is its slots";
        EXPECT_TRUE(scene->IsClosing());
    }
}

TEST_F(ShopTabsTest, TheBackKeyAndTheExitButtonLeadToTheLevelSelect) {
    Show<CInventoryScene>();
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
    EXPECT_EQ(requests, (Requests{{SCENE_LEVELS, 0}}));
    EXPECT_EQ(Clicks(), 0) << "the back key plays none";

    requests.clear();
    CShopScene* shop = Show<CShopScene>();
    shop->CloseClick(nullptr);
    EXPECT_EQ(requests, (Requests{{SCENE_LEVELS, 0}}));
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ShopTabsTest, TheShopShowsItsListAndOffersToBuyWhatThePlayerCanPay) {
    saved.shopItems.AddItem(kBarrel);
    saved.shopItems.AddItem(kShell);
    struct Case {
        int medals;
        const char* first;
    };
    // The two sides of the price limit: 10 medals for a price of 10 still offer "Buy", 9 offer
    // "Getmore". The 1000 gold is the same in both cases, so it cannot make up for a missing
    // medal.
    for (const Case& c : {Case{kPrice, "Buy"}, Case{kPrice - 1, "Getmore"}}) {
        SCOPED_TRACE(c.first);
        saved.money = CMoney(1000, c.medals);
        CShopScene* shop = Show<CShopScene>();
        CBag* bag = shop->GetBag();
        EXPECT_EQ(bag->getPosition(), At(273, 140));
        EXPECT_EQ(bag->GetCell(0)->GetItem(), kBarrel);
        EXPECT_EQ(bag->GetCell(1)->GetItem(), kShell);
        EXPECT_EQ(bag->GetCell(2)->GetItem(), 0);

        // The second cell is touched, not the first, so the selected item shows that the touched
        // cell was used and not a default.
        Tap(Cell(bag, 1));
        CItemInfoNode* popup = Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(shop->GetSelectedItem(), kShell);
        EXPECT_EQ(popup->getZOrder(), CBaseScene::kMenuZOrder);
        // The popup is placed by its corner, so half its size is taken off the middle of the
        // screen.
        EXPECT_EQ(popup->getPosition(), At(240, 160) - engine::Point(float(popup->GetWidth() / 2),
                                                                     float(popup->GetHeight() / 2)))
            << "centred on the screen";
        EXPECT_EQ(Button(popup->GetButton1()), c.first);
        EXPECT_EQ(Button(popup->GetButton2()), "Cancel");
        // Opening a popup by touching a cell is silent; only buttons click.
        EXPECT_EQ(Clicks(), 0);
    }
}

TEST_F(ShopTabsTest, BuyingWithTheExactPricePutsTheItemIntoTheFirstSlotAndSaves) {
    saved.shopItems.AddItem(kBarrel);
    saved.money = CMoney(0, kPrice);
    // Slot 1 is taken and slot 0 is free, so the purchase has to fill the gap before the taken
    // slot and not go after the last item.
    saved.items[1] = kShell;
    CShopScene* shop = Show<CShopScene>();
    Tap(Cell(shop->GetBag(), 0));
    ASSERT_NE(Popup(), nullptr);
    // Only a change of this value matters, not which value it has: a purchase flips it to tell the
    // money displays to read the money again.
    const int flips = CGData::Instance().GetMoneyBag();
    Popup()->GetButton1()->activate();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(saved.items[0], kBarrel);
    EXPECT_EQ(saved.items[1], kShell);
    EXPECT_EQ(saved.money.jewel, 0);
    EXPECT_EQ(saved.money.gold, 0);
    EXPECT_TRUE(Saved());
    EXPECT_NE(CGData::Instance().GetMoneyBag(), flips);
    EXPECT_EQ(shop->GetBag()->GetMoneyInfo()->GetMoney().jewel, 0) << "the grid's medals follow";
    EXPECT_EQ(shop->GetBag()->GetCell(0)->GetItem(), kBarrel) << "the list does not shrink";
    EXPECT_EQ(Clicks(), 1);
    // A purchase in the shop sends no analytics event, unlike buying a skill level.
    EXPECT_TRUE(commands.messages().empty());
}

TEST_F(ShopTabsTest, ASecondBuyGoesIntoTheLowestEmptySlot) {
    saved.money = CMoney(0, 3 * kPrice);
    saved.items[0] = kShell;
    saved.items[1] = kShell;
    saved.items[3] = kShell;
    CShopScene* shop = Show<CShopScene>();
    // Slots 0, 1 and 3 are taken, so the first buy fills slot 2 and the second skips 3 and fills
    // 4. Two items at 10 medals leave 10 of the 30.
    shop->Buy(kBarrel);
    EXPECT_EQ(saved.items[2], kBarrel);
    shop->Buy(kBarrel);
    EXPECT_EQ(saved.items[4], kBarrel);
    EXPECT_EQ(saved.money.jewel, kPrice);
    EXPECT_TRUE(Saved());
}

// The popup's first button was chosen when it opened; the money may fall below the price
// before it is pressed, a little or all of it.
TEST_F(ShopTabsTest, BuyAfterTheMoneyDroppedBelowThePriceSellsNothing) {
    saved.shopItems.AddItem(kBarrel);
    for (const CMoney& left : {CMoney(1000, kPrice - 1), CMoney(0, 0)}) {
        SCOPED_TRACE(left.jewel);
        saved.money = CMoney(1000, kPrice);
        CShopScene* shop = Show<CShopScene>();
        Tap(Cell(shop->GetBag(), 0));
        ASSERT_NE(Popup(), nullptr);
        ASSERT_EQ(Button(Popup()->GetButton1()), "Buy");
        // The popup is already open and shows "Buy", so the press below runs the purchase with
        // less money than the button was chosen for.
        saved.money = left;
        const int flips = CGData::Instance().GetMoneyBag();
        Popup()->GetButton1()->activate();
        EXPECT_EQ(saved.items[0], 0) << "nothing sold for less than its price";
        EXPECT_EQ(saved.money.jewel, left.jewel);
        EXPECT_EQ(saved.money.gold, left.gold);
        EXPECT_FALSE(Saved());
        EXPECT_EQ(CGData::Instance().GetMoneyBag(), flips);
        // The reopened popup picks its buttons from the money as it is now, hence "Getmore" in
        // place of "Buy".
        ASSERT_NE(Popup(), nullptr) << "the item's popup opens again";
        EXPECT_EQ(Button(Popup()->GetButton1()), "Getmore");
        EXPECT_EQ(Button(Popup()->GetButton2()), "Cancel");
        EXPECT_TRUE(commands.messages().empty());
        EXPECT_EQ(Clicks(), 1);
    }
    // Calls Buy without a popup, so that the refusal cannot come from the choice of the button.
    saved.money = CMoney(1000, kPrice - 1);
    Show<CShopScene>()->Buy(kBarrel);
    EXPECT_EQ(saved.items[0], 0) << "Buy itself checks the price";
    EXPECT_EQ(saved.money.jewel, kPrice - 1);
    EXPECT_FALSE(Saved());
}

TEST_F(ShopTabsTest, AFullBagBuysNothing) {
    // 50 medals would pay for the item, so the full bag is the only reason left to refuse it. No
    // money may be taken when there is no slot for the item.
    saved.money = CMoney(5, 50);
    for (int slot = 0; slot < CItems::kSlots; ++slot) {
        saved.items[slot] = kShell;
    }
    const int flips = CGData::Instance().GetMoneyBag();
    Show<CShopScene>()->Buy(kBarrel);
    EXPECT_EQ(saved.money.jewel, 50);
    EXPECT_EQ(saved.money.gold, 5);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(CGData::Instance().GetMoneyBag(), flips);
    // 0 is the id that an empty cell holds, not an item to sell.
    Show<CShopScene>()->Buy(0);
    EXPECT_FALSE(Saved());
}

TEST_F(ShopTabsTest, GetmoreReportsToAnalyticsAndOpensTheStoreOverTheShop) {
    saved.shopItems.AddItem(kBarrel);
    // The test sets no money: it relies on the starting medals being below the price, which makes
    // the first button "Getmore".
    CShopScene* shop = Show<CShopScene>();
    Tap(Cell(shop->GetBag(), 0));
    ASSERT_NE(Popup(), nullptr);
    Popup()->GetButton1()->activate();
    EXPECT_EQ(commands.messages(), (Messages{{"@analytics_event@", "shop,more,0"}}));
    // The store request carries the shop's code as its second value, where the tab requests carry
    // 0.
    EXPECT_EQ(requests, (Requests{{SCENE_INAPP, SCENE_SHOP}}));
    EXPECT_FALSE(shop->IsClosing()) << "the shop stays under the store";
    EXPECT_EQ(Clicks(), 1);

    // The shop still takes touches after the request, and the earlier popup is gone, so the same
    // cell opens a new one.
    Tap(Cell(shop->GetBag(), 0));
    Popup()->GetButton2()->activate();
    EXPECT_EQ(commands.messages().size(), 1u) << "Cancel sends nothing";
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(Clicks(), 2);
    EXPECT_EQ(saved.items[0], 0);
}

TEST_F(ShopTabsTest, OnlyATouchOnAnItemOpensAPopupAndOnlyOneAtATime) {
    saved.shopItems.AddItem(kBarrel);
    saved.shopItems.AddItem(kShell);
    CShopScene* shop = Show<CShopScene>();
    Tap(Cell(shop->GetBag(), 2));  // an empty cell
    Tap(At(20, 20));               // off the grid
    EXPECT_EQ(Popup(), nullptr);
    Tap(Cell(shop->GetBag(), 0));
    // This tap falls on a cell with an item while the first popup is open. It must change neither
    // the number of popups nor the selected item, or the open popup would sell something other
    // than what it shows.
    Tap(Cell(shop->GetBag(), 1));
    EXPECT_EQ(ChildrenOf<CItemInfoNode>(shop).size(), 1u);
    EXPECT_EQ(shop->GetSelectedItem(), kBarrel) << "the open popup's item stays the one bought";
}

TEST_F(ShopTabsTest, TheInventoryShowsTheBagAndDropsWithoutSaving) {
    saved.items[0] = kBarrel;
    // A page holds 28 cells, so slot 30 is cell 2 of the second page (28 + 2).
    saved.items[30] = kShell;
    saved.items[99] = kShell;
    CInventoryScene* inventory = Show<CInventoryScene>();
    CBag* bag = inventory->GetBag();
    EXPECT_EQ(bag->GetCell(0)->GetItem(), kBarrel);
    EXPECT_TRUE(bag->GetNextButton()->isEnabled());

    bag->OnNext(nullptr);
    EXPECT_EQ(bag->GetCell(2)->GetItem(), kShell);
    Tap(Cell(bag, 2));
    ASSERT_NE(Popup(), nullptr);
    // The slot is counted over all pages: page 1 times 28 plus cell 2.
    EXPECT_EQ(inventory->GetTouchedSlot(), 30);
    EXPECT_EQ(Button(Popup()->GetButton1()), "Drop");
    EXPECT_EQ(Button(Popup()->GetButton2()), "Cancel");
    Popup()->GetButton1()->activate();
    EXPECT_EQ(saved.items[30], 0);
    EXPECT_EQ(bag->GetPage(), 1) << "the grid stays on its page";
    EXPECT_EQ(bag->GetCell(2)->GetItem(), 0);
    EXPECT_FALSE(Saved()) << "a drop reaches the file with the next save";
    // The drop does not mark the storage as changed either, so it does not cause a save by itself.
    EXPECT_FALSE(saved.IsDirty());

    // The same cell again, now emptied by the drop.
    Tap(Cell(bag, 2));
    EXPECT_EQ(Popup(), nullptr) << "an empty slot opens nothing";
    EXPECT_EQ(saved.items[99], kShell);
}

TEST_F(ShopTabsTest, TheInventoryIgnoresCellsPastTheBagAndTouchesOffTheGrid) {
    saved.items[99] = kShell;
    CInventoryScene* inventory = Show<CInventoryScene>();
    CBag* bag = inventory->GetBag();
    // Three steps reach the last page, which starts at slot 84; slot 99 is therefore its cell 15.
    for (int page = 0; page < 3; ++page) {
        bag->OnNext(nullptr);
    }
    EXPECT_EQ(bag->GetCell(15)->GetItem(), kShell) << "slot 99 is cell 15 of the last page";
    Tap(Cell(bag, 16));
    // Cell 16 would be slot 100, one past the last. The number is still recorded, so the code
    // behind the popup has to check the range before it reads the bag.
    EXPECT_EQ(inventory->GetTouchedSlot(), 100);
    EXPECT_EQ(Popup(), nullptr);
    Tap(At(20, 20));
    // -1 replaces the slot of the earlier touch, so no old slot stays selected after a touch off
    // the grid.
    EXPECT_EQ(inventory->GetTouchedSlot(), -1);
    Tap(Cell(bag, 15));
    ASSERT_NE(Popup(), nullptr);
    Popup()->GetButton2()->activate();
    EXPECT_EQ(saved.items[99], kShell) << "Cancel drops nothing";
}

}  // namespace
