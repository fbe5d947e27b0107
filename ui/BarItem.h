// A touchable picture on a sliding bar (CBar). The bar is not a touch delegate: its owner hands it
// each touch, and the bar offers it to its items in turn. The default item takes no touch and
// does nothing; the battle's drag items and buttons override what they need.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class CBarItem : public engine::Sprite {
public:
    // Not called by the bar; kept for items that want a per-frame hook.
    virtual void tick(float dt);
    // Answers false: the item does not take the touch.
    virtual bool TouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void TouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void TouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void TouchCancelled(engine::Touch* touch, engine::Event* event);
    virtual void OnClick();
    // Shows whether the item can be used now; the bar's Update calls it.
    virtual void OnUpdate();

    void Update() { OnUpdate(); }
    // Whether a point in the coordinates of the bar's parent lies in the item's touch rectangle,
    // centred on the item (the bar's scale and rotation are not taken into account).
    bool IsIn(const engine::Point& point) const;
    const engine::Rect& GetTouchRect() const { return m_touchRect; }

protected:
    // The sprite frame name + ".png" (name itself when it ends in ".png"); the touch rectangle is
    // the frame's, each side at least 42 design units.
    explicit CBarItem(const std::string& name);

private:
    engine::Rect m_touchRect;
};
