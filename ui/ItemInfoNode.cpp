/*
 * Builds a popup with an item's description, its price and up to two buttons, and reports the
 * clicked button by its text. The constructor works in a fixed order: the label gets its glyph
 * size, CalcSize derives the popup's size from it, and the inner layer, price and buttons are then
 * placed by that size. A click runs through Answer, which calls the callback and then takes the
 * popup off its parent.
 */
#include "ui/ItemInfoNode.h"

#include <algorithm>

#include "content/Item.h"
#include "engine/base/RefPtr.h"
#include "engine/menu/Menu.h"
#include "foundation/Numeric.h"
#include "foundation/ScaleValue.h"
#include "ui/DesignPoint.h"
#include "ui/Label.h"
#include "ui/MenuItemFrame.h"
#include "ui/MoneyInfo.h"

namespace {

// Design units: the glyph height, the padding around the text, the extra height of the button
// row, the least width, the border, and where the price and the buttons stand.
constexpr int kGlyphHeight = 16;
constexpr float kGlyphAspect = 0.6f;
constexpr int kPadding = 8;
constexpr int kButtonRow = 30;
constexpr int kMinWidth = 200;
constexpr int kBorder = 1;
constexpr int kPriceLeft = 30;
constexpr int kPriceDrop = 9;
constexpr float kPriceScale = 0.8f;
constexpr int kButtonY = 15;

constexpr engine::Color3B kHeadColor{175, 79, 0};

}  // namespace

CItemInfoNode* CItemInfoNode::CreateInstance(CItemInfoNodeCallBack& callback, const Item& item,
                                             const char* button1, const char* button2) {
    return engine::autoreleased(new CItemInfoNode(callback, item, button1, button2));
}

CItemInfoNode::CItemInfoNode(CItemInfoNodeCallBack& callback, const Item& item, const char* button1,
                             const char* button2)
    : LayerColor(engine::Color4B{255, 255, 255, 196}, 0, 0),
      m_callback(callback),
      m_hasButtons(button1 != nullptr) {
    ItemColor colour;
    m_text = item.GetDescribe(colour);
    m_textColor = engine::Color3B{colour.r, colour.g, colour.b};

    const int glyph = ScaleValue(kGlyphHeight);
    m_label = CLabel::labelWithValue(m_text);
    if (m_label != nullptr) {
        m_label->setColor(m_textColor);
        m_label->SetSize(kGlyphAspect * float(glyph), float(glyph));
        m_label->setHeadColor(kHeadColor);
    }
    // Reads the label's content size, so it has to follow SetSize above, and everything placed
    // below needs its result.
    CalcSize();
    setContentSize(engine::Size(float(m_width), float(m_height)));

    const int border = ScaleValue(kBorder);
    // This dark layer is smaller than the white one by the border on each side, and the white left
    // showing forms the frame.
    m_inner = engine::LayerColor::create(engine::Color4B{32, 32, 32, 196},
                                         float(m_width - 2 * border), float(m_height - 2 * border));
    addChild(m_inner);
    m_inner->setPosition(float(border), float(border));

    const float top = float(m_height - glyph - 2 * border);  // the first line's bottom edge
    if (m_label != nullptr) {
        m_inner->addChild(m_label);
        m_label->setPosition((float(m_width - 2 * border) - m_label->GetContentSize().width) / 2,
                             top);
    }

    m_price = CMoneyInfo::Node();
    m_price->SetMoney(CMoney(item.buy_gold, item.buy_jewel));
    m_inner->addChild(m_price);
    m_price->setPosition(float(m_width / 2 - ScaleValue(kPriceLeft)),
                         top - DesignLength(kPriceDrop));
    m_price->setScale(kPriceScale);

    AddButtons(button1, button2);
}

// A missing label counts as empty text. At a scale of 1, a text of 150 x 48 with buttons gives 158
// x 86, and the width is then raised to 200.
void CItemInfoNode::CalcSize() {
    const engine::Size text = m_label != nullptr ? m_label->GetContentSize() : engine::Size();
    m_width = Numeric::ToInt(text.width + DesignLength(kPadding));
    m_height = Numeric::ToInt(text.height + DesignLength(kPadding));
    if (m_hasButtons) {
        m_height += ScaleValue(kButtonRow);
    }
    m_width = std::max(m_width, ScaleValue(kMinWidth));
}

void CItemInfoNode::AddButtons(const char* button1, const char* button2) {
    // Without a first button the second is ignored too, in step with m_hasButtons, which decides
    // whether CalcSize adds the button row.
    if (button1 == nullptr) {
        return;
    }
    m_button1Text = button1;
    m_button1 = CMenuItemFrame::itemFromNormalFrame(
        m_button1Text, this, menu_selector(CItemInfoNode::OnButton1Click), 3);
    m_menu = engine::Menu::createWithItem(m_button1);
    m_inner->addChild(m_menu, 0);
    m_menu->setPosition(float(m_width / 2), DesignLength(kButtonY));
    if (button2 == nullptr) {
        m_button1->setPosition(0, 0);
        return;
    }
    const float quarter = float(m_width / 4);
    // Positions count from the menu's own point at half the width, so in a popup 200 wide the
    // buttons stand at 50 and 150.
    m_button1->setPosition(-quarter, 0);
    m_button2Text = button2;
    m_button2 = CMenuItemFrame::itemFromNormalFrame(
        m_button2Text, this, menu_selector(CItemInfoNode::OnButton2Click), 3);
    m_menu->addChild(m_button2, 0);
    m_button2->setPosition(quarter, 0);
}

// Takes the point as the popup's centre and moves the layer back by half its size; a popup 200 x
// 86 set to (300, 200) starts at (200, 157).
void CItemInfoNode::setPosition(const engine::Point& point) {
    LayerColor::setPosition(
        engine::Point(point.x - float(m_width / 2), point.y - float(m_height / 2)));
}

void CItemInfoNode::OnButton1Click(engine::Ref* /*sender*/) {
    Answer(m_button1Text);
}

void CItemInfoNode::OnButton2Click(engine::Ref* /*sender*/) {
    Answer(m_button2Text);
}

void CItemInfoNode::Answer(const std::string& button) {
    // The screen may drop the popup in its answer; it goes when this call is done.
    const engine::RefPtr<CItemInfoNode> keep(this);
    // The text passed is a member of this popup, so the reference held above also keeps it valid
    // if the callback removes the popup.
    m_callback.OnItemInfoClick(button);
    OnHide();
}

void CItemInfoNode::OnHide() {
    // With no parent nothing happens, so the call from Answer does no harm after the callback has
    // already removed the popup.
    if (engine::Node* parent = getParent()) {
        parent->removeChild(this, true);
    }
}

void CItemInfoNode::EnableButton(const std::string& text, bool enable) {
    // Buttons are found by their text: an unknown text changes nothing, and if both carry the same
    // text only the first is switched.
    if (m_button1 != nullptr && text == m_button1Text) {
        m_button1->setEnabled(enable);
    } else if (m_button2 != nullptr && text == m_button2Text) {
        m_button2->setEnabled(enable);
    }
}
