/*
 * Checks how touches and key messages are handed to their listeners. The touch tests register
 * logging nodes with the director's dispatcher, send one touch through begin, move and end, and
 * compare the log with the expected order. The delegates are asked by priority, a claim decides
 * who gets the moves and the end, and a swallowing claim ends the offer. Several tests change
 * registrations, nodes or scenes from inside a handler, through hooks the listeners run in
 * mid-dispatch. The last tests cover the touch object, the touch set and the keypad dispatcher on
 * their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/touch/KeypadDelegate.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDelegate.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/touch/TouchSet.h"
#include "support/EngineFixture.h"

namespace {

using engine::Node;
using engine::Touch;
using engine::TouchSet;
using enginetest::EngineFixture;

// A node delegate that logs what it gets and claims touches when told to.
struct Listener : Node, engine::TouchDelegate {
    // The result is autoreleased, so the caller owns no reference. Adding the node to a scene is
    // what keeps it alive for longer.
    static Listener* make(std::vector<std::string>* log, std::string name, bool claims = true) {
        auto* l = new Listener;
        l->log = log;
        l->name = std::move(name);
        l->claims = claims;
        return engine::autoreleased(l);
    }
    bool touchBegan(Touch*, engine::Event*) override {
        log->push_back(name + " began");
        // Runs while the dispatcher is still walking its delegates and before the claim is
        // returned, so a hook can change the registrations at the most awkward moment.
        if (onBegan) {
            onBegan();
        }
        return claims;
    }
    void touchMoved(Touch*, engine::Event*) override { log->push_back(name + " moved"); }
    void touchEnded(Touch*, engine::Event*) override {
        log->push_back(name + " ended");
        // Comes last because the hook may take this node out of its scene and drop references to
        // it; no member is read after it returns.
        if (onEnded) {
            onEnded();
        }
    }
    void touchCancelled(Touch*, engine::Event*) override { log->push_back(name + " cancelled"); }
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool claims = true;
    std::function<void()> onBegan;
    std::function<void()> onEnded;
};

class TouchTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base goes first, as runScene needs the engine it prepares.
        EngineFixture::SetUp();
        scene = runScene();
        touch = Touch::create();
        touch->setTouchInfo(0, 100, 100);
        // The set retains the touch, which keeps it alive for the whole test.
        touches.add(touch);
    }
    Listener* listen(const std::string& name, int priority, bool swallows, bool claims = true) {
        Listener* l = Listener::make(&log, name, claims);
        // A delegate hears touches just while it is in the running scene, so the node is added as
        // well as registered. The scene then owns it and the returned pointer is borrowed.
        scene->addChild(l);
        dispatcher()->addTargetedDelegate(l, priority, swallows);
        return l;
    }
    engine::TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }
    void begin() { dispatcher()->touchesBegan(touches, nullptr); }
    void move() { dispatcher()->touchesMoved(touches, nullptr); }
    void end() { dispatcher()->touchesEnded(touches, nullptr); }

    engine::Scene* scene = nullptr;
    Touch* touch = nullptr;
    TouchSet touches;
    std::vector<std::string> log;
};

struct DelegateSpec {
    const char* name;
    int priority;
    bool swallows;
    bool claims;
};

struct PriorityCase {
    std::vector<DelegateSpec> delegates;  // in the order added
    std::vector<std::string> expected;    // for a begin, a move and an end
};

class TouchPriority : public TouchTest, public ::testing::WithParamInterface<PriorityCase> {};

// The log shows both who was offered the touch and who kept it. In the first row the box is added
// last but is asked first, at -129, and swallows, so the menu and the scene do not even hear the
// begin.
TEST_P(TouchPriority, OffersByPriorityNewestFirstAndStopsAtASwallowingClaim) {
    for (const DelegateSpec& d : GetParam().delegates) {
        listen(d.name, d.priority, d.swallows, d.claims);
    }
    begin();
    move();
    end();
    EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TouchPriority,
    ::testing::Values(
        // Lower priority first: the message box (-129) before the menu (-128) before the scene.
        PriorityCase{
            {{"scene", 0, true, true}, {"menu", -128, true, true}, {"box", -129, true, true}},
            {"box began", "box moved", "box ended"}},
        // A delegate that does not claim passes the touch on.
        PriorityCase{{{"scene", 0, true, true}, {"box", -129, true, false}},
                     {"box began", "scene began", "scene moved", "scene ended"}},
        // Equal priorities: the newest first.
        PriorityCase{{{"old", 0, true, true}, {"new", 0, true, true}},
                     {"new began", "new moved", "new ended"}},
        // Claiming without swallowing lets the next delegates see the touch too.
        PriorityCase{{{"a", 1, false, true}, {"b", 0, false, true}},
                     {"b began", "a began", "b moved", "a moved", "b ended", "a ended"}},
        // Only claimants get moves and ends.
        PriorityCase{{{"a", 1, true, true}, {"b", 0, false, false}},
                     {"b began", "a began", "a moved", "a ended"}}));

// Both silent delegates would come before `top`, at -200 and -100 against 0, and both claim and
// swallow. If the dispatcher considered either, `top` would log nothing.
TEST_F(TouchTest, DelegatesOutsideTheRunningSceneGetNothing) {
    Listener* outside = Listener::make(&log, "outside");
    dispatcher()->addTargetedDelegate(outside, -200, true);  // not in any scene
    listen("under", -100, true);
    director()->pushScene(engine::Scene::create());
    step();  // the pushed scene runs; `under` is in the scene below it
    Listener* top = Listener::make(&log, "top");
    director()->getRunningScene()->addChild(top);
    dispatcher()->addTargetedDelegate(top, 0, true);
    begin();
    end();
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "top ended"}));
}

TEST_F(TouchTest, ADestroyedDelegateLeavesTheDispatcher) {
    auto* l = new Listener;
    l->log = &log;
    dispatcher()->addTargetedDelegate(l, 0, true);
    // Drops the one reference that came from new. The registration must not have added another, or
    // the listener would live on and stay registered.
    l->release();
    EXPECT_FALSE(dispatcher()->isRegistered(l));
    begin();
    EXPECT_TRUE(log.empty());
}

// Neither `first` nor `second` claims, so without the hook both would be asked. The hook adds
// `late` in front and removes `second`: `late` is not offered the touch under way, and `second`,
// though next in line, is not called any more. On the following begin `late`, at -5, claims and
// swallows, so `first` hears nothing.
TEST_F(TouchTest, ChangesDuringADispatchWaitForItsEnd) {
    Listener* late = Listener::make(&log, "late");
    scene->addChild(late);
    Listener* second = listen("second", 1, true, false);
    Listener* first = listen("first", 0, true, false);
    first->onBegan = [&] {
        dispatcher()->addTargetedDelegate(late, -5, true);
        dispatcher()->removeDelegate(second);
    };
    begin();
    EXPECT_EQ(log, (std::vector<std::string>{"first began"}));
    EXPECT_TRUE(dispatcher()->isRegistered(late));
    EXPECT_FALSE(dispatcher()->isRegistered(second));
    log.clear();
    first->onBegan = nullptr;
    begin();
    EXPECT_EQ(log, (std::vector<std::string>{"late began"}));
}

TEST_F(TouchTest, AHandlerThatReplacesTheSceneAndRemovesItself) {
    Listener* l = listen("l", 0, true);
    // This function is stored in the node it removes. The node has to survive until the handler
    // returns, because the last statement still reads what the lambda captured.
    l->onEnded = [&] {
        dispatcher()->removeDelegate(l);
        l->removeFromParentAndCleanup(true);  // drops the last reference but one
        director()->replaceScene(engine::Scene::create());
    };
    listen("next", 1, false);
    begin();
    end();
    step();
    // The old scene may be gone by now, so its pointer is compared but not followed.
    EXPECT_NE(director()->getRunningScene(), scene);
    EXPECT_EQ(log, (std::vector<std::string>{"l began", "l ended"}));
}

// Moves follow the claim, not the registration: `a` is registered throughout, yet it hears neither
// the touch that never began nor a move after the end.
TEST_F(TouchTest, AClaimedTouchStaysWithItsDelegateUntilItEnds) {
    listen("a", 0, true);
    begin();
    Touch* other = Touch::create();
    TouchSet second;
    second.add(other);
    dispatcher()->touchesMoved(second, nullptr);  // a touch nobody claimed
    move();
    end();
    move();  // after the end the touch is no longer claimed
    EXPECT_EQ(log, (std::vector<std::string>{"a began", "a moved", "a ended"}));
}

// Each setTouchInfo turns the current point into the previous one; before the first call it is
// (0,0). View coordinates run downwards and GL's upwards, so with a height of 640 a y of 40
// becomes 600, while x stays 30.
TEST_F(TouchTest, TouchKeepsItsPreviousPointAndConvertsToGL) {
    Touch* t = Touch::create();
    EXPECT_EQ(t->getPreviousLocationInView(), engine::Point(0, 0));
    t->setTouchInfo(0, 10, 20);
    t->setTouchInfo(0, 30, 40);
    EXPECT_EQ(t->getPreviousLocationInView(), engine::Point(10, 20));
    EXPECT_EQ(t->getLocation(), engine::Point(30, 600));
}

// The counts run 1 from create, 2 after retain, 3 in the set although the touch is added twice,
// and 2 again once the set is destroyed.
TEST(TouchSet, HoldsEachTouchOnceAndRetainsIt) {
    Touch* t = Touch::create();
    t->retain();
    {
        TouchSet set;
        set.add(t);
        set.add(t);
        EXPECT_EQ(set.size(), 1u);
        EXPECT_EQ(t->getReferenceCount(), 3u);
    }
    EXPECT_EQ(t->getReferenceCount(), 2u);
    t->release();
}

// Logs a key before running the hook, so the log keeps the order even when the hook changes the
// listeners.
struct KeyLog : engine::KeypadDelegate {
    void keyBackClicked() override {
        log->push_back(name + " back");
        if (onBack) {
            onBack();
        }
    }
    void keyMenuClicked() override { log->push_back(name + " menu"); }
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> onBack;
};

TEST(KeypadDispatcher, TellsEveryListenerAndAnswersTrue) {
    std::vector<std::string> log;
    KeyLog a{}, b{};
    a.log = b.log = &log;
    a.name = "a";
    b.name = "b";
    engine::KeypadDispatcher keys;
    // The answer is true even with no listener registered.
    EXPECT_TRUE(keys.dispatchKeypadMessage(engine::KeypadMessage::kBack));
    keys.addDelegate(&a);
    keys.addDelegate(&b);
    // A second add of the same listener changes nothing: `a` logs each message once.
    keys.addDelegate(&a);
    // `a` is told first and removes `b` before its turn, so `b` misses the back key under way as
    // well as the menu key after it.
    a.onBack = [&] { keys.removeDelegate(&b); };
    EXPECT_TRUE(keys.dispatchKeypadMessage(engine::KeypadMessage::kBack));
    EXPECT_TRUE(keys.dispatchKeypadMessage(engine::KeypadMessage::kMenu));
    EXPECT_EQ(log, (std::vector<std::string>{"a back", "a menu"}));
}

}  // namespace
