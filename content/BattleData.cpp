/*
 * Reads a battle file into the tables of one battle and resets the hub's running state to match.
 * Both constructors end in Read, which takes the start values first, then the reward and shop
 * items of the current difficulty, the road entries and finally the waves. The entries go straight
 * into the hub and must precede the waves, because ReadGroup limits a group's entry by their
 * number. Wave groups are scaled and cut to the enemy limits as they are stored, so later users of
 * the table see the final counts.
 */
#include "content/BattleData.h"

#include "engine/platform/Log.h"
#include "foundation/Ini.h"
#include "foundation/Numeric.h"
#include "state/GData.h"
#include "state/GStorageData.h"

namespace {

// One group record of a wave section; the entry is held to the entries read.
GroupInfo ReadGroup(const CRecord& record, int entries) {
    GroupInfo group;
    group.name = record.ToString("name");
    // Strips the suffix from group.name in place, so the stored name no longer shows that the
    // group is a boss; only the flag does.
    group.boss = CBattleData::CheckBossName(group.name);
    group.interval = Numeric::ToFloat(record.ToDouble("interval"));
    group.count = record.ToInt("count");
    const int entry = record.ToInt("entry");
    // The upper bound is the number of entries itself: with 3 entries, 7 becomes 3 and -2 becomes
    // 0.
    group.entry = entry < 0 ? 0 : (entry > entries ? entries : entry);

    Globaldef::EnemyInfo& enemy = group.enemy;
    enemy.speed = Numeric::ToFloat(record.ToDouble("speed"));
    enemy.hp = record.ToInt("hp");
    enemy.physical = record.ToInt("physical");
    enemy.fire = record.ToInt("fire");
    enemy.water = record.ToInt("water");
    enemy.light = record.ToInt("light");
    enemy.earth = record.ToInt("earth");
    enemy.heal = record.ToInt("heal");
    enemy.money = static_cast<float>(record.ToInt("money"));
    enemy.stealth = record.ToInt("stealth") != 0;
    record.ToInt("jewel", enemy.jewel.id, enemy.jewel.chance);
    const std::string fly = record.ToString("fly");
    // Any text other than these two, an empty one included, gives 0.
    enemy.fly = fly == "true" ? 1 : (fly == "direct" ? 2 : 0);
    // Items are numbered from 1 and the first id below 1 ends the list, so anything numbered after
    // it is not read.
    for (int n = 1;; ++n) {
        Globaldef::DropItem drop;
        record.ToInt(CBattleData::CombString("item", n), drop.id, drop.chance);
        if (drop.id < 1) {
            break;
        }
        enemy.items.push_back(drop);
    }

    group.cost = Numeric::ToFloat(record.ToDouble("cost"));
    group.begin = record.ToInt("begin");
    return group;
}

}  // namespace

CBattleData::CBattleData(const char* name, Globaldef::BATTLEMODE mode) : m_mode(mode) {
    CIni ini(name);
    // A std::string cannot be built from a null pointer, so a null name becomes empty text, which
    // the log message leaves out.
    Read(ini, name != nullptr ? name : "");
}

CBattleData::CBattleData(CIni& ini, Globaldef::BATTLEMODE mode, const std::string& name)
    : m_mode(mode) {
    Read(ini, name);
}

