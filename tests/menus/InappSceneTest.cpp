// The in-app store over the sample pack: its products, the purchase requests and results that
// go through the purchase bridge, the "PURCHASED" dialog and the way back.
#include "menus/InappScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/menu/Menu.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprite/Sprite.h"
#include "menus/InAppProxy.h"
#include "menus/PurchaseItem.h"
#include "platform/KeyDispatch.h"
#include "platform/PurchaseMgr.h"
#include "ui/FrameMgr.h"
#include "ui/Label.h"
#include "ui/MoneyInfo.h"
#include "ui/SceneCode.h"

namespace {

using menutest::Messages;
using menutest::Requests;

// The first and the third of the five packs, worth 40 and 250 medals.
constexpr const char* kPack1 = "com.quarn.ironbulwark2.1";
constexpr const char* kPack3 = "com.quarn.ironbulwark2.3";

class InappSceneTest : public menutest::MenuFixture {
protected:
    // Clears what was sent while the store came up, so each message list below starts with the
    // test's own action. It may be called again for a fresh store.
    CInappScene* Open() {
        store = Show<CInappScene>();
        commands.clear();
        return store;
    }
    // The cards come in the menu's order, which is the order of the products, so an index here
    // also fits GetProductInfos().
    std::vector<CPurchaseItem*> Cards() const {
        return ChildrenOf<CPurchaseItem>(store->GetMenu());
    }

    CGStorageData& saved = CGStorageData::Instance();
    CInappScene* store = nullptr;
};

TEST(ProductInfoTest, TheDisplayLineNamesWhatThePackGives) {
    struct Case {
        int gold;
        int medals;
        const char* shown;
    };
    // Gold comes before medals, joined by a comma. An amount of zero or less is left out, and the
    // name is used only when both are: -3 gold and -1 medals give Starter.
    const Case cases[] = {{0, 250, "250 Medals"},
                          {10, 0, "10 Gold"},
                          {10, 5, "10 Gold, 5 Medals"},
                          {0, 0, "Starter"},
                          {-3, -1, "Starter"}};
    for (const Case& c : cases) {
        ProductInfo product;
        product.name = "Starter";
        product.gold = c.gold;
        product.jewel = c.medals;
        EXPECT_EQ(product.GetDisplayInfo(), c.shown);
        // Reset empties the name as well; with the name kept, the line would fall back to Starter
        // instead of being empty.
        product.Reset();
        EXPECT_EQ(product.GetDisplayInfo(), "");
        EXPECT_EQ(product.jewel, 0);
    }
}

TEST(InAppProxyTest, FiveMedalPacksInOrder) {
    const auto& products = CInAppProxy::Instance().GetProductInfos();
    ASSERT_EQ(products.size(), 5u);
    const int medals[] = {40, 100, 250, 800, 2000};
    const float prices[] = {0.99f, 1.99f, 3.99f, 9.99f, 19.99f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(products[i].id, "com.quarn.ironbulwark2." + std::to_string(i + 1));
        EXPECT_EQ(products[i].jewel, medals[i]);
        EXPECT_EQ(products[i].gold, 0);
        EXPECT_FLOAT_EQ(products[i].price, prices[i]);
        EXPECT_EQ(products[i].currency, "US$");
        // With no names set, the text shown for these packs comes from their medals alone.
        EXPECT_EQ(products[i].name, "");
    }
    // The result points at the proxy's own entry, not at a copy. The id must match in full:
    // neither the bare prefix nor an id with a space after it finds a product.
    EXPECT_EQ(CInAppProxy::Instance().GetProduct(kPack3), &products[2]);
    EXPECT_EQ(CInAppProxy::Instance().GetProduct("com.quarn.ironbulwark2"), nullptr);
    EXPECT_EQ(CInAppProxy::Instance().GetProduct(std::string(kPack3) + " "), nullptr);
    // What makes an id purchasable is the dot in it; whether such a product exists is a separate
    // question for GetProduct().
    EXPECT_TRUE(CInAppProxy::IsPurchaseId("a.b"));
    EXPECT_FALSE(CInAppProxy::IsPurchaseId("ab"));
    const int day = CInAppProxy::GetDay();
    EXPECT_GE(day, 1);
    EXPECT_LE(day, 250);
}

TEST(InAppProxyTest, ProductsComeAndGoAndClearingStopsListening) {
    testsupport::MessageBoxRecorder commands;
    // A proxy apart from the shared one. It starts with the same five packs, so clearing it leaves
    // the other tests' products alone.
    CInAppProxy proxy;
    ProductInfo extra;
    extra.id = "x.y";
    extra.jewel = 7;
    proxy.AddProduct(extra);
    proxy.DeleteProduct(kPack1);
    // Five, one added and one removed. The added product goes to the end and the others keep their
    // order.
    ASSERT_EQ(proxy.GetProductInfos().size(), 5u);
    EXPECT_EQ(proxy.GetProductInfos().front().id, "com.quarn.ironbulwark2.2");
    EXPECT_EQ(proxy.GetProductInfos().back().id, "x.y");
    proxy.ClearProducts();
    EXPECT_TRUE(proxy.GetProductInfos().empty());
    // Read rather than assumed, since this test has no fixture that sets up the save.
    const int medals = CGStorageData::Instance().money.jewel;
    PurchaseMgr::Instance()->onPurchase("x.y", 0);
    EXPECT_EQ(CGStorageData::Instance().money.jewel, medals) << "no longer a listener";
    // Other listeners may still record an event for this result. Only a message titled with the
    // product's id, the purchase dialog, would show that the cleared proxy had answered.
    for (const auto& message : commands.messages()) {
        EXPECT_NE(message.title, "x.y");
    }
}

TEST_F(InappSceneTest, FiveCardsWithTheirPricesAndTheSavedMedals) {
    saved.money = CMoney(12, 345);
    // Turned on beforehand, so that finding it off after Open() proves that showing the store
    // switches it off.
    engine::FileUtils::setPopupNotify(true);
    Open();
    EXPECT_FALSE(engine::FileUtils::isPopupNotify());
    EXPECT_TRUE(store->IsTouchRegistered());
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 5u);
    const int places[5][2] = {{135, 230}, {345, 230}, {135, 160}, {345, 160}, {135, 90}};
    // The tags carry each price rounded up to whole dollars: 0.99 becomes USD1, 3.99 USD4 and
    // 19.99 USD20.
    const char* tags[] = {"USD1", "USD2", "USD4", "USD10", "USD20"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->getPosition(), At(places[i][0], places[i][1]));
        EXPECT_EQ(cards[i]->GetInfo().id, CInAppProxy::Instance().GetProductInfos()[i].id);
        ASSERT_NE(cards[i]->GetPriceTag(), nullptr);
        EXPECT_TRUE(
            cards[i]->GetPriceTag()->isFrameDisplayed(CFrameMgr::Instance()->GetFrame(tags[i])));
        EXPECT_EQ(cards[i]->GetPriceTag()->getPosition(), At(140, 44));
        EXPECT_EQ(cards[i]->GetMedals()->GetMoney().jewel, cards[i]->GetInfo().jewel);
        EXPECT_EQ(cards[i]->GetMedals()->getPosition(), At(50, 25));
    }
    EXPECT_EQ(store->GetMoney()->getPosition(), At(340, 290));
    EXPECT_EQ(store->GetMoney()->GetMoney().jewel, 345);
    const auto labels = ChildrenOf<CLabel>(store);
    // The hint is the only label directly on the scene.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->GetString(),
              "If you have purchased and have not received medals, please click\nit again. It "
              "will work a treat.");
    EXPECT_EQ(labels[0]->getPosition(), At(50, 45));
}

