/*
 * Checks the purchase bridge in both directions. Results given to onPurchase go to all registered
 * listeners, in order of their addresses and not of their registration, and none is kept for a
 * listener that comes later. Requests leave through Purchase and Restore as message boxes, which a
 * recorder catches.
 */
#include "platform/PurchaseMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/MessageBoxRecorder.h"

namespace {

using testsupport::ShownMessage;

struct Result {
    int listener;
    std::string product;
    int code;
    friend bool operator==(const Result&, const Result&) = default;
};

// Logs the result first and then runs the hook, so a hook that changes the registrations cannot
// hide the call. lastProduct is the bare pointer as received, kept to compare addresses; it is
// valid only as long as the caller's string.
struct Listener : CPurchaseNotify {
    void onPurchase(const char* product, int code) override {
        log->push_back({index, product, code});
        lastProduct = product;
        if (onResult) {
            onResult();
        }
    }

    int index = 0;
    std::vector<Result>* log = nullptr;
    const char* lastProduct = nullptr;
    std::function<void()> onResult;
};

// The bridge is one per process: every test unregisters its listeners.
class PurchaseMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            listeners[i].index = i;
            listeners[i].log = &log;
        }
    }
    // The bridge would otherwise keep pointers to listeners that die with the fixture. Removing an
    // absent listener does nothing, so both can go without knowing what the test registered.
    void TearDown() override {
        for (Listener& l : listeners) {
            bridge->Unreg(&l);
        }
    }

    PurchaseMgr* bridge = PurchaseMgr::Instance();
    std::vector<Result> log;
    Listener listeners[2];  // listeners[0] lies at the lower address
};

TEST_F(PurchaseMgrTest, RegistrationRefusesNullAndRepeats) {
    EXPECT_EQ(bridge, PurchaseMgr::Instance());
    EXPECT_FALSE(bridge->Reg(nullptr));
    EXPECT_TRUE(bridge->Reg(&listeners[0]));
    // The repeat adds no second entry: the result below is logged once. KeyDispatch differs here,
    // as it accepts the same listener twice.
    EXPECT_FALSE(bridge->Reg(&listeners[0]));
    bridge->Unreg(&listeners[1]);  // absent: nothing
    bridge->onPurchase("com.quarn.ironbulwark2.1", 0);
    EXPECT_EQ(log, (std::vector<Result>{{0, "com.quarn.ironbulwark2.1", 0}}));

    bridge->Unreg(&listeners[0]);
    bridge->onPurchase("com.quarn.ironbulwark2.1", 0);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(PurchaseMgrTest, ResultsReachEveryListenerInAddressOrderUnchanged) {
    // Registered against the address order, so the expected log tells the two orders apart.
    bridge->Reg(&listeners[1]);
    bridge->Reg(&listeners[0]);
    const char* product = "com.quarn.ironbulwark2.3";
    for (int code : {0, 7, -2}) {
        bridge->onPurchase(product, code);
    }
    EXPECT_EQ(log, (std::vector<Result>{{0, product, 0},
                                        {1, product, 0},
                                        {0, product, 7},
                                        {1, product, 7},
                                        {0, product, -2},
                                        {1, product, -2}}));
    // The listeners get the caller's characters themselves.
    EXPECT_EQ(listeners[0].lastProduct, product);
    // On two const char pointers EXPECT_EQ compares addresses, so a copy with equal text would
    // fail.
    EXPECT_EQ(listeners[1].lastProduct, product);

    // A result without a product reaches nobody: the log stays at 3 codes times 2 listeners. A
    // listener here could not take null, since it builds a std::string from the product.
    bridge->onPurchase(nullptr, 0);
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(PurchaseMgrTest, AResultBeforeAnyListenerIsLost) {
    bridge->onPurchase("com.quarn.ironbulwark2.2", 0);
    bridge->Reg(&listeners[0]);
    EXPECT_TRUE(log.empty());
}

TEST_F(PurchaseMgrTest, AListenerRemovedDuringAResultIsNotToldAgain) {
    bridge->Reg(&listeners[0]);
    bridge->Reg(&listeners[1]);
    // Listener 0 has the lower address and is called first, so it can remove listener 1 before
    // that one's turn.
    listeners[0].onResult = [&] { bridge->Unreg(&listeners[1]); };
    bridge->onPurchase("p.x", 1);
    EXPECT_EQ(log, (std::vector<Result>{{0, "p.x", 1}}));
}

TEST_F(PurchaseMgrTest, RequestsGoThroughTheCommandChannel) {
    testsupport::MessageBoxRecorder boxes;
    bridge->Purchase("com.quarn.ironbulwark2.5");
    bridge->Purchase("noDot");  // the bridge sends whatever it is given
    // A null product sends nothing, so the four calls leave three boxes.
    bridge->Purchase(nullptr);
    bridge->Restore();
    EXPECT_EQ(boxes.messages(),
              (std::vector<ShownMessage>{{"@purchase@", "com.quarn.ironbulwark2.5"},
                                         {"@purchase@", "noDot"},
                                         {"@cmd@", "inapp.restore"}}));
}

}  // namespace
