/*
 * Does the arithmetic behind the plain records: prices, damage, drops and road entries. A tower's
 * price depends on the counters in the SoliderCount singleton, so the same SoliderInfo can answer
 * a different price after a tower is built. Damage and drops draw from the shared lrand48
 * sequence, so adding, removing or reordering a draw changes the results that follow.
 */
#include "content/Globaldef.h"

#include <cstdlib>
#include <ostream>

#include "foundation/Ini.h"
#include "foundation/Numeric.h"
#include "state/GData.h"

namespace Globaldef {

int SoliderInfo::GetPrice() const {
    return SoliderCount::Instance().GetPrice(type, price);
}

int SoliderInfo::GetShowIndex() const {
    return static_cast<float>(GetPrice()) <= CGData::Instance().GetMoney() ? 0 : 1;
}

// Changes the record in place: a second call with the same item raises the already raised values
// again.
void SoliderInfo::UpdateWithItem(const Item& item) {
    speed = item.speed.GetResult(speed);
    range = item.range.GetResult(range);
    physical = item.physical.GetResult(physical);
    fire = item.fire.GetResult(fire);
    water = item.water.GetResult(water);
    air = item.air.GetResult(air);
    earth = item.earth.GetResult(earth);
    critical = item.critical.GetResult(critical);
    // Only the base price changes here; GetPrice() puts the rise for towers already built on top
    // of it.
    price = item.hire_price.GetResult(price);
}

SoliderCount& SoliderCount::Instance() {
    static SoliderCount counts;
    return counts;
}

void SoliderCount::Reset() {
    for (int& count : m_counts) {
        count = 0;
    }
}

int SoliderCount::AddCount(int kind, int n) {
    if (!InTable(kind)) {
        return 0;
    }
    m_counts[kind] = Numeric::AddClamped(m_counts[kind], n);
    return m_counts[kind];
}

int SoliderCount::GetCount(int kind) const {
    return InTable(kind) ? m_counts[kind] : 0;
}

int SoliderCount::GetPrice(int kind, int price) const {
    if (!InTable(kind)) {
        return price;
    }
    const float p = static_cast<float>(price);
    // With 5 towers built the factor is 1, so a price of 100 becomes 200.
    const float factor = static_cast<float>(m_counts[kind] * 0.2);
    return Numeric::ToInt(p + p * factor);
}

int DropItem::Drop(int bonus) const {
    if (chance <= 0) {
        return 0;
    }
    const long r = lrand48() % 10000;
    // A chance of 500 with a bonus of 50 gives a threshold of 750, so the draws 0 to 749 of 10000
    // succeed.
    return r < chance * (bonus / 100.0 + 1.0) ? id : 0;
}

// A tower with physical 80 hits a walker with resistance 25 for 80 * 75 / 100 = 60, or for 120
// when critical. A negative resistance raises the damage.
int EnemyInfo::GetDamage(const SoliderInfo& solider, bool* critical) const {
    const bool crit = lrand48() % 100 < solider.critical;
    if (critical != nullptr) {
        *critical = crit;
    }
    // In 64 bits: a resistance has no lower bound, so the product may pass the int range.
    const std::int64_t d = fly != 0
                               ? std::int64_t{solider.fire} * (100 - std::int64_t{fire})
                               : std::int64_t{solider.physical} * (100 - std::int64_t{physical});
    // d * 2 / 100 truncates exactly as d / 50 and cannot overflow.
    return Numeric::Saturate(crit ? d / 50 : d / 100);
}

// The same formula in floating point, so fractions of the item's damage count until the final
// conversion.
int EnemyInfo::GetDamage(const Item& item, bool* critical) const {
    const bool crit = static_cast<float>(lrand48() % 100) < item.critical.value;
    if (critical != nullptr) {
        *critical = crit;
    }
    const float d = fly != 0
                        ? static_cast<float>(100 - std::int64_t{fire}) * item.fire.value
                        : static_cast<float>(100 - std::int64_t{physical}) * item.physical.value;
    return Numeric::ToInt(d * (crit ? 2.0 : 1.0) / 100.0);
}

int EnemyInfo::GetDropItem(int bonus) const {
    // Each item tried makes its own draw and the first success ends the loop, so at most one item
    // drops and earlier ones are favoured.
    for (const DropItem& drop : items) {
        if (const int id = drop.Drop(bonus); id != 0) {
            return id;
        }
    }
    return 0;
}

void Entry::Load(const CRecord* record) {
    if (record == nullptr) {
        return;
    }
    record->ToInt("from", from.x, from.y);
    record->ToInt("to", to.x, to.y);
    fly = record->ToString("fly") == "true";
}

std::ostream& operator<<(std::ostream& os, const Entry& entry) {
    return os << "\tfrom=" << entry.from.x << "|" << entry.from.y << ", "
              << "to=" << entry.to.x << "|" << entry.to.y << "\n";
}

}  // namespace Globaldef