void CBattleData::Read(CIni& ini, const std::string& name) {
    CGData& hub = CGData::Instance();
    m_level = hub.GetLevel();

    CSection* init = ini.GetSection("init");
    const CRecord* first = init != nullptr ? init->First() : nullptr;
    // An empty record stands in when the section or its first record is absent, so the reads below
    // need no null checks.
    const CRecord start = first != nullptr ? *first : CRecord();
    const Item bonus = hub.GetItem();
    m_initMoney = start.ToInt("money");
    // The endless mode gets the file's amount, while the hub gets the amount with the bonus
    // applied.
    m_endless.money = m_initMoney;
    hub.SetMoney(static_cast<float>(bonus.init_gold.GetResult(m_initMoney)));
    m_initLife = bonus.init_life.GetResult(start.ToInt("life"));
    hub.SetLife(m_initLife);
    hub.SetJewel(0);
    m_endless.difficult = Numeric::ToFloat(start.ToDouble("difficult"));
    if (static_cast<double>(m_endless.difficult) < 0.0000001) {
        m_endless.difficult = 1.0f;
    }
    m_endless.flyInterval = Numeric::ToInt(start.ToDouble("flyinterval"));
    m_endless.incDifficult = Numeric::ToFloat(start.ToDouble("incdifficult"));

    // Section numbers start at 1 and levels at 0, so level 0 reads "reward1". The first record
    // gives only gold and jewels; items are taken from the second record on.
    if (CSection* reward = ini.GetSection(CombString("reward", m_level + 1))) {
        if (const CRecord* head = reward->First()) {
            m_reward.gold = head->ToInt("gold");
            m_reward.jewel = head->ToInt("jewel");
            for (const CRecord* r = reward->Next(); r != nullptr; r = reward->Next()) {
                // The zero check below works on the narrowed id, so 65536, which becomes 0, is
                // dropped as well.
                const auto id = static_cast<std::uint16_t>(r->ToInt("item"));
                const int chance = r->ToInt("item_prob");
                if (chance > 0 && id != 0) {
                    m_reward.items.push_back({id, chance});
                }
            }
        }
    }

    if (CSection* shop = ini.GetSection(CombString("shopitems", m_level + 1))) {
        for (const CRecord* r = shop->First(); r != nullptr; r = shop->Next()) {
            // Checked as the 16-bit id the shop stores: 0 would end the stock's list.
            const auto id = static_cast<std::uint16_t>(r->ToInt("item"));
            if (id != 0) {
                m_shopItems.push_back(id);
            }
        }
    }

    std::vector<Globaldef::Entry>& entries = hub.GetEntries();
    // The list belongs to the hub and outlives this object, so the entries of an earlier battle
    // have to go first.
    entries.clear();
    if (CSection* section = ini.GetSection("entry")) {
        for (const CRecord* r = section->First(); r != nullptr; r = section->Next()) {
            Globaldef::Entry entry;
            entry.Load(r);
            entries.push_back(entry);
        }
    }

    const int entryCount = static_cast<int>(entries.size());
    int enemies = 0;
    bool held = false;
    // The first missing number ends the table: with wave1, wave2 and wave4 in the file, two waves
    // are read.
    for (int n = 1;; ++n) {
        CSection* section = ini.GetSection(CombString("wave", n));
        if (section == nullptr) {
            break;
        }
        Wave& wave = m_waves.emplace_back();
        for (const CRecord* r = section->First(); r != nullptr; r = section->Next()) {
            GroupInfo group = ReadGroup(*r, entryCount);
            // SetLevel stands on the left of || so that it runs for every group; the other way
            // round, the first held group would stop the scaling of those after it.
            held = group.SetLevel(m_level) || held;
            // With 9990 enemies counted, a group of 25 is cut to 10 and later groups to 0.
            // Comparing with what is left also avoids a sum that could overflow on a huge count.
            if (group.count > kMaxEnemies - enemies) {
                group.count = kMaxEnemies - enemies;
                held = true;
            }
            // A negative count adds nothing, so it cannot win back room for later groups.
            enemies += group.count > 0 ? group.count : 0;
            wave.push_back(std::move(group));
        }
    }
    if (held) {
        const std::string text = "battle file " + (name.empty() ? "" : name + " ") +
                                 "asks for more enemies than a group (" +
                                 std::to_string(GroupInfo::kMaxCount) + ") or a battle (" +
                                 std::to_string(kMaxEnemies) + ") may have: held at those";
        engine::logPrint("content", text.c_str());
    }

    hub.SetTotalWave(GetWaveCount());
    hub.SetWave(0);
}

Globaldef::Reward CBattleData::GetReward(int n) const {
    return n > 0 ? m_reward : Globaldef::Reward();
}

void CBattleData::AddItemsToShop() const {
    CShopItems& shop = CGStorageData::Instance().shopItems;
    for (const std::uint16_t id : m_shopItems) {
        shop.AddItem(id);
    }
}

std::string CBattleData::CombString(const char* text, int number) {
    return std::string(text) + std::to_string(number);
}

// "wolf_boss" becomes "wolf". The match is case-sensitive, removes one suffix only, and leaves an
// empty name when the suffix is all there is.
bool CBattleData::CheckBossName(std::string& name) {
    static constexpr std::string_view kBoss = "_boss";
    if (!name.ends_with(kBoss)) {
        return false;
    }
    name.resize(name.size() - kBoss.size());
    return true;
}
