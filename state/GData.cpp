/*
 * Holds the hub's gold limits and its observer list, which handlers may change through Join and
 * Leave while Notify is walking it.
 */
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
    if (gold != m_money) {
        Store(m_money, gold, &CGDataCallBack::OnMoneyChanged);
    }
}

void CGData::Join(CGDataCallBack* observer) {
    if (observer == nullptr ||
        std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end()) {
        return;
    }
    m_observers.push_back(observer);
}

void CGData::Leave(CGDataCallBack* observer) {
    const auto it = std::find(m_observers.begin(), m_observers.end(), observer);
    // A null argument could match a slot emptied during a walk, so it is refused explicitly.
    if (observer == nullptr || it == m_observers.end()) {
        return;
    }
    // Erasing during a walk would move later observers down a slot, and Notify, which walks by
    // index to an end fixed beforehand, would skip one and run past the list.
    if (m_walking > 0) {
        *it = nullptr;
        m_hasLeavers = true;
    } else {
        m_observers.erase(it);
    }
}

void CGData::DropLeavers() {
    std::erase(m_observers, nullptr);
    m_hasLeavers = false;
}