TEST_F(InappSceneTest, ACardAsksTheBillingAndReportsTheRequest) {
    Open();
    // Index 2 is the third product, kPack3. Pressing its card sends the billing request first and
    // the event after it, with the fields inapp, id and purchase.
    Cards()[2]->activate();
    EXPECT_EQ(commands.messages(),
              (Messages{{"@purchase@", kPack3},
                        {"@analytics_event@", std::string("inapp,") + kPack3 + ",purchase"}}));
    // Asking the billing makes no click and leaves the store open; the result arrives later
    // through PurchaseMgr.
    EXPECT_EQ(Clicks(), 0);
    EXPECT_TRUE(requests.empty());

    commands.clear();
    CInAppProxy::Instance().Purchase("nodot");
    EXPECT_EQ(commands.messages(), (Messages{{"@analytics_event@", "inapp,nodot,purchase"}}))
        << "an id without a dot never reaches the billing";
}

TEST_F(InappSceneTest, ACompletedPurchaseCreditsSavesAndSaysSo) {
    saved.money = CMoney(0, 5);
    Open();
    // Code 0 means completed. The 250 medals are added to the 5 already held, giving 255, and the
    // store's money display follows at once.
    PurchaseMgr::Instance()->onPurchase(kPack3, 0);
    EXPECT_EQ(saved.money.jewel, 255);
    EXPECT_EQ(saved.money.gold, 0);
    EXPECT_EQ(saved.purchaseData.bytes[CPurchaseData::kPurchased], 1);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(store->GetMoney()->GetMoney().jewel, 255);
    // The dialog comes before the event, whose last field is now the result code instead of the
    // word purchase.
    EXPECT_EQ(commands.messages(),
              (Messages{{kPack3, "250 Medals: PURCHASED"},
                        {"@analytics_event@", std::string("inapp,") + kPack3 + ",0"}}));

    // Results are not matched against earlier ones, so the same id credits again: 255 + 250 = 505.
    PurchaseMgr::Instance()->onPurchase(kPack3, 0);
    EXPECT_EQ(saved.money.jewel, 505) << "a result delivered twice counts twice";
}

