/*
 * Checks how key presses and messages are offered to registered listeners: newest first, ending at
 * the first one that returns true. The key listeners share one log, so its contents show both the
 * order of the calls and where the walk stopped. A listener may register or unregister others from
 * inside its callback, and the later key tests fix what the running walk does then.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/KeyDispatch.h"
#include "platform/MsgDispatch.h"

namespace {

struct Listener : KeyNotify {
    Listener(std::vector<std::string>* log, std::string name, bool takes)
        : log(log), name(std::move(name)), takes(takes) {}
    bool onKeyDown(int key) override {
        log->push_back(name + " " + std::to_string(key));
        // Runs after the log entry, so the offer is on record even when the hook changes the
        // registrations.
        if (during) {
            during();
        }
        return takes;
    }
    std::vector<std::string>* log;
    std::string name;
    bool takes;
    std::function<void()> during;
};

class KeyDispatchTest : public ::testing::Test {
protected:
    KeyDispatch keys;
    std::vector<std::string> log;
};

TEST_F(KeyDispatchTest, NewestListenerFirstUntilOneTakesTheKey) {
    Listener scene(&log, "scene", true), box(&log, "box", true);
    keys.Reg(&scene);
    keys.Reg(&box);
    keys.onKeyDown(4);
    keys.Unreg(&box);  // the box closed
    keys.onKeyDown(4);
    EXPECT_EQ(log, (std::vector<std::string>{"box 4", "scene 4"}));
}

TEST_F(KeyDispatchTest, EveryListenerIsOfferedAKeyNobodyTakes) {
    Listener a(&log, "a", false), b(&log, "b", false);
    keys.Reg(&a);
    keys.Reg(&b);
    keys.Reg(&a);  // twice: offered twice
    keys.onKeyDown(82);
    EXPECT_EQ(log, (std::vector<std::string>{"a 82", "b 82", "a 82"}));
    // The older entry goes: [a, b, a] becomes [b, a], so a is still asked before b.
    keys.Unreg(&a);  // removes one of the two
    log.clear();
    keys.onKeyDown(82);
    EXPECT_EQ(log, (std::vector<std::string>{"a 82", "b 82"}));
}

TEST_F(KeyDispatchTest, RegRefusesNull) {
    EXPECT_FALSE(keys.Reg(nullptr));
    keys.onKeyDown(4);  // nothing to call
    Listener a(&log, "a", false);
    EXPECT_TRUE(keys.Reg(&a));
}

TEST_F(KeyDispatchTest, AListenerRegisteredDuringAnOfferWaitsForTheNextKey) {
    Listener scene(&log, "scene", false), box(&log, "box", true);
    keys.Reg(&scene);
    scene.during = [&] {
        keys.Reg(&box);
        scene.during = nullptr;
    };
    // The first key reaches scene alone, although box joins during it. On the second key box is
    // the newest and takes it, so scene is not asked.
    keys.onKeyDown(4);
    keys.onKeyDown(4);
    EXPECT_EQ(log, (std::vector<std::string>{"scene 4", "box 4"}));
}

TEST_F(KeyDispatchTest, AListenerThatLeavesDuringAnOfferIsNotCalledAfterwards) {
    Listener a(&log, "a", false), b(&log, "b", false), c(&log, "c", false);
    keys.Reg(&a);
    keys.Reg(&b);
    keys.Reg(&c);
    // c removes b and a: the walk must neither call them nor run past the list's end.
    c.during = [&] {
        keys.Unreg(&b);
        keys.Unreg(&a);
    };
    keys.onKeyDown(4);
    EXPECT_EQ(log, (std::vector<std::string>{"c 4"}));
    // Removing an older listener shifts the list: the walk neither calls c a second time
    // nor skips b.
    log.clear();
    // The first c is still registered from the part above, so these calls make the list c a b c.
    keys.Reg(&a);
    keys.Reg(&b);
    keys.Reg(&c);
    keys.Unreg(&c);  // the first c goes: a b c
    // With c at index 2 of [a, b, c], removing a gives [b, c]. Stepping down to index 1 would meet
    // c again, so the walk has to allow for the shift and go on to b.
    c.during = [&] { keys.Unreg(&a); };
    keys.onKeyDown(4);
    EXPECT_EQ(log, (std::vector<std::string>{"c 4", "b 4"}));
}

struct Msg : MsgNotify {
    bool onMessage(int a, int b, const std::string& text) override {
        got.push_back(std::to_string(a) + "," + std::to_string(b) + "," + text);
        return true;
    }
    std::vector<std::string> got;
};

TEST(MsgDispatch, OffersNewestFirstAndRefusesNull) {
    MsgDispatch messages;
    EXPECT_FALSE(messages.Reg(nullptr));
    // With no listener the message is lost, not kept: newer later receives "1,2,hi" alone.
    messages.onMessage(1, 2, "dropped");
    Msg older, newer;
    messages.Reg(&older);
    messages.Reg(&newer);
    messages.onMessage(1, 2, "hi");
    EXPECT_TRUE(older.got.empty());
    EXPECT_EQ(newer.got, std::vector<std::string>{"1,2,hi"});
}

}  // namespace
