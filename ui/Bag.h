// The paged item grid of the shop, inventory and equipment tabs: 7 columns by 4 rows of cells
// (28 to a page) over a background picture, "Pre" and "Next" buttons to turn pages, and a medal
// display that follows the saved money through the hub's money-bag flip. It shows a list of item
// ids (0 an empty cell) and turns a touch point into a place in that list.
//
// Points are in the view's units (design units times the screen scale).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Sprite.h"
#include "state/GData.h"

namespace engine {
class Menu;
}

class CBagItem;
class CMenuItemFrame;
class CMoneyInfo;

class CBag : public engine::Sprite, public CGDataCallBack {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 4;
    static constexpr int kPageSize = kColumns * kRows;

    // An autoreleased grid on the sprite frame of exactly that name, showing empty cells and the
    // saved medals.
    static CBag* CreateInstance(const std::string& frameName);
    ~CBag() override;

    // Turn to the previous or the next page, with the click sound. The buttons are enabled only
    // when that page exists.
    virtual void OnPre(engine::Ref* sender);
    virtual void OnNext(engine::Ref* sender);
    // The saved money changed.
    void OnMoneyBagChanged(int) override;

    // Shows the list from the current page on; the page stays, also when the list got shorter.
    void Update(const std::vector<std::uint16_t>& list);
    // Shows the ids from list index first on.
    void InitShop(int first);
    void ShowShop();
    void CheckPreAndNextBtn();
    // The list index of a cell of the current page.
    int ToRealItemPos(int cell) const { return m_page * kPageSize + cell; }
    // The list index under a point in the grid's parent space (it may lie past the list's end),
    // or -1 off the cells. The grid is taken to be anchored at its centre.
    int GetBagPos(const engine::Point& point) const;
    // The id under the point; 0 off the cells or on an empty one.
    std::uint16_t GetItemByPos(const engine::Point& point) const;
    // A button of frameCount frames added to the grid's menu (made on first use) at the point.
    CMenuItemFrame* AddMenuItem(const std::string& frameName, engine::Ref* target,
                                engine::SEL_MenuHandler selector, const engine::Point& point,
                                int frameCount);
    // A sprite of the frame name + ".png" added to the parent (the grid when null); null when
    // the frame is missing.
    engine::Sprite* AddSprite(const std::string& name, const engine::Point& point,
                              engine::Node* parent);
    // Shows the saved money.
    void Refresh();

    int GetPage() const { return m_page; }
    CMenuItemFrame* GetPreButton() const { return m_pre; }
    CMenuItemFrame* GetNextButton() const { return m_next; }
    CMoneyInfo* GetMoneyInfo() const { return m_money; }
    CBagItem* GetCell(int cell) const { return m_cells[cell]; }

private:
    CBag() = default;
    void Init(const std::string& frameName);

    engine::Menu* m_menu = nullptr;  // a child of the grid
    CMenuItemFrame* m_pre = nullptr;
    CMenuItemFrame* m_next = nullptr;
    CMoneyInfo* m_money = nullptr;  // a child of the grid
    std::array<std::uint16_t, kPageSize> m_pageIds{};
    std::array<CBagItem*, kPageSize> m_cells{};  // children of the grid, row by row from the top
    int m_page = 0;
    std::vector<std::uint16_t> m_list;
};
