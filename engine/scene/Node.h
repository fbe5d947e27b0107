// The scene-graph node. Positions are in the parent's space, in points; rotation is clockwise
// in degrees; the anchor point (0 to 1 of the content size) is the point that sits at the
// position and about which the node turns and scales, unless the node ignores it for its
// position (scenes and layers), in which case its lower-left corner sits at the position.
//
// A parent retains its children, kept in z-order, stable within one z (the one added last goes
// last). Opacity and colour belong to the node alone and do not cascade to its children.
// A node runs (isRunning) while it is part of the running scene: its actions and scheduled
// calls advance only then, and only while the node itself is not paused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/director/Scheduler.h"

namespace engine {

class Action;
class Touch;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    ~Node() override;

    // Geometry.
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return position_; }
    // Pixels equal points: the content scale is 1 (Director::getContentScaleFactor).
    void setPositionInPixels(const Point& position) { setPosition(position); }
    const Point& getPositionInPixels() const { return position_; }
    void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchor_; }
    const Point& getAnchorPointInPoints() const { return anchorInPoints_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    const Size& getContentSizeInPixels() const { return contentSize_; }
    void setScale(float scale);
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }
    float getScale() const { return scaleX_; }  // the horizontal scale
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    int getZOrder() const { return zOrder_; }

    // The node's own opacity and colour.
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }

    // Hierarchy. Adding a null node, a node that has a parent, or this node or one of its
    // ancestors is refused.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    // Removal leaves the running scene (onExit) and, with cleanup, drops the actions and
    // scheduled calls of the node and its descendants, without calling the actions' stop.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildrenWithCleanup(bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    // Drops the actions and scheduled calls of this node and all its descendants.
    virtual void cleanup();

    // Life in the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // The top of this node's tree (itself when it has no parent).
    Node* getRoot();

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // Scheduling: the node's update(dt) and member selectors.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector, float interval = 0);
    void unschedule(SEL_SCHEDULE selector);
    // Drops the update and every selector of this node.
    void unscheduleAllSelectors();
    // Holds this node's own actions and scheduled calls (not its children's).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    bool isPaused() const { return paused_; }

    // Transforms.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // A touch's location (view coordinates) in this node's space.
    Point convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space (the bounding box after the transform).
    Rect boundingBox() const;

    // Drawing, only while a renderer is attached: visit() applies the node's transform and
    // draws the children of negative z, the node itself (draw()), then the other children.
    // Invisible nodes are skipped with their children.
    virtual void visit();
    virtual void draw();

protected:
    Node();

private:
    void insertChild(Node* child, int zOrder);

    // What actions change every frame, side by side.
    Point position_;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    Point anchor_;
    Point anchorInPoints_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorForPosition_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = false;
    int tag_ = kInvalidTag;
    int zOrder_ = 0;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // retained, by z-order
};

}  // namespace engine
