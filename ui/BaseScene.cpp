/*
 * Gives a screen its menu, optional exit button, key handling and touch registration, and handles
 * the change to another scene. The constructor sets these up and the destructor ends the
 * registrations still in place. ShowScene calls the hook for derived scenes, drops the touch
 * registration and then tells the callback through PushScene. The remaining methods build buttons,
 * labels, sprites and animations, or save and restore which menu items are enabled.
 */
#include "ui/BaseScene.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/Sprite.h"
#include "foundation/Audio.h"
#include "foundation/Text.h"
#include "ui/DesignPoint.h"
#include "ui/FrameMgr.h"
#include "ui/Label.h"
#include "ui/MenuItemFrame.h"
#include "ui/SceneCallBack.h"
#include "ui/SwitchMenuItem.h"

namespace {

// Where the exit button stands, in design units, and how much it is shrunk.
constexpr int kExitX = 30;
constexpr int kExitY = 295;
constexpr float kExitScale = 0.7f;

// Glyphs of the scene's labels are this share of their height wide.
constexpr float kGlyphAspect = 0.6f;

}  // namespace

// A null callback is accepted; PushScene then does nothing. m_touchRegistered records whether a
// touch delegate still has to be removed.
CBaseScene::CBaseScene(CSceneCallBack* callback, bool exitButton, bool touch)
    : m_callback(callback), m_touchRegistered(touch) {
    // Registered now, so that every box opened over the screen later hears keys before it.
    KeyDispatch::Instance()->Reg(this);
    CFrameMgr::Instance();  // the sheets are loaded before the screen builds anything
    m_menu = engine::Menu::create();
    addChild(m_menu, kMenuZOrder);
    // At the origin, so that item positions can be given in the scene's own coordinates.
    m_menu->setPosition(0, 0);
    if (exitButton) {
        CMenuItemFrame* exit = CMenuItemFrame::itemFromNormalFrame(
            "exit", this, menu_selector(CBaseScene::CloseClick), 3);
        // Without its picture the exit button is left out of the menu.
        if (exit->GetSprite() != nullptr) {
            AddMenuItem(exit, DesignPoint(kExitX, kExitY));
            exit->setScale(kExitScale);
        }
    }
    if (touch) {
        AddTouchDelegate(kTouchPriority, true);
    }
}

CBaseScene::~CBaseScene() {
    // ShowScene may have removed the delegate already; the flag keeps it from being removed twice.
    if (m_touchRegistered) {
        RemoveTouchDelegate();
    }
    KeyDispatch::Instance()->Unreg(this);
}

void CBaseScene::CloseClick(engine::Ref* /*sender*/) {
    // Once the scene is closing, further taps do nothing and make no sound.
    if (m_closing) {
        return;
    }
    CAudio::Instance()->ButtonClick();
    OnClose();
}

bool CBaseScene::onKeyDown(int key) {
    if (key != KeyDispatch::kBackKey) {
        return false;
    }
    // The back key leads to the same OnClose as the exit button, but without the click sound.
    OnClose();
    return true;
}

void CBaseScene::OnBeforeShowOtherScene(int /*id*/, int /*param*/, bool /*closing*/) {}

void CBaseScene::ShowScene(int id, int param, bool closing) {
    if (m_closing) {
        return;
    }
    // Set before the hook runs, so that a ShowScene called from inside the hook returns at once
    // when this one closes the scene. With closing false the flag stays false, and the scene can
    // show others later.
    m_closing = closing;
    OnBeforeShowOtherScene(id, param, closing);
    if (m_touchRegistered) {
        // The delegate is dropped whether or not the scene is closing, and the cleared flag tells
        // the destructor that this is done.
        m_touchRegistered = false;
        RemoveTouchDelegate();
    }
    // The callback comes last, after the hook has run and the touch delegate is gone.
    PushScene(id, param);
}

void CBaseScene::PushScene(int id, int param) {
    if (m_callback != nullptr) {
        m_callback->OnSceneEnd(this, id, param);
    }
}

void CBaseScene::AddMenuItem(engine::MenuItem* item, const engine::Point& point) {
    AddMenuItem(item);
    item->setPosition(point);
}

void CBaseScene::AddMenuItem(engine::MenuItem* item) {
    m_menu->addChild(item, 0);
}

