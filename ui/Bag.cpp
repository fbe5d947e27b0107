/*
 * Shows a list of item ids one page at a time in a fixed set of cells. Update stores the list,
 * InitShop copies one page of it into the page ids, and ShowShop hands these to the cells; the
 * page buttons change the page number and use the same path. Touch lookups run the other way, from
 * a point to a list index and the id shown there. Between Init and destruction the grid is joined
 * to the data hub, whose money callback refreshes the money display.
 */
#include "ui/Bag.h"

#include <algorithm>

#include "engine/menu/Menu.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "foundation/Audio.h"
#include "foundation/Numeric.h"
#include "foundation/ScaleValue.h"
#include "state/GStorageData.h"
#include "ui/BagItem.h"
#include "ui/DesignPoint.h"
#include "ui/FrameMgr.h"
#include "ui/MenuItemFrame.h"
#include "ui/MoneyInfo.h"

namespace {

// The layout in design units, from the grid's lower-left corner: the first cell's centre, the
// step between cells, and the area the cells cover (left, bottom, right, top).
constexpr int kFirstCellX = 31;
// The centre height of the top row: the cells end at 34 + 4 * 54 = 250, and half a cell below that
// is 223.
constexpr int kFirstCellY = 223;
constexpr int kCellWidth = 53;
constexpr int kCellHeight = 54;
constexpr int kCellsLeft = 5;
constexpr int kCellsBottom = 34;
constexpr int kCellsRight = kCellsLeft + CBag::kColumns * kCellWidth;
constexpr int kCellsTop = kCellsBottom + CBag::kRows * kCellHeight;

}  // namespace

CBag* CBag::CreateInstance(const std::string& frameName) {
    CBag* bag = engine::autoreleased(new CBag());
    bag->Init(frameName);
    return bag;
}

void CBag::Init(const std::string& frameName) {
    if (!initWithSpriteFrame(
            engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName))) {
        setAnchorPoint(engine::Point(0.5f, 0.5f));
    }
    m_pre = AddMenuItem("Pre", this, menu_selector(CBag::OnPre), DesignPoint(28, 20), 3);
    m_next = AddMenuItem("Next", this, menu_selector(CBag::OnNext), DesignPoint(358, 20), 3);
    m_money = CMoneyInfo::Node();
    addChild(m_money);
    m_money->setPosition(DesignPoint(170, 20));
    m_money->SetMoney(CGStorageData::Instance().money);
    // Both buttons stay off until Update supplies a list to page through.
    m_pre->setEnabled(false);
    m_next->setEnabled(false);
    for (int cell = 0; cell < kPageSize; ++cell) {
        // Cell 9 is row 1, column 2, so its centre is (31 + 106, 223 - 54) = (137, 169) in design
        // units.
        const int row = cell / kColumns;
        const int column = cell % kColumns;
        m_cells[cell] = CBagItem::CreateInstance("square1.png");
        m_cells[cell]->setPosition(
            DesignPoint(kFirstCellX + kCellWidth * column, kFirstCellY - kCellHeight * row));
        addChild(m_cells[cell]);
    }
    // Joined last, because the hub's callback uses m_money, which must exist by then.
    CGData::Instance().Join(this);
}

CBag::~CBag() {
    CGData::Instance().Leave(this);
}

void CBag::OnPre(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    // The range is not checked here: the button is enabled only while a previous page exists, and
    // CheckPreAndNextBtn has to follow each page change to keep that true.
    --m_page;
    CheckPreAndNextBtn();
    InitShop(m_page * kPageSize);
}

void CBag::OnNext(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    ++m_page;
    CheckPreAndNextBtn();
    InitShop(m_page * kPageSize);
}

void CBag::OnMoneyBagChanged(int) {
    Refresh();
}

void CBag::Update(const std::vector<std::uint16_t>& list) {
    m_list = list;
    // With 28 ids left while page 1 is showing, first is 28: the cells go empty and only the Pre
    // button is enabled.
    InitShop(m_page * kPageSize);
    CheckPreAndNextBtn();
}

void CBag::InitShop(int first) {
    // Cleared first, so that cells past the end of the list get id 0. With 30 ids and first at 28,
    // two ids are copied and 26 cells stay empty.
    m_pageIds.fill(0);
    if (first >= 0 && std::size_t(first) < m_list.size()) {
        const std::size_t count = std::min<std::size_t>(kPageSize, m_list.size() - first);
        std::copy_n(m_list.begin() + first, count, m_pageIds.begin());
    }
    ShowShop();
}

void CBag::ShowShop() {
    for (int cell = 0; cell < kPageSize; ++cell) {
        m_cells[cell]->SetItem(m_pageIds[cell]);
    }
}

void CBag::CheckPreAndNextBtn() {
    m_pre->setEnabled(m_page != 0);
    // Tests whether the next page's first index is in the list: on page 0, 28 ids keep the button
    // off and 29 turn it on.
    m_next->setEnabled(std::size_t(m_page) * kPageSize + kPageSize < m_list.size());
}

int CBag::GetBagPos(const engine::Point& point) const {
    const engine::Size& size = getTextureRect().size;
    // The position marks the grid's centre, so half the size is added to count from its lower-left
    // corner.
    const float x = point.x - getPosition().x + size.width / 2;
    const float y = point.y - getPosition().y + size.height / 2;
    if (x < DesignLength(kCellsLeft) || x >= DesignLength(kCellsRight) ||
        y < DesignLength(kCellsBottom) || y >= DesignLength(kCellsTop)) {
        return -1;
    }
    const int column = Numeric::ToInt(x - DesignLength(kCellsLeft)) / ScaleValue(kCellWidth);
    const int rowFromBottom =
        Numeric::ToInt(y - DesignLength(kCellsBottom)) / ScaleValue(kCellHeight);
    // Heights count up from the bottom but cells are numbered from the top, so the row is flipped:
    // row 1 from the bottom and column 2 give cell (3 - 1) * 7 + 2 = 16, which is list index 44 on
    // page 1.
    return ToRealItemPos((kRows - 1 - rowFromBottom) * kColumns + column);
}

std::uint16_t CBag::GetItemByPos(const engine::Point& point) const {
    const int pos = GetBagPos(point);
    // Taking off the page start turns the list index back into a cell. Reading the page ids and
    // not the list gives 0 for a cell past the list's end.
    return pos < 0 ? 0 : m_pageIds[pos - m_page * kPageSize];
}

CMenuItemFrame* CBag::AddMenuItem(const std::string& frameName, engine::Ref* target,
                                  engine::SEL_MenuHandler selector, const engine::Point& point,
                                  int frameCount) {
    CMenuItemFrame* item =
        CMenuItemFrame::itemFromNormalFrame(frameName, target, selector, frameCount);
    if (m_menu == nullptr) {
        m_menu = engine::Menu::createWithItem(item);
        addChild(m_menu, 0);
        m_menu->setPosition(0, 0);
    } else {
        m_menu->addChild(item, 0);
    }
    item->setPosition(point);
    return item;
}

engine::Sprite* CBag::AddSprite(const std::string& name, const engine::Point& point,
                                engine::Node* parent) {
    engine::Sprite* sprite =
        engine::Sprite::createWithSpriteFrame(CFrameMgr::Instance()->GetFrame(name));
    if (sprite != nullptr) {
        (parent != nullptr ? parent : this)->addChild(sprite, 0);
        sprite->setPosition(point);
    }
    return sprite;
}

void CBag::Refresh() {
    m_money->SetMoney(CGStorageData::Instance().money);
}
