#include "state/Money.h"

#include <algorithm>

namespace {

// The sum is formed in 64 bits, so no delta can overflow before the clamp.
std::int32_t AddClamped(std::int32_t amount, int delta) {
    const std::int64_t sum = std::int64_t{amount} + delta;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, CMoney::kMax));
}

}  // namespace

int CMoney::AddGold(int delta) {
    gold = AddClamped(gold, delta);
    return gold;
}

int CMoney::AddJewel(int delta) {
    jewel = AddClamped(jewel, delta);
    return jewel;
}
