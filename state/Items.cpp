/*
 * Searches slots for the bag, which may have gaps, and for the shop's stock, which is packed from
 * the front.
 */
#include "state/Items.h"

#include <algorithm>

bool CItems::AddItem(std::uint16_t id, int slot) {
    if (slot < 0 || slot >= kSlots || ids[slot] != 0) {
        std::uint16_t* empty = std::find(std::begin(ids), std::end(ids), 0);
        if (empty == std::end(ids)) {
            return false;
        }
        slot = static_cast<int>(empty - std::begin(ids));
    }
    ids[slot] = id;
    return true;
}

std::vector<std::uint16_t> CItems::ToItems() const {
    return std::vector<std::uint16_t>(std::begin(ids), std::end(ids));
}

bool CShopItems::AddItem(std::uint16_t id) {
    for (std::uint16_t& slot : ids) {
        // With 5, 7, 0 stored, 7 is refused and 9 goes into slot 2; id 0 matches the first empty
        // slot and is refused too.
        if (slot == id) {
            return false;
        }
        if (slot == 0) {
            slot = id;
            return true;
        }
    }
    return false;
}

int CShopItems::GetTotalCount() const {
    // A full stock holds no 0, so the search stops at the end and gives 256.
    return static_cast<int>(std::find(std::begin(ids), std::end(ids), 0) - std::begin(ids));
}

std::vector<std::uint16_t> CShopItems::ToItems() const {
    return std::vector<std::uint16_t>(std::begin(ids), std::begin(ids) + GetTotalCount());
}
