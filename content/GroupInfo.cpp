#include "content/GroupInfo.h"

#include "content/LevelConfig.h"
#include "foundation/Numeric.h"
#include "state/GData.h"

bool GroupInfo::SetLevel(int level) {
    const CGData& hub = CGData::Instance();
    return SetLevel(LevelConfig::Instance().GetConfig(level, hub.GetCampaign(), hub.GetBattle()));
}

bool GroupInfo::SetLevel(const LevelData& row) {
    // The product is taken in single precision, the half added in double precision.
    enemy.hp = Numeric::ToInt(static_cast<double>(static_cast<float>(enemy.hp) * row.hp) + 0.5);
    cost *= row.hp;
    enemy.speed *= row.speed;
    for (std::int32_t* resistance :
         {&enemy.physical, &enemy.fire, &enemy.water, &enemy.light, &enemy.earth}) {
        const int raised = Numeric::AddClamped(*resistance, row.resistance);
        *resistance = raised > 100 ? 100 : raised;
    }
    enemy.money *= row.money;
    enemy.jewel.chance = Numeric::ToInt(static_cast<float>(enemy.jewel.chance) * row.jewel);
    count = Numeric::ToInt(static_cast<float>(count) * row.count);
    if (count > kMaxCount) {
        count = kMaxCount;
        return true;
    }
    return false;
}

Globaldef::Entry GroupInfo::GetEntry(bool flies) {
    const std::vector<Globaldef::Entry>& entries = CGData::Instance().GetEntries();
    const std::size_t n = entries.size();
    if (entry != 0) {
        const std::size_t fixed = static_cast<std::size_t>(entry) - 1;
        return entry > 0 && fixed < n ? entries[fixed] : Globaldef::Entry();
    }
    if (n == 0) {
        return Globaldef::Entry();
    }
    // A walker passes over the entries for flyers; with none open to it, it takes the next one
    // in turn as a flyer would instead of searching forever.
    for (std::size_t tries = 0; !flies && tries < n; ++tries) {
        const Globaldef::Entry& candidate = entries[rotation++ % n];
        if (!candidate.fly) {
            return candidate;
        }
    }
    return entries[rotation++ % n];
}
