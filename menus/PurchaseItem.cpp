/*
 * Builds a store button by laying a price tag and a money display over a framed menu item, both
 * filled from the product handed in.
 */
#include "menus/PurchaseItem.h"

#include <string>

#include "engine/sprite/Sprite.h"
#include "foundation/Numeric.h"
#include "ui/BaseScene.h"
#include "ui/DesignPoint.h"
#include "ui/MoneyInfo.h"

// The button comes back autoreleased, so the caller must add it to a parent or retain it to keep
// it.
CPurchaseItem* CPurchaseItem::CreateInstance(const ProductInfo& product, engine::Ref* target,
                                             engine::SEL_MenuHandler selector) {
    return engine::autoreleased(new CPurchaseItem(product, target, selector));
}

CPurchaseItem::CPurchaseItem(const ProductInfo& product, engine::Ref* target,
                             engine::SEL_MenuHandler selector)
    : CMenuItemFrame("purchase_item", target, selector, 3), m_product(product) {
    // The tags are named by whole dollars: 0.99 is "USD1", 19.99 "USD20".
    const int dollars = Numeric::ToInt(double(product.price) + 0.1);
    m_price = CBaseScene::CreateSprite("USD" + std::to_string(dollars));
    // Without a matching frame the button is still built, just with no tag.
    if (m_price != nullptr) {
        addChild(m_price);
        m_price->setPosition(DesignPoint(140, 44));
    }
    m_medals = CMoneyInfo::Node();
    m_medals->SetMoney(CMoney(product.gold, product.jewel));
    addChild(m_medals);
    m_medals->setPosition(DesignPoint(50, 25));
}
