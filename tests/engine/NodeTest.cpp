/*
 * Checks the scene tree: the order and ownership of children, enter and exit calls, how actions
 * are held or dropped as nodes leave the scene or are paused, and the conversion of points between
 * node and world space. Tests that need time run a scene and advance it with step(), whose frames
 * last 1/64 second; the others work on loose nodes. A node that no parent holds lives until the
 * pool drops its creation reference, unless the test retains it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace {

using engine::Node;
using engine::Point;
using enginetest::EngineFixture;

// A node that logs its enter and exit calls.
struct Logged : Node {
    static Logged* make(std::vector<std::string>* log, std::string name) {
        auto* n = new Logged;
        n->log = log;
        n->name = std::move(name);
        return engine::autoreleased(n);
    }
    void onEnter() override {
        // The base call brings in the children first, so a child's line precedes its parent's.
        // onExit works the same way.
        Node::onEnter();
        log->push_back("enter " + name);
    }
    void onExit() override {
        Node::onExit();
        log->push_back("exit " + name);
    }
    // This body runs before the base destructor lets go of the children, so a parent's line
    // precedes that of a child it alone holds. The log must outlive the node.
    ~Logged() override { log->push_back("dead " + name); }
    std::vector<std::string>* log = nullptr;
    std::string name;
};

class NodeTest : public EngineFixture {};

std::vector<int> tags(const Node* parent) {
    std::vector<int> out;
    for (const Node* c : parent->getChildren()) {
        out.push_back(c->getTag());
    }
    return out;
}

TEST_F(NodeTest, ChildrenAreOrderedByZAndStableWithinOneZ) {
    Node* parent = Node::create();
    const int zs[] = {0, -1, 2, 0, -1, 2, 0};
    for (int i = 0; i < 7; ++i) {
        parent->addChild(Node::create(), zs[i], i);
    }
    // z -1 holds tags 1 and 4, z 0 holds 0, 3 and 6, z 2 holds 2 and 5, each group in order of
    // adding.
    EXPECT_EQ(tags(parent), (std::vector<int>{1, 4, 0, 3, 6, 2, 5}));
    // Reordering to the same z still moves the child behind its equals: 0, 3, 6 becomes 3, 6, 0.
    parent->reorderChild(parent->getChildByTag(0), 0);
    EXPECT_EQ(tags(parent), (std::vector<int>{1, 4, 3, 6, 0, 2, 5}));
}

TEST_F(NodeTest, AddChildRefusesNullAParentedNodeAndCycles) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(b);
    b->addChild(c);
    a->addChild(nullptr);
    c->addChild(a);  // a is an ancestor of c
    c->addChild(c);
    Node::create()->addChild(b);  // b already has a parent
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_EQ(c->getChildrenCount(), 0u);
    EXPECT_EQ(b->getParent(), a);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    std::vector<std::string> log;
    engine::Scene* scene = runScene();
    Logged* a = Logged::make(&log, "a");
    a->addChild(Logged::make(&log, "b"));
    EXPECT_FALSE(a->isRunning());
    scene->addChild(a);
    EXPECT_TRUE(a->isRunning());
    scene->removeChild(a, true);
    step();  // the pool drops the creation references
    EXPECT_EQ(log, (std::vector<std::string>{"enter b", "enter a", "exit b", "exit a", "dead a",
                                             "dead b"}));
}

TEST_F(NodeTest, RemovalWithCleanupDropsActionsOfTheWholeSubtree) {
    engine::Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    child->runAction(engine::MoveBy::create(1, {10, 0}));
    parent->retain();
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    parent->release();

    Node* kept = Node::create();
    scene->addChild(kept);
    kept->runAction(engine::MoveBy::create(1, {10, 0}));
    // Needed because step() empties the pool while no parent holds the node; the release() at the
    // end balances it.
    kept->retain();
    kept->removeFromParentAndCleanup(false);
    EXPECT_EQ(kept->numberOfRunningActions(), 1u);
    // Out of the scene the action is held, back in it runs on.
    step(8);
    EXPECT_EQ(kept->getPosition(), Point(0, 0));
    scene->addChild(kept);
    step(8);
    // Only the last 8 frames count: 10 x 8/64 = 1.25. Had the action run on outside the scene, x
    // would be 2.5.
    EXPECT_FLOAT_EQ(kept->getPosition().x, 1.25f);
    kept->release();
}

TEST_F(NodeTest, OpacityAndColourDoNotCascade) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(10);
    parent->setColor({1, 2, 3});
    EXPECT_EQ(child->getOpacity(), 255);
    EXPECT_EQ(child->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(NodeTest, PauseHoldsOnlyTheNodeItself) {
    engine::Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    parent->runAction(engine::MoveBy::create(1, {64, 0}));
    child->runAction(engine::MoveBy::create(1, {64, 0}));
    parent->pauseSchedulerAndActions();
    step(4);
    EXPECT_EQ(parent->getPosition().x, 0);
    EXPECT_EQ(child->getPosition().x, 4);
    // A move of 64 in 64 frames gives 1 a frame. The parent ends at 4, not 8, as its paused frames
    // are not caught up.
    parent->resumeSchedulerAndActions();
    step(4);
    EXPECT_EQ(parent->getPosition().x, 4);
}

// The position is in the space of a parent at (100, 50), the expected point in that of the node
// itself.
struct ConvertCase {
    Point position, anchor;
    float scale, rotation;
    Point world, expected;
};

class ConvertToNodeSpace : public EngineFixture,
                           public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(ConvertToNodeSpace, MapsAWorldPointIntoTheNode) {
    const ConvertCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    Node* n = Node::create();
    n->setContentSize({40, 20});
    n->setAnchorPoint(c.anchor);
    n->setPosition(c.position);
    n->setScale(c.scale);
    n->setRotation(c.rotation);
    parent->addChild(n);
    const Point local = n->convertToNodeSpace(c.world);
    EXPECT_NEAR(local.x, c.expected.x, 1e-4);
    EXPECT_NEAR(local.y, c.expected.y, 1e-4);
    const Point back = n->convertToWorldSpace(local);
    EXPECT_NEAR(back.x, c.world.x, 1e-3);
    EXPECT_NEAR(back.y, c.world.y, 1e-3);
}

// The third row traced: the anchor lies at world (110, 60) and the point 20 to its right. Scale 2
// makes that 10 inside the node, and the anchor is 20 from the left edge, so x is 30.
INSTANTIATE_TEST_SUITE_P(Table, ConvertToNodeSpace,
                         ::testing::Values(
                             // At the origin the parent's offset is all there is.
                             ConvertCase{{0, 0}, {0, 0}, 1, 0, {100, 50}, {0, 0}},
                             // The anchor sits at the position: the centre of a 40x20 node.
                             ConvertCase{{10, 10}, {0.5f, 0.5f}, 1, 0, {110, 60}, {20, 10}},
                             // Scale 2 about the anchor halves distances.
                             ConvertCase{{10, 10}, {0.5f, 0.5f}, 2, 0, {130, 60}, {30, 10}},
                             // 90 degrees clockwise: the node's +x points down the screen.
                             ConvertCase{{0, 0}, {0, 0}, 1, 90, {100, 40}, {10, 0}}));

TEST_F(NodeTest, LayersPlaceTheirLowerLeftCornerAtThePosition) {
    engine::Layer* layer = engine::Layer::create();
    EXPECT_EQ(layer->getContentSize(), (engine::Size{960, 640}));
    layer->setContentSize({480, 320});
    layer->setPosition(-240, -160);
    // The layer has no parent, so its position is already in world space. The corner lands exactly
    // there; shifted by an anchor of one half it would be at (-480, -320).
    const Point origin = layer->convertToWorldSpace({0, 0});
    EXPECT_EQ(origin, Point(-240, -160));
    EXPECT_EQ(layer->boundingBox(), (engine::Rect{-240, -160, 480, 320}));
}

}  // namespace
