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
    const Point& getPosition() const { return m_position; }
    // Pixels equal points: the content scale is 1 (Director::getContentScaleFactor).
    void setPositionInPixels(const Point& position) { setPosition(position); }
    const Point& getPositionInPixels() const { return m_position; }
    void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return m_anchor; }
    const Point& getAnchorPointInPoints() const { return m_anchorInPoints; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    const Size& getContentSizeInPixels() const { return m_contentSize; }
    void setScale(float scale);
    void setScaleX(float scale) { m_scaleX = scale; }
    void setScaleY(float scale) { m_scaleY = scale; }
    float getScale() const { return m_scaleX; }  // the horizontal scale
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }
    void setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorForPosition = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorForPosition; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    int getZOrder() const { return m_zOrder; }

    // The node's own opacity and colour.
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }

    // Hierarchy. Adding a null node, a node that has a parent, or this node or one of its
    // ancestors is refused.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    Node* getParent() const { return m_parent; }
    const std::vector<Node*>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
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
    bool isRunning() const { return m_running; }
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
    bool isPaused() const { return m_paused; }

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
    Point m_position;
    std::uint8_t m_opacity = 255;
    Color3B m_color;
    Point m_anchor;
    Point m_anchorInPoints;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    bool m_ignoreAnchorForPosition = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_paused = false;
    int m_tag = kInvalidTag;
    int m_zOrder = 0;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;  // retained, by z-order
};

}  // namespace engine
