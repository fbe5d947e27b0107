// The game's modal dialog: a picture centred on the screen over a dimmed screen, with up to three
// buttons (no box of the game has a third one). While it is up it takes every touch but those on
// its own buttons (touch priority -129, ahead of every menu) and hears keys before the screen
// under it. A press plays the click sound and fades the picture out; when the fade ends the box
// reports the button's number to its callback, leaves the touch and key dispatchers and removes
// itself from its parent.
//
// T is the callback, called with (the box as void*, button number): a plain function or a bound
// member (fund::BindMember0). The box adds itself to its parent when it is made; the maker then
// autoreleases it, so the parent holds the only reference.
//
// Points are in the view's units (design units times the screen scale); the box's own layout is
// in design units, scaled here.
#pragma once

#include <string>

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/menu/Menu.h"
#include "engine/scene/LayerColor.h"
#include "engine/sprite/Sprite.h"
#include "engine/touch/TouchDispatcher.h"
#include "foundation/Audio.h"
#include "foundation/Fund.h"
#include "foundation/ScaleValue.h"
#include "foundation/TouchHelper.h"
#include "platform/KeyDispatch.h"
#include "ui/BaseScene.h"
#include "ui/DesignPoint.h"
#include "ui/MenuItemFrame.h"
#include "ui/SpiderAction.h"
#include "ui/TouchDelegate.h"

template <class T>
class CMessageBox : public engine::Node, public CTouchDelegate, public KeyNotify {
public:
    static constexpr int kZOrder = CBaseScene::kMenuZOrder + 1;
    static constexpr int kTouchPriority = engine::TouchDispatcher::kMenuHandlerPriority - 1;
    static constexpr float kFadeTime = 0.5f;

    // Shows the box on parent (a scene). A button without a name is absent; button 2 counts only
    // together with button 1. A picture that cannot be found leaves the box without one: the dim
    // layer and the buttons stay and the box answers as usual.
    CMessageBox(engine::Node* parent, const T& callback, const std::string& picture,
                const char* button1, const char* button2 = nullptr)
        : m_hMargin(ScaleValue(10)), m_vMargin(ScaleValue(40)), m_callback(callback) {
        KeyDispatch::Instance()->Reg(this);
        parent->addChild(this, kZOrder);
        setPosition(DesignPoint(240, 160));
        AddTouchDelegate(kTouchPriority, true);

        m_dim = engine::LayerColor::create(engine::Color4B{64, 64, 64, 64}, DesignLength(480),
                                           DesignLength(320));
        addChild(m_dim);
        m_dim->setPosition(-DesignLength(240), -DesignLength(160));

        engine::Sprite* sprite = CBaseScene::CreateSprite(picture);
        if (sprite != nullptr) {
            m_rect = sprite->getTextureRect();
            m_picture = sprite;
        } else {
            m_picture = engine::Node::create();  // keeps the fades' timing
        }
        addChild(m_picture);
        m_picture->setOpacity(0);
        m_picture->runAction(engine::Sequence::create(
            engine::FadeIn::create(kFadeTime),
            CSpiderAction<ShowCall>::CreateInstance(ShowCall(this, &CMessageBox::OnShow))));

        if (button1 == nullptr) {
            return;
        }
        m_buttons[0] = CMenuItemFrame::itemFromNormalFrame(
            button1, this, menu_selector(CMessageBox::OnButton1), 3);
        m_menu = engine::Menu::createWithItem(m_buttons[0]);
        addChild(m_menu, CBaseScene::kMenuZOrder);
        m_menu->setPosition(0, 0);
        const float w = m_rect.size.width;
        const float y = float(m_vMargin) - m_rect.size.height / 2;
        if (button2 == nullptr) {
            m_buttons[0]->setPosition(0, y);
            return;
        }
        m_buttons[1] = CMenuItemFrame::itemFromNormalFrame(
            button2, this, menu_selector(CMessageBox::OnButton2), 3);
        m_menu->addChild(m_buttons[1], 0);
        m_buttons[0]->setPosition(w / 3 - float(m_hMargin) - w / 2, y);
        m_buttons[1]->setPosition(2 * w / 3 + float(m_hMargin) - w / 2, y);
    }

    ~CMessageBox() override {
        if (m_keyRegistered) {
            KeyDispatch::Instance()->Unreg(this);
        }
        if (m_touchRegistered) {
            RemoveTouchDelegate();
        }
    }