TEST_F(InappSceneTest, AFailedOrUnknownPurchaseOnlyReportsItsCode) {
    saved.money = CMoney(0, 5);
    Open();
    struct Case {
        const char* id;
        int code;
        const char* event;
    };
    // Any code other than 0, of either sign, is a failure. The last case has code 0 but an id that
    // is not among the products, so there is nothing to credit. All three still report their
    // event.
    const Case cases[] = {{kPack1, 1, "inapp,com.quarn.ironbulwark2.1,1"},
                          {kPack1, -3, "inapp,com.quarn.ironbulwark2.1,-3"},
                          {"com.other.pack", 0, "inapp,com.other.pack,0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        commands.clear();
        PurchaseMgr::Instance()->onPurchase(c.id, c.code);
        EXPECT_EQ(commands.messages(), (Messages{{"@analytics_event@", c.event}}));
        EXPECT_EQ(saved.money.jewel, 5);
        EXPECT_EQ(saved.purchaseData.bytes[CPurchaseData::kPurchased], 0);
        EXPECT_FALSE(Saved());
    }
}

// A product id comes from the shell: in an event it stays one field.
TEST_F(InappSceneTest, AnIdWithACommaOrAPercentStaysOneField) {
    Open();
    // The comma separates an event's fields, so within the id it is written %2C, and the percent
    // sign itself becomes %25 to keep the two apart. The billing receives the id unchanged.
    const std::string id = "com.quarn,evil.1%";
    CInAppProxy::Instance().Purchase(id);
    PurchaseMgr::Instance()->onPurchase(id.c_str(), 1);
    EXPECT_EQ(commands.messages(),
              (Messages{{"@purchase@", id},
                        {"@analytics_event@", "inapp,com.quarn%2Cevil.1%25,purchase"},
                        {"@analytics_event@", "inapp,com.quarn%2Cevil.1%25,1"}}));
}

// The proxy alone, as the scene manager drives it: a dialog waits while the screen may not
// show one; the credit and the save never wait.
TEST_F(InappSceneTest, APurchasesDialogWaitsForAScreenThatMayShowIt) {
    CInAppProxy& proxy = CInAppProxy::Instance();
    proxy.AllowDialogs(false);
    PurchaseMgr::Instance()->onPurchase(kPack3, 0);
    PurchaseMgr::Instance()->onPurchase(kPack1, 0);
    // 250 + 40 from both results, credited and saved while dialogs are held back. The events go
    // out at once too; only the two dialogs are kept.
    EXPECT_EQ(saved.money.jewel, 290);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(commands.messages(),
              (Messages{{"@analytics_event@", std::string("inapp,") + kPack3 + ",0"},
                        {"@analytics_event@", std::string("inapp,") + kPack1 + ",0"}}));
    commands.clear();
    // Repeating the refusal neither releases nor drops the waiting dialogs.
    proxy.AllowDialogs(false);
    EXPECT_TRUE(commands.messages().empty());
    proxy.AllowDialogs(true);
    // Released in the order in which the purchases arrived.
    EXPECT_EQ(commands.messages(),
              (Messages{{kPack3, "250 Medals: PURCHASED"}, {kPack1, "40 Medals: PURCHASED"}}));
    commands.clear();
    proxy.AllowDialogs(true);
    EXPECT_TRUE(commands.messages().empty()) << "each dialog shows once";
}

TEST_F(InappSceneTest, TheBackKeyAndTheExitButtonPopTheStoreWithAClick) {
    Open();
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
    EXPECT_EQ(requests, (Requests{{SCENE_POP, 0}}));
    EXPECT_EQ(Clicks(), 1);
    // Closing also gives up the touch registration, before the scene itself is gone.
    EXPECT_FALSE(store->IsTouchRegistered());

    // The second store starts with an empty request list, so the single SCENE_POP at the end
    // belongs to CloseClick().
    requests.clear();
    Open();
    sound->clear();
    store->CloseClick(nullptr);
    EXPECT_EQ(requests, (Requests{{SCENE_POP, 0}}));
}

}  // namespace
