// The tower upgrade dialog: a modal panel at the screen centre that compares the tower's current
// level with the level an upgrade would give (damage, range, speed, name, fee and the level's
// extra effects or aura bonuses), offers the two branches at level 3, and buys one level per tap
// of "Upgrade" through its callback (the tower's OnUpgradeClick, which pays and changes the
// tower). It stays open after an upgrade and shows the next one, until "Close".
//
// While it is open it takes every touch at a priority ahead of the menus, letting through only
// those on a button that would react; when the battle ends it goes inert and stays on screen.
//
// The one callback type of the game, CSolider::UpgradeCall, is instantiated in
// SoliderProperty.cpp.
#pragma once

#include <string>
#include <vector>

#include "content/Globaldef.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/touch/TouchDelegate.h"
#include "state/GData.h"
#include "ui/DesignPoint.h"

class CLabel;
class CMenuItemFrame;

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

template <class CallBack>
class CSoliderProperty : public engine::Node, public engine::TouchDelegate, public CGDataCallBack {
public:
    // The touch priority: ahead of the engine's menus (-128).
    static constexpr int kTouchPriority = -129;

    // An autoreleased dialog over the tower's levels (auras applied, level 1 first) at its
    // current level. callback(dialog, new level) carries an upgrade out.
    static CSoliderProperty* CreateInstance(const CallBack& callback,
                                            const std::vector<Globaldef::SoliderInfo>& levels,
                                            int level);
    ~CSoliderProperty() override;

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    virtual bool TouchBegan(engine::Touch* touch);
    virtual void OnHide() {}
    virtual void OnButtonClose(engine::Ref* sender);
    virtual void OnButtonUpgrade(engine::Ref* sender);
    virtual void OnButton1(engine::Ref* sender);
    virtual void OnButton2(engine::Ref* sender);
    void OnBattleEndFlagChanged(bool flag) override;
    void OnMoneyChanged(float gold) override;

    // Closes the dialog: no more touches, off the scene.
    void Hide();

    int GetLevel() const { return m_level; }
    // The level the rows compare the current one with: the next one, or the current one at a
    // final level.
    int GetShownLevel() const;
    int GetBranch() const { return m_branch; }
    bool HasNext() const { return m_hasNext; }
    bool IsShown() const { return m_shown; }
    engine::Sprite* GetPicture() const { return m_picture; }
    CMenuItemFrame* GetUpgradeButton() const { return m_upgrade; }
    CMenuItemFrame* GetCloseButton() const { return m_close; }
    // Branch item 0 or 1; null when absent.
    CMenuItemFrame* GetBranchItem(int i) const;
    engine::Sprite* GetChoiceMarker() const { return m_marker; }
    const std::vector<CLabel*>& GetDataLabels() const { return m_labels; }
    CLabel* GetFeeLabel() const { return m_feeLabel; }

private:
    CSoliderProperty(const CallBack& callback, const std::vector<Globaldef::SoliderInfo>& levels,
                     int level);

    // The level that "Upgrade" buys.
    int NextLevel() const;
    // The level's entry; an empty one for a level the list lacks.
    const Globaldef::SoliderInfo& Entry(int level) const;
    int Fee() const;
    // The battle is over: the buttons stay disabled.
    static bool Ended() { return CGData::Instance().GetBattleEndFlag(); }
    void SetUpgradeState();

    void InitUpgradeType();
    void AddChoice(int level, DesignPoint position, engine::SEL_MenuHandler handler);
    void SelectUpgrade(int i);

    void ShowData();
    void ShowDamage();
    void ShowRange();
    void ShowRate();
    void ShowName();
    void ShowPrice();
    void ShowExtra();
    // Labels on the picture at design points; the glyph size in view points.
    CLabel* AddLabel(const std::string& text, DesignPoint point, int size,
                     const engine::Color3B& colour, bool left);
    void AddLabelInt(int current, int shown, DesignPoint point, int size);
    void AddLabelFloat(float current, float shown, DesignPoint point, int size);

    std::vector<CLabel*> m_labels;  // children of the picture
    engine::Menu* m_menu = nullptr;
    CMenuItemFrame* m_upgrade = nullptr;
    CMenuItemFrame* m_close = nullptr;
    CMenuItemFrame* m_items[2] = {nullptr, nullptr};
    engine::Sprite* m_picture = nullptr;  // empty without its frame
    engine::Sprite* m_marker = nullptr;
    CallBack m_callback;
    std::vector<Globaldef::SoliderInfo> m_levels;
    int m_level;
    bool m_shown = true;
    int m_branch = -1;
    std::vector<DesignPoint> m_positions;
    std::vector<std::string> m_animations;
    engine::Rect m_pictureRect;
    bool m_hasNext;
    bool m_touchRegistered = true;
    CLabel* m_feeLabel = nullptr;
};