    // Runs when a button has closed the box, before it leaves its parent.
    virtual void OnHide() {}
    // Runs when the fade-in has ended.
    virtual void OnShow() {}
    virtual void OnButton1(engine::Ref* /*sender*/) { Press(1); }
    virtual void OnButton2(engine::Ref* /*sender*/) { Press(2); }
    virtual void OnButton3(engine::Ref* /*sender*/) { Press(3); }

    // Lets a touch on one of the buttons through to the box's menu and swallows every other.
    bool TouchBegan(engine::Touch* touch) override {
        if (m_menu == nullptr) {
            return true;
        }
        const engine::Point point = GetGlTouchPoint(touch);
        for (engine::Node* child : m_menu->getChildren()) {
            auto* item = dynamic_cast<CMenuItemFrame*>(child);
            if (item != nullptr && item->GetRect().containsPoint(point)) {
                return false;
            }
        }
        return true;
    }

    // The back key presses the highest-numbered button there is (button 1 when there is none).
    bool onKeyDown(int key) override {
        if (key != KeyDispatch::kBackKey) {
            return false;
        }
        if (m_buttons[2] != nullptr) {
            OnButton3(nullptr);
        } else if (m_buttons[1] != nullptr) {
            OnButton2(nullptr);
        } else {
            OnButton1(nullptr);
        }
        return true;
    }

    // The end of the fade-out: the callback first, then the box goes (this may destroy it).
    void AnimationEnd(int button) {
        m_callback(static_cast<void*>(this), button);
        if (!m_touchRegistered) {
            return;
        }
        OnHide();
        m_touchRegistered = false;
        RemoveTouchDelegate();
        m_keyRegistered = false;
        KeyDispatch::Instance()->Unreg(this);
        removeFromParentAndCleanup(true);
    }

    // A sprite (see CBaseScene::CreateSprite) added at the point counted from the picture's
    // lower-left corner; null when it cannot be made.
    engine::Sprite* AddSprite(const std::string& name, const engine::Point& point) {
        engine::Sprite* sprite = CBaseScene::CreateSprite(name);
        if (sprite != nullptr) {
            addChild(sprite, 0);
            sprite->setPosition(point -
                                engine::Point(m_rect.size.width / 2, m_rect.size.height / 2));
        }
        return sprite;
    }

    // The touch's point relative to the screen centre, where the box stands.
    static engine::Point GetGlTouchPoint(engine::Touch* touch) {
        return TouchHelper::GetGlTouchPoint(touch) - DesignPoint(240, 160);
    }

    bool IsClosing() const { return m_closing; }
    // The picture: a sprite, or an empty node when the picture was missing.
    engine::Node* GetPicture() const { return m_picture; }
    // The picture's size; empty when it was missing.
    const engine::Rect& GetPictureRect() const { return m_rect; }
    engine::LayerColor* GetDimLayer() const { return m_dim; }
    engine::Menu* GetMenu() const { return m_menu; }
    // Button 1 to 3, or null when absent.
    CMenuItemFrame* GetButton(int n) const { return n >= 1 && n <= 3 ? m_buttons[n - 1] : nullptr; }

private:
    using ShowCall = fund::BindMember0<CMessageBox, void (CMessageBox::*)()>;
    using EndCall = fund::BindMember1<CMessageBox, void (CMessageBox::*)(int), int>;

    void Press(int button) {
        if (m_clickSound) {
            CAudio::Instance()->ButtonClick();
        }
        if (m_closing) {
            return;
        }
        m_closing = true;
        m_picture->runAction(engine::Sequence::create(
            engine::FadeOut::create(kFadeTime), CSpiderAction<EndCall>::CreateInstance(EndCall(
                                                    this, &CMessageBox::AnimationEnd, button))));
    }

    int m_hMargin;  // how far two buttons move apart from the thirds of the picture
    int m_vMargin;  // the button row's centre above the picture's lower edge
    T m_callback;
    engine::Node* m_picture = nullptr;    // a child of the box
    engine::LayerColor* m_dim = nullptr;  // a child of the box; never fades
    CMenuItemFrame* m_buttons[3] = {nullptr, nullptr, nullptr};
    engine::Menu* m_menu = nullptr;  // a child of the box holding the buttons; null without any
    engine::Rect m_rect;             // the picture's frame rectangle
    bool m_clickSound = true;
    bool m_touchRegistered = true;
    bool m_keyRegistered = true;
    bool m_closing = false;
};
