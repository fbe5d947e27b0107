// A medal pack's button in the in-app store: the product card with its price tag and the medals
// it gives. It keeps its own copy of the product.
#pragma once

#include "menus/InAppProxy.h"
#include "ui/MenuItemFrame.h"

class CMoneyInfo;

class CPurchaseItem : public CMenuItemFrame {
public:
    // An autoreleased button of the frames "purchase_item".
    static CPurchaseItem* CreateInstance(const ProductInfo& product, engine::Ref* target,
                                         engine::SEL_MenuHandler selector);

    const ProductInfo& GetInfo() const { return m_product; }
    // Null without the frame "USD" + whole dollars.
    engine::Sprite* GetPriceTag() const { return m_price; }
    CMoneyInfo* GetMedals() const { return m_medals; }

private:
    CPurchaseItem(const ProductInfo& product, engine::Ref* target,
                  engine::SEL_MenuHandler selector);

    ProductInfo m_product;
    engine::Sprite* m_price = nullptr;  // a child of the button
    CMoneyInfo* m_medals = nullptr;     // a child of the button
};
