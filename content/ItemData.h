// The item table read from "item.txt": the items by id (the position of their section "item1",
// "item2", ... counted from 1; 0 names no item) and the ids the shop offers from the start.
#pragma once

#include <cstdint>
#include <vector>

#include "content/Item.h"

class CIni;

class CItemData {
public:
    // The table of "item.txt", built on first use. The saved progress must be loaded before,
    // since building the table offers its initial shop ids to the saved shop stock.
    static CItemData& Instance();

    // Reads the sections "item1", "item2", ... up to the first one missing (a section without a
    // record is an empty item, so that the ids after it keep their sections), then the initial
    // shop ids of "initshop" that name an item, and offers those to the saved shop stock.
    explicit CItemData(CIni& ini);

    // The item of id 1 to MaxId(); null for 0 and for ids past the table.
    const Item* GetItem(std::uint16_t id) const;
    std::uint16_t MaxId() const { return static_cast<std::uint16_t>(m_items.size()); }

    // Adds every initial shop id, in order, to the saved shop stock, which ignores ids it holds
    // already and ids past its 256 places.
    void InitShop() const;

private:
    std::vector<Item> m_items;
    std::vector<std::uint16_t> m_initShop;
};
