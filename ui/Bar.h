// A panel at a screen edge that holds bar items and slides out of view and back by its short
// side: down and up when it is wider than high (or square), right and left otherwise. It may
// carry a control button, whose two indicators show whether the bar is open or closed, and
// sub-bars that close and open with it.
//
// The bar is not a touch delegate: its owner offers it each touch that begins, the bar hands it
// to the first item that takes it and routes the rest of that touch to the same item.
//
// Points are in the view's units (design units times the screen scale).
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class Event;
class Menu;
class Touch;
}  // namespace engine

class CBarItem;
class CMenuItemFrame;

class CBar : public engine::Sprite {
public:
    static constexpr float kSlideTime = 0.2f;

    // An autoreleased bar showing the sprite frame of exactly that name.
    static CBar* CreateInstance(const std::string& frameName);
    // The same with a control button (frames controlName + "1" to "3") at the bar's right end,
    // reaching above its top edge, and the indicator frames of exactly those names on it.
    static CBar* CreateInstance(const std::string& frameName, const std::string& controlName,
                                const std::string& closedIndicator,
                                const std::string& openIndicator);

    // The control button: closes an open bar, opens a closed one. No sound.
    virtual void OnCtrlClick(engine::Ref* sender);

    // Adds the item as a child, y counted from the middle of the bar's short side.
    void AddItem(CBarItem* item, const engine::Point& point);
    // A sub-bar follows this bar's Close and Open; it is not made a child.
    void AddBar(CBar* bar);
    // Slide out of view (Close) or back (Open) over 0.2 s, also when the bar already is closed
    // or open; a slide started during another goes on from where that one was going, so the
    // moves add up. The sub-bars follow.
    void Close();
    void Open();
    // Tells every item to show whether it can be used.
    void Update();

    // Offers a touch that begins to the items in order; true when one took it.
    bool TouchBegan(engine::Touch* touch, engine::Event* event);
    // Hand the touch on to the item that took it, if any; ending clears it.
    void TouchMoved(engine::Touch* touch, engine::Event* event);
    void TouchEnded(engine::Touch* touch, engine::Event* event);
    void TouchCancelled(engine::Touch* touch, engine::Event* event);

    bool IsOpen() const { return m_open; }
    bool IsHorizontal() const { return m_horizontal; }
    int GetTravel() const { return m_travel; }
    const std::vector<CBarItem*>& GetItems() const { return m_items; }
    CBarItem* GetTouchedItem() const { return m_touched; }
    // The control button, or null.
    CMenuItemFrame* GetCtrlButton() const { return m_ctrlButton; }
    engine::Sprite* GetClosedIndicator() const { return m_closedIndicator; }
    engine::Sprite* GetOpenIndicator() const { return m_openIndicator; }

protected:
    CBar() = default;
    void Init(const std::string& frameName);
    void AddControl(const std::string& controlName, const std::string& closedIndicator,
                    const std::string& openIndicator);

private:
    void Slide(bool open);

    std::vector<CBar*> m_subBars;    // not owned
    std::vector<CBarItem*> m_items;  // children of the bar
    engine::Menu* m_ctrlMenu = nullptr;
    CMenuItemFrame* m_ctrlButton = nullptr;
    engine::Sprite* m_closedIndicator = nullptr;  // children of the control button
    engine::Sprite* m_openIndicator = nullptr;
    CBarItem* m_touched = nullptr;
    engine::Point m_slideEnd;  // where the running slide takes the bar
    int m_travel = 0;          // the short side of the bar
    bool m_open = true;
    bool m_horizontal = true;
};
