/*
 * Shows a medal icon with a number label as its child. The constructor places the label once from
 * the icon's size, and SetMoney then changes only the number.
 */
#include "ui/MoneyInfo.h"

#include "ui/DesignPoint.h"
#include "ui/FrameMgr.h"
#include "ui/Label.h"

namespace {

// The number's centre lies this far right of the icon's centre, in design units.
constexpr int kLabelOffset = 60;
constexpr float kLabelScale = 0.7f;

}  // namespace

CMoneyInfo* CMoneyInfo::Node() {
    return engine::autoreleased(new CMoneyInfo());
}

CMoneyInfo::CMoneyInfo() {
    if (!initWithSpriteFrame(CFrameMgr::Instance()->GetFrame("jewel"))) {
        setAnchorPoint(engine::Point(0.5f, 0.5f));
    }
    m_label = CLabel::labelWithValue(0);
    if (m_label != nullptr) {
        addChild(m_label, 0);
        m_label->setScale(kLabelScale);
        const engine::Size& icon = getTextureRect().size;
        // Half the icon's width reaches its centre, from which the scaled offset is counted.
        m_label->setPosition(icon.width / 2 + DesignLength(kLabelOffset), icon.height / 2);
    }
}

void CMoneyInfo::SetMoney(const CMoney& money) {
    // The amounts are stored even without a label, so GetMoney stays right when the font is
    // missing.
    m_money = money;
    if (m_label != nullptr) {
        m_label->SetVal(money.jewel);
    }
}
