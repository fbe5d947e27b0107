// Callbacks that change the scene graph or the actions while the engine is running them.
// These run under ASan in the sanitizer build, where a dangling object fails the test.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Speed.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"
#include "tests/engine/ActionProbe.h"

namespace {

using engine::Node;
using engine::Sequence;
using enginetest::EngineFixture;
using enginetest::StopProbe;

class Reentrancy : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }
    // A node under the scene that nothing else holds.
    Node* add(Node* parent) {
        Node* n = Node::create();
        parent->addChild(n);
        return n;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(Reentrancy, AStopThatRemovesItsOwnTarget) {
    Node* n = add(scene);
    Node* sibling = add(scene);
    sibling->runAction(engine::MoveBy::create(1, {64, 0}));
    n->runAction(Sequence::create(engine::FadeOut::create(0.25f),
                                  StopProbe::create([n] { n->removeFromParentAndCleanup(true); })));
    n->runAction(engine::MoveBy::create(1, {64, 0}));
    step(20);  // the node goes in frame 16 with its other action; the sibling runs on
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(sibling->getPosition().x, 20);
}

TEST_F(Reentrancy, AStopThatRemovesAnAncestor) {
    Node* box = add(scene);
    Node* picture = add(box);
    Node* later = add(box);
    later->runAction(engine::MoveBy::create(1, {64, 0}));
    int calls = 0;
    picture->runAction(Sequence::create(engine::FadeOut::create(0.25f), StopProbe::create([&] {
                                            ++calls;
                                            box->removeFromParentAndCleanup(true);
                                        })));
    step(40);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Reentrancy, ACallbackThatStopsAllActionsOfItsNode) {
    Node* n = add(scene);
    int calls = 0;
    n->runAction(engine::RepeatForever::create(
        Sequence::create(engine::MoveBy::create(0.25f, {16, 0}), engine::CallFunc::create([&] {
                             ++calls;
                             n->stopAllActions();
                         }))));
    n->runAction(engine::MoveBy::create(1, {0, 64}));
    step(64);
    EXPECT_EQ(calls, 1);
    // The second move was dropped before its step in frame 16; the first one set (16, 0).
    EXPECT_EQ(n->getPosition(), engine::Point(16, 0));
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(Reentrancy, AFinishingStopThatStopsTheActionBeingStopped) {
    // The walk of an enemy: its end stops every action of the enemy, the speed wrapper that
    // is being stopped included.
    Node* n = add(scene);
    int ends = 0;
    auto* walk = engine::Speed::create(
        Sequence::create(engine::MoveBy::create(0.25f, {16, 0}), StopProbe::create([&] {
                             ++ends;
                             n->stopAllActions();
                         })),
        1);
    n->runAction(engine::RepeatForever::create(engine::FadeOut::create(0.1f)));
    n->runAction(walk);
    step(32);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(Reentrancy, ACallbackThatStartsActionsOnAnotherNodeAndRemovesItself) {
    Node* a = add(scene);
    Node* b = add(scene);
    a->runAction(engine::CallFunc::create([&] {
        b->runAction(engine::MoveBy::create(0.25f, {16, 0}));
        a->removeFromParentAndCleanup(true);
    }));
    step(17);
    EXPECT_EQ(b->getPosition().x, 16);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(Reentrancy, ACallbackThatDestroysANodeWhoseActionsComeLaterInThePass) {
    Node* first = add(scene);
    Node* later = add(scene);
    later->runAction(engine::MoveBy::create(1, {64, 0}));
    first->runAction(engine::CallFunc::create([&] { later->removeFromParentAndCleanup(true); }));
    step();  // `later` is gone before the pass reaches it
    step(4);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// Clearing the whole manager from inside its pass: the nodes after the caller are not reached,
// and nothing is read past the records the pass started with.
TEST_F(Reentrancy, ACallbackThatClearsEveryActionOfTheManager) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 4; ++i) {
        nodes.push_back(add(scene));
        nodes.back()->runAction(engine::MoveBy::create(1, {64, 0}));
    }
    nodes[1]->runAction(
        engine::CallFunc::create([this] { director()->getActionManager()->removeAllActions(); }));
    step(2);
    const float moved[] = {1, 1, 0, 0};  // in the first frame only, up to the caller
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->getPosition().x, moved[i]) << i;
        EXPECT_EQ(nodes[i]->numberOfRunningActions(), 0u) << i;
    }
}

// An observer in the game-state sense: a scheduled update that reacts to a change by stopping
// every action of the scene's children and dropping some of them.
struct Observer : engine::Ref {
    void update(float) override { react(); }
    std::function<void()> react;
};

TEST_F(Reentrancy, AnUpdateThatStopsAllActionsAndDropsNodes) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 6; ++i) {
        nodes.push_back(add(scene));
        nodes.back()->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeOut::create(0.1f), engine::MoveBy::create(0.1f, {1, 0}))));
    }
    Observer observer;
    observer.react = [&] {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            nodes[i]->stopAllActions();
            if (i % 2) {
                nodes[i]->removeFromParentAndCleanup(true);
            }
        }
        observer.react = [] {};
    };
    auto* scheduler = director()->getScheduler();
    scheduler->scheduleUpdateForTarget(&observer, 1, false);
    step(3);
    scheduler->unscheduleUpdateForTarget(&observer);
    EXPECT_EQ(scene->getChildrenCount(), 3u);
    for (Node* n : scene->getChildren()) {
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

}  // namespace
