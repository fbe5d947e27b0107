/*
 * Lays out one card per product of CInAppProxy and forwards a pressed card's id to it. The scene
 * does not wait for the result: it listens to CGData and redraws the medals from the saved money
 * on each change.
 */
#include "menus/InappScene.h"

#include "engine/platform/FileUtils.h"
#include "foundation/Audio.h"
#include "foundation/ScaleValue.h"
#include "menus/InAppProxy.h"
#include "menus/PurchaseItem.h"
#include "state/GStorageData.h"
#include "ui/DesignPoint.h"
#include "ui/MoneyInfo.h"
#include "ui/SceneCode.h"

namespace {

// Design units: the first card's centre and the steps of the two-column grid.
constexpr int kCardX = 135;
constexpr int kCardY = 230;
constexpr int kCardColumnStep = 210;
constexpr int kCardRowStep = 70;
constexpr int kHelpGlyph = 10;

constexpr const char* kHelp =
    "If you have purchased and have not received medals, please click\nit again. It will work a "
    "treat.";

}  // namespace

CInappScene::CInappScene(CSceneCallBack* callback) : CBaseScene(callback, true, true) {
    engine::FileUtils::setPopupNotify(false);
    AddSprite("background", DesignPoint(240, 160), nullptr);
    const std::vector<ProductInfo>& products = CInAppProxy::Instance().GetProductInfos();
    for (int i = 0; i < int(products.size()); ++i) {
        // Two cards per row, filled left to right: card 3 stands at x 135 + 210 = 345, y 230 - 70
        // = 160.
        AddMenuItem(
            CPurchaseItem::CreateInstance(products[i], this,
                                          menu_selector(CInappScene::OnPurchase)),
            DesignPoint(kCardX + kCardColumnStep * (i % 2), kCardY - kCardRowStep * (i / 2)));
    }
    m_money = CMoneyInfo::Node();
    addChild(m_money);
    m_money->setPosition(DesignPoint(340, 290));
    m_money->SetMoney(CGStorageData::Instance().money);
    AddLabel(kHelp, DesignPoint(50, 45), ScaleValue(kHelpGlyph), nullptr);
    // Joined last, because OnMoneyBagChanged uses m_money without a null check.
    CGData::Instance().Join(this);
}

CInappScene::~CInappScene() {
    // Pairs with the Join in the constructor; otherwise CGData would go on notifying a destroyed
    // scene.
    CGData::Instance().Leave(this);
}

void CInappScene::OnPurchase(engine::Ref* sender) {
    if (auto* item = dynamic_cast<CPurchaseItem*>(sender)) {
        CInAppProxy::Instance().Purchase(item->GetInfo().id);
    }
}

void CInappScene::OnMoneyBagChanged(int /*flag*/) {
    m_money->SetMoney(CGStorageData::Instance().money);
}

void CInappScene::OnClose() {
    CAudio::Instance()->ButtonClick();
    ShowScene(SCENE_POP, 0, true);
}
