// Saved lists of item ids (0 marks an empty slot): the bag, the shop's stock and the equipment of
// one tower kind.
#pragma once

#include <cstdint>
#include <vector>

#include "state/Money.h"

// The bag: 100 slots in the order the bag screens show them.
struct CItems {
    static constexpr int kSlots = 100;

    std::uint16_t ids[kSlots] = {};

    // slot must be 0..99.
    std::uint16_t& operator[](int slot) { return ids[slot]; }
    std::uint16_t operator[](int slot) const { return ids[slot]; }

    // Stores id in slot when that slot is 0..99 and empty, else in the first empty slot; false
    // when the bag is full (nothing changes).
    bool AddItem(std::uint16_t id, int slot);
    // All 100 slots, empty ones included.
    std::vector<std::uint16_t> ToItems() const;
};

// The shop's stock: ids packed from slot 0, without repeats; the first 0 ends the list.
struct CShopItems {
    static constexpr int kSlots = 256;

    std::uint16_t ids[kSlots] = {};

    // slot must be 0..255.
    std::uint16_t& operator[](int slot) { return ids[slot]; }
    std::uint16_t operator[](int slot) const { return ids[slot]; }

    // Appends id; false when it is listed already or the stock is full.
    bool AddItem(std::uint16_t id);
    // The number of leading non-empty slots.
    int GetTotalCount() const;
    std::vector<std::uint16_t> ToItems() const;
};

// The equipment of one tower kind: the number of unlocked slots (3 at first, at most 5) and the
// id equipped in each slot. Only the slots below count are in use.
struct CEquipUnit {
    static constexpr int kSlots = 5;

    std::uint16_t count = 3;
    std::uint16_t ids[kSlots] = {};

    // The price of the next slot: 20 medals for the fourth, 40 for the fifth.
    CMoney GetUnlockFee() const { return CMoney(0, 20 * count - 40); }
};

static_assert(sizeof(CItems) == 200);
static_assert(sizeof(CShopItems) == 512);
static_assert(sizeof(CEquipUnit) == 12);