CMenuItemFrame* CBaseScene::AddMenuItem(const std::string& frameName, engine::Ref* target,
                                        engine::SEL_MenuHandler selector,
                                        const engine::Point& point, int frameCount) {
    CMenuItemFrame* item =
        CMenuItemFrame::itemFromNormalFrame(frameName, target, selector, frameCount);
    AddMenuItem(item, point);
    return item;
}

CSwitchMenuItem* CBaseScene::AddSwitchMenuItem(const std::string& frameName, engine::Ref* target,
                                               engine::SEL_MenuHandler selector,
                                               const engine::Point& point) {
    CSwitchMenuItem* item = CSwitchMenuItem::itemFromFrameName(frameName, target, selector);
    AddMenuItem(item, point);
    return item;
}

CLabel* CBaseScene::AddLabel(const std::string& text, const engine::Point& point, int size,
                             engine::Node* parent) {
    CLabel* label = CLabel::labelWithValue(text);
    // No label means nothing is added, and the caller gets null and must check for it, as the
    // overload with a colour does.
    if (label == nullptr) {
        return nullptr;
    }
    label->setPosition(point);
    (parent != nullptr ? parent : this)->addChild(label);
    // The size is the glyph height: 20 gives glyphs 12 wide and 20 high.
    label->SetSize(kGlyphAspect * float(size), float(size));
    return label;
}

CLabel* CBaseScene::AddLabel(const std::string& text, const engine::Point& point, int size,
                             const engine::Color3B& colour, engine::Node* parent) {
    CLabel* label = AddLabel(text, point, size, parent);
    if (label != nullptr) {
        label->setColor(colour);
    }
    return label;
}

engine::Sprite* CBaseScene::AddSprite(const std::string& name, const engine::Point& point,
                                      engine::Node* parent) {
    engine::Sprite* sprite = CreateSprite(name);
    if (sprite == nullptr) {
        return nullptr;
    }
    (parent != nullptr ? parent : this)->addChild(sprite, 0);
    sprite->setPosition(point);
    return sprite;
}

engine::Sprite* CBaseScene::AddAnimation(const std::string& name, const engine::Point& point,
                                         engine::Node* parent, float delay) {
    const CFrameMgr::FrameList& frames = CFrameMgr::Instance()->GetFrames(name);
    // Leaving here on an empty list also keeps front() below from being called without a frame.
    if (frames.empty()) {
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frames.front());
    sprite->runAction(engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::create(frames, delay))));
    (parent != nullptr ? parent : this)->addChild(sprite, 0);
    sprite->setPosition(point);
    return sprite;
}

bool CBaseScene::IsPngFileName(const std::string& name) {
    // Despite the name, a jpg file counts too.
    return HasExtension(name, "png") || HasExtension(name, "jpg");
}

engine::Sprite* CBaseScene::CreateSprite(const std::string& name) {
    // A name with a picture extension is loaded as a file, and other names are looked up as
    // frames: "box.png" goes to create, "box" to GetFrame.
    if (IsPngFileName(name)) {
        return engine::Sprite::create(name);
    }
    return engine::Sprite::createWithSpriteFrame(CFrameMgr::Instance()->GetFrame(name));
}

void CBaseScene::DisableMenuItems() {
    for (engine::Node* child : m_menu->getChildren()) {
        // Children that are not menu items have no enabled state to change and are passed over.
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) {
            item->setEnabled(false);
        }
    }
}

void CBaseScene::SaveMenuState() {
    const auto& children = m_menu->getChildren();
    // One slot for each child, so that slot i belongs to child i. A child that is not a menu item
    // leaves its slot false, and RestoreMenuState passes over it.
    m_menuStates.assign(children.size(), false);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(children[i])) {
            m_menuStates[i] = item->isEnabled();
        }
    }
}

void CBaseScene::RestoreMenuState() {
    const auto& children = m_menu->getChildren();
    // States are matched to children by place alone. After a child was added or removed they would
    // land on the wrong items, so nothing is restored then. The count does not show a changed
    // order, so the children must keep their places between saving and restoring.
    if (children.size() != m_menuStates.size()) {
        return;
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(children[i])) {
            item->setEnabled(m_menuStates[i]);
        }
    }
}
