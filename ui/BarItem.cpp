/*
 * Builds a bar item's picture and decides where it can be hit. The constructor derives a touch
 * rectangle that may be larger than the picture, and IsIn tests points against its size. The
 * touch, click and update handlers are empty defaults; an override of TouchBegan that answers true
 * gets the rest of the touch from the bar.
 */
#include "ui/BarItem.h"

#include <algorithm>

#include "engine/sprite/SpriteFrameCache.h"
#include "foundation/Text.h"
#include "ui/DesignPoint.h"
#include "ui/FrameMgr.h"

namespace {

// The least width and height of an item's touch rectangle, in design units, so that small
// pictures stay easy to hit.
constexpr int kMinTouchSide = 42;

}  // namespace

CBarItem::CBarItem(const std::string& name) {
    engine::SpriteFrame* frame =
        HasExtension(name, "png")
            ? engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)
            : CFrameMgr::Instance()->GetFrame(name);
    if (!initWithSpriteFrame(frame)) {
        setAnchorPoint(engine::Point(0.5f, 0.5f));
    }
    const float least = DesignLength(kMinTouchSide);
    m_touchRect = getTextureRect();
    m_touchRect.size.width = std::max(m_touchRect.size.width, least);
    m_touchRect.size.height = std::max(m_touchRect.size.height, least);
}

void CBarItem::tick(float /*dt*/) {}

bool CBarItem::TouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return false;
}

void CBarItem::TouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void CBarItem::TouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void CBarItem::TouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void CBarItem::OnClick() {}

void CBarItem::OnUpdate() {}

bool CBarItem::IsIn(const engine::Point& point) const {
    engine::Point centre = getPosition();
    if (const engine::Node* bar = getParent()) {
        // Moves the centre from the bar's coordinates to its parent's. A bar at (200, 30) with an
        // anchor offset of (150, 30) has its corner at (50, 0), so an item at (40, 30) is centred
        // at (90, 30).
        centre += bar->getPosition() - bar->getAnchorPointInPoints();
    }
    const engine::Size& size = m_touchRect.size;
    const engine::Rect area(centre.x - size.width / 2, centre.y - size.height / 2, size.width,
                            size.height);
    return area.containsPoint(point);
}
