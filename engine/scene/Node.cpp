#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/gl/Gl.h"
#include "engine/touch/Touch.h"

namespace engine {

namespace {

ActionManager& actions() {
    return *Director::sharedDirector()->getActionManager();
}

Scheduler& scheduler() {
    return *Director::sharedDirector()->getScheduler();
}

// A retained copy of a child list, for walks during which the list may change.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}

}  // namespace

Node* Node::create() {
    return autoreleased(new Node());
}

Node::Node() = default;

Node::~Node() {
    actions().removeAllActionsFromTarget(this);
    scheduler().unscheduleAllForTarget(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::setPosition(const Point& position) {
    position_ = position;
}

void Node::setAnchorPoint(const Point& anchor) {
    anchor_ = anchor;
    anchorInPoints_ = {contentSize_.width * anchor.x, contentSize_.height * anchor.y};
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    anchorInPoints_ = {size.width * anchor_.x, size.height * anchor_.y};
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child->parent_) {
        return;
    }
    for (Node* n = this; n; n = n->parent_) {
        if (n == child) {
            return;
        }
    }
    child->retain();
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child, zOrder);
    if (running_) {
        child->onEnter();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    auto pos = std::upper_bound(children_.begin(), children_.end(), zOrder,
                                [](int z, const Node* n) { return z < n->zOrder_; });
    children_.insert(pos, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (!child || it == children_.end()) {
        return;
    }
    // The list and the parent link change first, so that callbacks run by onExit or cleanup
    // see the node already gone and a second removal of it does nothing.
    children_.erase(it);
    child->parent_ = nullptr;
    if (child->running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) {
        removeChild(children_.back(), cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (!child || it == children_.end()) {
        return;
    }
    children_.erase(it);
    insertChild(child, zOrder);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (auto& child : snapshot(children_)) {
        child->cleanup();
    }
}

void Node::onEnter() {
    running_ = true;
    if (!paused_) {
        scheduler().resumeTarget(this);
        actions().resumeTarget(this);
    }
    for (auto& child : snapshot(children_)) {
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    running_ = false;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    for (auto& child : snapshot(children_)) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

Node* Node::getRoot() {
    Node* n = this;
    while (n->parent_) {
        n = n->parent_;
    }
    return n;
}

Action* Node::runAction(Action* action) {
    actions().addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, const_cast<Node*>(this));
}

std::size_t Node::numberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler().scheduleUpdateForTarget(this, priority, !running_ || paused_);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdateForTarget(this);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    scheduler().scheduleSelector(selector, this, interval, !running_ || paused_);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    scheduler().unscheduleSelector(selector, this);
}

void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    paused_ = true;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    paused_ = false;
    if (running_) {
        scheduler().resumeTarget(this);
        actions().resumeTarget(this);
    }
}

AffineTransform Node::nodeToParentTransform() const {
    Point base = position_;
    if (ignoreAnchorForPosition_) {
        base += anchorInPoints_;
    }
    return AffineTransform::identity()
        .translated(base.x, base.y)
        .rotated(-rotation_ * std::numbers::pi_v<float> / 180)
        .scaled(scaleX_, scaleY_)
        .translated(-anchorInPoints_.x, -anchorInPoints_.y);
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        t = p->nodeToParentTransform().after(t);
    }
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(Director::sharedDirector()->convertToGL(touch->getLocationInView()));
}

Rect Node::boundingBox() const {
    const AffineTransform t = nodeToParentTransform();
    const Point corners[4] = {t.apply({0, 0}), t.apply({contentSize_.width, 0}),
                              t.apply({0, contentSize_.height}),
                              t.apply({contentSize_.width, contentSize_.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void Node::visit() {
    if (!visible_) {
        return;
    }
    gl::Backend& gl = gl::current();
    gl.pushMatrix();
    float m[16];
    nodeToParentTransform().toMatrix4(m);
    gl.multMatrixf(m);
    RefPtr<Node> keep(this);
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        children_[i]->visit();
    }
    draw();
    for (; i < children_.size(); ++i) {
        children_[i]->visit();
    }
    gl.popMatrix();
}

void Node::draw() {}

}  // namespace engine
