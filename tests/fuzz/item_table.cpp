// The item table over any record-file text: reading every attribute, the initial shop ids, the
// sums and the descriptions must stay defined for any numbers a file holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/Globaldef.h"
#include "content/ItemData.h"
#include "foundation/Ini.h"
#include "state/GStorageData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CGStorageData::Instance().shopItems = CShopItems();
    CIni ini = CIni::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    const CItemData table(ini);
    Item sum;
    for (std::uint16_t id = 1; id <= table.MaxId(); ++id) {
        const Item& item = *table.GetItem(id);
        ItemColor colour;
        item.GetDescribe(colour);
        sum += item;
        Globaldef::SoliderInfo level;
        level.UpdateWithItem(item);
        item.init_gold.GetResult(1000);
    }
    int lines = 0;
    sum.BaseAttr::GetDescribe(lines);
    if (CSection* entries = ini.GetSection("entry")) {
        for (const CRecord* record = entries->First(); record != nullptr;
             record = entries->Next()) {
            Globaldef::Entry entry;
            entry.Load(record);
        }
    }
    return 0;
}
