/*
 * Keeps the scene tree and carries running state, transforms and drawing through it. A parent
 * holds one reference to each child and the child a plain pointer back. Entering and leaving the
 * scene pass down the tree and resume or pause each node's actions and scheduled calls, which live
 * in the director's action manager and scheduler. Drawing walks the child list, which is kept
 * sorted by z-order, while coordinate conversion climbs the parent links.
 */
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
    // The director's services must still exist when a node dies, because it removes its own
    // entries from them here.
    actions().removeAllActionsFromTarget(this);
    scheduler().unscheduleAllForTarget(this);
    for (Node* child : m_children) {
        // A child may outlive its parent through another reference, so its back pointer must not
        // dangle.
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::setPosition(const Point& position) {
    m_position = position;
}

void Node::setAnchorPoint(const Point& anchor) {
    m_anchor = anchor;
    // Derived from anchor and size; setContentSize recomputes it as well, so the two may be set in
    // either order.
    m_anchorInPoints = {m_contentSize.width * anchor.x, m_contentSize.height * anchor.y};
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    m_anchorInPoints = {size.width * m_anchor.x, size.height * m_anchor.y};
}

void Node::setScale(float scale) {
    m_scaleX = scale;
    m_scaleY = scale;
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->m_tag : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A child that has a parent is ignored, not moved: detach it first.
    if (!child || child->m_parent) {
        return;
    }
    // Refuses the node itself and its ancestors, which would close a loop that upward walks never
    // leave.
    for (Node* n = this; n; n = n->m_parent) {
        if (n == child) {
            return;
        }
    }
    // Balanced by the release in removeChild or in the destructor.
    child->retain();
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child, zOrder);
    // Runs last, so that onEnter sees the child linked and in place.
    if (m_running) {
        child->onEnter();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->m_zOrder = zOrder;
    // Finds the first sibling with a greater z-order, so equals keep the order they were added:
    // adding z 0 to 0, 0, 1 puts it at index 2.
    auto pos = std::upper_bound(m_children.begin(), m_children.end(), zOrder,
                                [](int z, const Node* n) { return z < n->m_zOrder; });
    m_children.insert(pos, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (!child || it == m_children.end()) {
        return;
    }
    // The list and the parent link change first, so that callbacks run by onExit or cleanup
    // see the node already gone and a second removal of it does nothing.
    m_children.erase(it);
    child->m_parent = nullptr;
    if (child->m_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The list's reference is given up only now, as it keeps the child alive through the callbacks
    // above.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Testing the list afresh each time copes with callbacks that remove siblings themselves.
    while (!m_children.empty()) {
        removeChild(m_children.back(), cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) {
        m_parent->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (!child || it == m_children.end()) {
        return;
    }
    // The node keeps its parent, its reference and its running state; it lands after siblings of
    // equal z-order, even when its own value is unchanged.
    m_children.erase(it);
    insertChild(child, zOrder);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (auto& child : snapshot(m_children)) {
        child->cleanup();
    }
}

void Node::onEnter() {
    m_running = true;
    // A node paused by pauseSchedulerAndActions stays paused on entering until
    // resumeSchedulerAndActions is called.
    if (!m_paused) {
        scheduler().resumeTarget(this);
        actions().resumeTarget(this);
    }
    for (auto& child : snapshot(m_children)) {
        // An earlier sibling's onEnter may have removed this child or caused it to enter already;
        // the snapshot only keeps it alive.
        if (child->m_parent == this && !child->m_running) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    m_running = false;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    for (auto& child : snapshot(m_children)) {
        if (child->m_parent == this && child->m_running) {
            child->onExit();
        }
    }
}

Node* Node::getRoot() {
    Node* n = this;
    while (n->m_parent) {
        n = n->m_parent;
    }
    return n;
}

Action* Node::runAction(Action* action) {
    // Outside the scene or while paused, the action is added paused and starts with the next
    // resume. The schedule methods follow the same rule.
    actions().addAction(action, this, !m_running || m_paused);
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
    scheduler().scheduleUpdateForTarget(this, priority, !m_running || m_paused);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdateForTarget(this);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    scheduler().scheduleSelector(selector, this, interval, !m_running || m_paused);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    scheduler().unscheduleSelector(selector, this);
}

void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    m_paused = true;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    m_paused = false;
    // Off stage only the flag is cleared; onEnter then does the resuming.
    if (m_running) {
        scheduler().resumeTarget(this);
        actions().resumeTarget(this);
    }
}

// Places the anchor point at the position and turns and scales about it. With size 100 by 40, a
// centre anchor and position (200, 100), the lower-left corner lands on (150, 80). With
// m_ignoreAnchorForPosition the anchor offset is added first, so the corner lands on (200, 100)
// while the pivot stays at the centre.
AffineTransform Node::nodeToParentTransform() const {
    Point base = m_position;
    if (m_ignoreAnchorForPosition) {
        base += m_anchorInPoints;
    }
    return AffineTransform::identity()
        .translated(base.x, base.y)
        .rotated(-m_rotation * std::numbers::pi_v<float> / 180)
        .scaled(m_scaleX, m_scaleY)
        .translated(-m_anchorInPoints.x, -m_anchorInPoints.y);
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) {
        // Each ancestor's transform applies after those below it, so the climb ends in world
        // space.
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
    // All four corners are needed because rotation can make any of them the extreme: a 100 by 40
    // node turned by 90 degrees has a box of 40 by 100.
    const Point corners[4] = {t.apply({0, 0}), t.apply({m_contentSize.width, 0}),
                              t.apply({0, m_contentSize.height}),
                              t.apply({m_contentSize.width, m_contentSize.height})};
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
    // Hiding a node hides its whole subtree, since the children are reached only from here.
    if (!m_visible) {
        return;
    }
    gl::Backend& gl = gl::current();
    gl.pushMatrix();
    float m[16];
    nodeToParentTransform().toMatrix4(m);
    gl.multMatrixf(m);
    // A visit or draw below may drop the last outside reference to this node, and the loops still
    // read its members.
    RefPtr<Node> keep(this);
    // An index stays usable if a visited child changes the list, where an iterator could dangle.
    // It carries over between the loops: with z-orders -1, 0 and 1, the first child is drawn
    // behind this node and the other two in front.
    std::size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) {
        m_children[i]->visit();
    }
    draw();
    for (; i < m_children.size(); ++i) {
        m_children[i]->visit();
    }
    gl.popMatrix();
}

void Node::draw() {}

}  // namespace engine
