// The medal display: the "jewel" icon with the medal count to its right. It keeps the gold too
// but shows only the medals.
#pragma once

#include "engine/sprite/Sprite.h"
#include "state/Money.h"

class CLabel;

class CMoneyInfo : public engine::Sprite {
public:
    // An autoreleased display showing 0.
    static CMoneyInfo* Node();

    void SetMoney(const CMoney& money);
    const CMoney& GetMoney() const { return m_money; }
    // The number, or null when the font is missing.
    CLabel* GetLabel() const { return m_label; }

private:
    CMoneyInfo();

    CMoney m_money;
    CLabel* m_label = nullptr;  // a child of the display
};
