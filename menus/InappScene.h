// The in-app store, pushed over the screen that opened it: one button per medal pack, the
// player's medals and a help text. A purchase goes to the billing through the store's proxy;
// its result may arrive while the store is up, and the medal display follows the saved money.
#pragma once

#include "state/GData.h"
#include "ui/BaseScene.h"

class CMoneyInfo;

class CInappScene : public CBaseScene, public CGDataCallBack {
public:
    explicit CInappScene(CSceneCallBack* callback);
    ~CInappScene() override;

    // A pack's button: asks for that purchase.
    virtual void OnPurchase(engine::Ref* sender);
    // The saved money changed.
    void OnMoneyBagChanged(int flag) override;
    // The exit button and the back key: back to the screen below.
    void OnClose() override;

    CMoneyInfo* GetMoney() const { return m_money; }

private:
    CMoneyInfo* m_money = nullptr;  // a child of the scene
};
