// The small framed panel that describes one item (its description with the name in a head
// colour, and its medal price) and offers up to two answers such as "Buy" and "Cancel". A press
// tells the screen the pressed button's text, then the popup removes itself. It plays no sound
// and takes no touches of its own; only its menu does.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class Menu;
}

class CLabel;
class CMenuItemFrame;
class CMoneyInfo;
struct Item;

class CItemInfoNodeCallBack {
public:
    virtual ~CItemInfoNodeCallBack() {}
    // The text of the pressed button; the popup is still on screen.
    virtual void OnItemInfoClick(const std::string& button) = 0;
};

class CItemInfoNode : public engine::LayerColor {
public:
    // An autoreleased popup; a button text may be null. A second button counts only with a
    // first; each button's frames are its text followed by "1.png" to "3.png".
    static CItemInfoNode* CreateInstance(CItemInfoNodeCallBack& callback, const Item& item,
                                         const char* button1, const char* button2);

    virtual void OnButton1Click(engine::Ref* sender);
    virtual void OnButton2Click(engine::Ref* sender);
    // Places the popup's centre at the point (view units).
    void setPosition(const engine::Point& point) override;
    using engine::LayerColor::setPosition;

    // Leaves the parent, if any.
    void OnHide();
    // Enables or disables the button showing that text; nothing when none does.
    void EnableButton(const std::string& text, bool enable);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // The description, or null when the font is missing.
    CLabel* GetLabel() const { return m_label; }
    engine::LayerColor* GetInner() const { return m_inner; }
    CMoneyInfo* GetPrice() const { return m_price; }
    engine::Menu* GetMenu() const { return m_menu; }
    CMenuItemFrame* GetButton1() const { return m_button1; }
    CMenuItemFrame* GetButton2() const { return m_button2; }

private:
    CItemInfoNode(CItemInfoNodeCallBack& callback, const Item& item, const char* button1,
                  const char* button2);
    void CalcSize();
    void AddButtons(const char* button1, const char* button2);
    void Answer(const std::string& button);

    std::string m_text;
    CLabel* m_label = nullptr;  // a child of the inner layer
    engine::Color3B m_textColor;
    engine::Menu* m_menu = nullptr;  // a child of the inner layer; null without buttons
    CItemInfoNodeCallBack& m_callback;
    int m_width = 0;
    int m_height = 0;
    std::string m_button1Text;
    CMenuItemFrame* m_button1 = nullptr;
    std::string m_button2Text;
    CMenuItemFrame* m_button2 = nullptr;
    bool m_hasButtons;
    engine::LayerColor* m_inner = nullptr;  // the dark panel inside the light border
    CMoneyInfo* m_price = nullptr;          // a child of the inner layer
};
