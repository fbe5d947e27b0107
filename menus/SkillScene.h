// The skill screen: the nine skills as icons with their levels, the selected skill's description
// and the price of its next level, which the player buys with gold and medals, or the way to the
// in-app store when the money falls short. A locked skill shows what unlocks it. A bought level
// is saved at once, updates the player's skill bonus and runs the event check, which may unlock
// more skills.
#pragma once

#include "state/GData.h"
#include "ui/BaseScene.h"

class CLabel;
class CMenuItemFrame;
class CMoneyInfo;
class CSkillMenuItem;

class CSkillScene : public CBaseScene, public CGDataCallBack {
public:
    static constexpr int kSkills = 9;
    // The colour of a locked skill's description.
    static constexpr engine::Color3B kLockedColor{255, 255, 0};

    explicit CSkillScene(CSceneCallBack* callback);
    ~CSkillScene() override;

    // Makes the nine icons, each tilted a few degrees at random.
    void Init();
    // Every icon shows its saved level again, the locked ones in their locked look.
    void Check();
    // Shows "Upgrade" when the selected skill's next level can be bought and paid, "Getmore"
    // when it can be bought but not paid, neither (nor the price) otherwise.
    void CheckUpgrade();

    void OnClose() override;
    // A skill icon: selects it and describes it.
    virtual void SkillSelect(engine::Ref* sender);
    // Buys the selected skill's next level.
    virtual void OnUpgrade(engine::Ref* sender);
    // Opens the in-app store over the screen.
    virtual void OnGetMore(engine::Ref* sender);
    // The saved money changed: the display and the buttons follow.
    void OnMoneyBagChanged(int flag) override;

    CSkillMenuItem* GetSkillItem(int skill) const { return m_items[skill]; }
    CSkillMenuItem* GetSelected() const { return m_selected; }
    // Null until the first selection.
    CLabel* GetDescription() const { return m_description; }
    CMoneyInfo* GetPrice() const { return m_price; }
    CMoneyInfo* GetMoney() const { return m_money; }
    CMenuItemFrame* GetGetMoreButton() const { return m_getMore; }
    CMenuItemFrame* GetUpgradeButton() const { return m_upgrade; }

private:
    CSkillMenuItem* m_items[kSkills] = {};  // buttons of the menu
    CSkillMenuItem* m_selected = nullptr;
    CLabel* m_description = nullptr;  // a child of the scene once made
    CMoneyInfo* m_price = nullptr;    // a child of the scene once made
    CMoneyInfo* m_money = nullptr;    // a child of the scene
    CMenuItemFrame* m_getMore = nullptr;
    CMenuItemFrame* m_upgrade = nullptr;
};
