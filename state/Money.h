// The player's saved money: gold and medals ("jewels"), each kept within 0 to 1000000. Also the
// type of prices.
#pragma once

#include <cstdint>

struct CMoney {
    static constexpr int kMax = 1000000;

    std::int32_t gold = 0;
    std::int32_t jewel = 0;

    CMoney() = default;
    CMoney(int g, int j) : gold(g), jewel(j) {}

    // Adds delta (negative to pay) and clamps the sum to 0..1000000; returns the new amount.
    int AddGold(int delta);
    int AddJewel(int delta);

    // True when either part falls short of the price's: "cannot afford". Not an ordering: a < b
    // and b < a can both hold.
    bool operator<(const CMoney& price) const { return gold < price.gold || jewel < price.jewel; }
};

static_assert(sizeof(CMoney) == 8);
