#include "state/GData.h"

#include <algorithm>

CGData& CGData::Instance() {
    static CGData hub;
    return hub;
}

void CGData::SetMoney(float gold) {
    // NaN fails both comparisons and would otherwise be stored and told on every call.
    if (!(gold >= 0.0f)) {
        gold = 0.0f;
    } else if (gold > 1000000.0f) {
        gold = 1000000.0f;
    }
    if (gold != money_) {
        Store(money_, gold, &CGDataCallBack::OnMoneyChanged);
    }
}

void CGData::Join(CGDataCallBack* observer) {
    if (observer == nullptr ||
        std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) {
        return;
    }
    observers_.push_back(observer);
}

void CGData::Leave(CGDataCallBack* observer) {
    const auto it = std::find(observers_.begin(), observers_.end(), observer);
    if (observer == nullptr || it == observers_.end()) {
        return;
    }
    if (walking_ > 0) {
        *it = nullptr;
        hasLeavers_ = true;
    } else {
        observers_.erase(it);
    }
}

void CGData::DropLeavers() {
    std::erase(observers_, nullptr);
    hasLeavers_ = false;
}
