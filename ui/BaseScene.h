// The frame every screen but the splash is built on: the back key through the key dispatcher, one
// menu for the screen's buttons (z-order 1000; message boxes go above it at 1001), an optional
// "exit" button in the top-left corner, an optional targeted touch registration (priority 0,
// swallowing), scene requests through the scene manager that stop once the screen is closing,
// helpers that add labels, sprites and buttons with the screen's defaults, and a save and restore
// of the buttons' enabled states around a modal popup.
//
// Points and sizes handed to the helpers are in the view's units (design units times the screen
// scale); the scene's own fixed places are design units, scaled here.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Scene.h"
#include "platform/KeyDispatch.h"
#include "ui/TouchDelegate.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

class CLabel;
class CMenuItemFrame;
class CSceneCallBack;
class CSwitchMenuItem;

class CBaseScene : public engine::Scene, public CTouchDelegate, public KeyNotify {
public:
    static constexpr int kMenuZOrder = 1000;
    static constexpr int kTouchPriority = 0;

    ~CBaseScene() override;

    // What the back key and the exit button do; every screen ends it in ShowScene.
    virtual void OnClose() = 0;
    // The exit button: the click sound and OnClose, unless the screen is closing.
    virtual void CloseClick(engine::Ref* sender);
    // The back key (4) calls OnClose and is handled; every other key is not.
    bool onKeyDown(int key) override;
    // Called by ShowScene just before the request goes to the scene manager.
    virtual void OnBeforeShowOtherScene(int id, int param, bool closing);

    // Asks the scene manager for scene id, unless the screen is closing already. Sets the
    // closing flag to closing and ends the touch registration first.
    void ShowScene(int id, int param, bool closing);
    // Asks for scene id (the store pushed over this screen) whatever the closing flag.
    void PushScene(int id, int param);
    bool IsClosing() const { return m_closing; }
    bool IsTouchRegistered() const { return m_touchRegistered; }

    engine::Menu* GetMenu() const { return m_menu; }
    // Adds a button to the menu at z-order 0, placed at the point or left where it is.
    void AddMenuItem(engine::MenuItem* item, const engine::Point& point);
    void AddMenuItem(engine::MenuItem* item);
    // A CMenuItemFrame of frameCount frames, added to the menu at the point.
    CMenuItemFrame* AddMenuItem(const std::string& frameName, engine::Ref* target,
                                engine::SEL_MenuHandler selector, const engine::Point& point,
                                int frameCount);
    CSwitchMenuItem* AddSwitchMenuItem(const std::string& frameName, engine::Ref* target,
                                       engine::SEL_MenuHandler selector,
                                       const engine::Point& point);

    // A text label at the point whose glyphs are 0.6 x size wide and size high, added to the
    // parent (this scene when null); null, adding nothing, when the font is missing.
    CLabel* AddLabel(const std::string& text, const engine::Point& point, int size,
                     engine::Node* parent);
    CLabel* AddLabel(const std::string& text, const engine::Point& point, int size,
                     const engine::Color3B& colour, engine::Node* parent);
    // A sprite of the picture file name (see IsPngFileName) or of the sprite frame name + ".png",
    // added at z-order 0 to the parent (this scene when null); null when it cannot be made.
    engine::Sprite* AddSprite(const std::string& name, const engine::Point& point,
                              engine::Node* parent);
    // A sprite looping the numbered frames of name, delay seconds each; null for no frames.
    engine::Sprite* AddAnimation(const std::string& name, const engine::Point& point,
                                 engine::Node* parent, float delay);
    // Whether the name is a picture file (".png" or ".jpg") rather than a sprite frame.
    static bool IsPngFileName(const std::string& name);
    // An autoreleased sprite of the picture file name, or of the sprite frame name + ".png";
    // null when there is no such picture.
    static engine::Sprite* CreateSprite(const std::string& name);

    // Disables every button of the menu.
    void DisableMenuItems();
    // Keeps every button's enabled state by its place among the menu's children.
    void SaveMenuState();
    // Gives the kept states back, when the menu still has exactly as many children.
    void RestoreMenuState();

protected:
    // The scene manager (not owned), whether the screen shows the exit button and whether it
    // takes touches of its own.
    CBaseScene(CSceneCallBack* callback, bool exitButton, bool touch);

private:
    bool m_closing = false;
    CSceneCallBack* m_callback;
    engine::Menu* m_menu = nullptr;  // a child of the scene
    bool m_touchRegistered;
    std::vector<bool> m_menuStates;
};
