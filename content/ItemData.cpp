/*
 * Builds the item table from numbered sections, then collects the starting shop ids and offers
 * them to the shop stock held by CGStorageData. The constructor reads the items before the shop
 * list because MaxId() decides which shop ids are accepted. Later lookups only read the finished
 * table, so the pointers they return stay valid as long as it does.
 */
#include "content/ItemData.h"

#include <limits>
#include <string>

#include "foundation/Ini.h"
#include "state/GStorageData.h"

namespace {

// Ids are 16 bits wide and 0 names no item.
constexpr std::size_t kMaxItems = std::numeric_limits<std::uint16_t>::max();

}  // namespace

CItemData& CItemData::Instance() {
    static CItemData data = [] {
        CIni ini("item.txt");
        return CItemData(ini);
    }();
    return data;
}

CItemData::CItemData(CIni& ini) {
    // Stopping at 65535 entries keeps the highest index at 65534, so the wrapped index of id 0
    // (65535) can never hit an item.
    while (m_items.size() < kMaxItems) {
        CSection* section = ini.GetSection("item" + std::to_string(m_items.size() + 1));
        if (section == nullptr) {
            break;
        }
        Item& item = m_items.emplace_back();
        if (const CRecord* record = section->First()) {
            item.Load(*record);
        }
    }
    if (CSection* shop = ini.GetSection("initshop")) {
        for (const CRecord* record = shop->First(); record != nullptr; record = shop->Next()) {
            const int id = record->ToInt("item");
            if (id >= 1 && id <= MaxId()) {
                m_initShop.push_back(static_cast<std::uint16_t>(id));
            }
        }
    }
    InitShop();
}

const Item* CItemData::GetItem(std::uint16_t id) const {
    const std::uint16_t index = static_cast<std::uint16_t>(id - 1);  // id 0 wraps past the table
    return index < m_items.size() ? &m_items[index] : nullptr;
}

void CItemData::InitShop() const {
    CShopItems& shop = CGStorageData::Instance().shopItems;
    for (const std::uint16_t id : m_initShop) {
        shop.AddItem(id);
    }
}
