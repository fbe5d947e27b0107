/*
 * Keeps the file's levels in m_base and derives m_played from them anew on each rebuild, so
 * bonuses never pile up from one rebuild to the next. UpdateSoliderInfo does this work: KindBonus
 * sums the player's and the equipment's items for a kind, the level's own item may join in, and
 * Raise applies the sum stat by stat. The object joins CGData at the end of its construction and
 * leaves it on destruction; in between, OnItemUpdateChanged starts the next rebuild.
 */
#include "content/SoliderData.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "content/ItemData.h"
#include "foundation/Ini.h"
#include "foundation/Numeric.h"
#include "state/GStorageData.h"

using Globaldef::SoliderInfo;

namespace {

// Indexed by kind; the same number is cast to the SOLIDER_TYPE stored in each level, so the order
// must match that enum.
constexpr std::string_view kKindNames[] = {"gun", "tank", "tower", "ml", "radar"};
constexpr std::string_view kEffectTypes[] = {"direct", "bezier",  "arrow",
                                             "blow",   "missile", "light"};

// The position in kEffectTypes is the stored number: "arrow" gives 2. Unknown or empty text gives
// 0, the same as "direct".
int EffectType(const std::string& text) {
    const auto* found = std::find(std::begin(kEffectTypes), std::end(kEffectTypes), text);
    return found == std::end(kEffectTypes) ? 0 : static_cast<int>(found - std::begin(kEffectTypes));
}

// (x + value) x (percent + 100) / 100 in single precision, always both steps.
float Raise(float x, const Unit& unit) {
    // The flat value goes in first and is scaled along: 100 with value 20 and percent 50 gives 120
    // x 150 / 100 = 180.
    return (x + unit.value) * (unit.percent + 100.0f) / 100.0f;
}

int Raise(int x, const Unit& unit) {
    return Numeric::ToInt(Raise(static_cast<float>(x), unit));
}

}  // namespace

std::string_view SoliderName(int kind) {
    return kind >= 0 && kind < CSoliderData::kKinds ? kKindNames[kind] : std::string_view();
}

CSoliderData& CSoliderData::Instance() {
    static CSoliderData data = [] {
        CIni ini("solider.txt");
        return CSoliderData(ini, CItemData::Instance());
    }();
    return data;
}

// Only a reference to the items is kept, so they must outlive this object; each rebuild reads them
// again.
CSoliderData::CSoliderData(CIni& ini, const CItemData& items) : m_items(items) {
    for (int kind = 0; kind < kKinds; ++kind) {
        ReadInfo(ini, SoliderName(kind), m_base[kind], static_cast<Globaldef::SOLIDER_TYPE>(kind));
    }
    // Built directly, so the played levels are ready when the constructor returns and need no
    // first signal from the hub.
    UpdateSoliderInfo();
    CGData::Instance().Join(this);
}

CSoliderData::~CSoliderData() {
    // Undoes Join, so that the hub does not signal an object that is gone.
    CGData::Instance().Leave(this);
}

void CSoliderData::ReadInfo(CIni& ini, std::string_view section, std::vector<SoliderInfo>& levels,
                            Globaldef::SOLIDER_TYPE kind) {
    levels.clear();
    CSection* records = ini.GetSection(section);
    if (records == nullptr) {
        return;
    }
    // Each record becomes one level in file order, so level 1 ends up at index 0.
    for (const CRecord* r = records->First(); r != nullptr; r = records->Next()) {
        SoliderInfo& level = levels.emplace_back();
        level.name = r->ToString("name");
        level.filename = r->ToString("filename");
        level.animation = r->ToString("animation");
        level.effect = r->ToString("effect");
        level.effect_type = EffectType(r->ToString("effect_type"));
        level.speed = Numeric::ToFloat(r->ToDouble("speed"));
        // Just the exact text "false" turns this off; any other text, even an empty one, leaves it
        // on. "animate" below works the other way round and needs the exact text "true".
        level.can_attack_fly = r->ToString("can_attack_fly") != "false";
        level.range = Numeric::ToFloat(r->ToDouble("range"));
        level.physical = r->ToInt("physical");
        level.fire = r->ToInt("fire");
        level.water = r->ToInt("water");
        level.air = r->ToInt("air");
        level.earth = r->ToInt("earth");
        level.critical = r->ToInt("critical");
        level.price = r->ToInt("price");
        level.sell_price = r->ToInt("sell_price");
        level.maxlevel = r->ToInt("maxlevel");
        level.item = r->ToInt("item");
        level.xp = r->ToInt("xp");
        level.animate = r->ToString("animate") == "true";
        level.assistant = r->ToInt("assistant") != 0;
        level.type = kind;
    }
}

const std::vector<SoliderInfo>& CSoliderData::GetSoliderInfo(int kind) const {
    static const std::vector<SoliderInfo> kNone;
    return kind >= 0 && kind < kKinds ? m_played[kind] : kNone;
}

void CSoliderData::OnItemUpdateChanged(int) {
    UpdateSoliderInfo();
}

Item CSoliderData::KindBonus(int kind) const {
    Item sum = CGData::Instance().GetItem();
    // The kind is not checked here, so callers must pass 0 to 4.
    const CEquipUnit& unit = CGStorageData::Instance().equipUnits[kind];
    // A damaged save may count more slots than there are.
    const int slots = std::min<int>(unit.count, CEquipUnit::kSlots);
    for (int slot = 0; slot < slots; ++slot) {
        // A slot whose id has no item adds nothing.
        if (const Item* item = m_items.GetItem(unit.ids[slot])) {
            sum += *item;
        }
    }
    return sum;
}

void CSoliderData::UpdateSoliderInfo() {
    for (int kind = 0; kind < kKinds; ++kind) {
        const Item kindBonus = KindBonus(kind);
        const std::vector<SoliderInfo>& base = m_base[kind];
        std::vector<SoliderInfo>& played = m_played[kind];
        // The vector object itself stays in place, so a reference obtained from GetSoliderInfo
        // shows the rebuilt values.
        played.resize(base.size());
        const int levels = static_cast<int>(base.size());
        for (int j = 0; j < levels; ++j) {
            const SoliderInfo& b = base[j];
            SoliderInfo& a = played[j];
            Item sum = kindBonus;
            // The level's own item never changes the price of its level. An assistant keeps it
            // apart, as the aura it projects, and takes only the kind's bonus itself.
            const Item* own = m_items.GetItem(static_cast<std::uint16_t>(b.item));
            Item ownItem;
            if (own != nullptr) {
                ownItem = *own;
                ownItem.hire_price = Unit();
                if (!b.assistant) {
                    sum += ownItem;
                }
            }
            a.bonus = b.assistant ? ownItem : sum;

            a.speed = Raise(b.speed, sum.speed);
            a.range = Raise(b.range, sum.range);
            a.physical = Raise(b.physical, sum.physical);
            a.fire = Raise(b.fire, sum.fire);
            a.water = Raise(b.water, sum.water);
            a.air = Raise(b.air, sum.air);
            a.earth = Raise(b.earth, sum.earth);
            a.critical = Raise(b.critical, sum.critical);
            a.price = Raise(b.price, sum.hire_price);

            a.maxlevel = b.maxlevel;
            // The bonus works as a lower bound and is not added: a file value of 3 with a bonus of
            // 5 gives 5.
            if (static_cast<float>(a.maxlevel) < sum.maxlevel.value) {
                a.maxlevel = Numeric::ToInt(sum.maxlevel.value);
            }
            // The number of levels in the file is the upper bound, and 0 stands for all of them.
            // With four levels, both 5 and 0 become 4.
            if (a.maxlevel > levels || a.maxlevel == 0) {
                a.maxlevel = levels;
            }
            // Upgrades (every level but the first) cost less or more with the "save" bonus.
            if (j >= 1) {
                // The flat part comes before the percentage, with a conversion to int after each:
                // a price of 100 with value -10 and percent -20 becomes 90, then 72.
                if (sum.save.value != 0.0f) {
                    a.price = Numeric::ToInt(sum.save.value + static_cast<float>(a.price));
                }
                if (sum.save.percent != 0.0f) {
                    a.price = Numeric::ToInt(static_cast<float>(a.price) *
                                             (sum.save.percent + 100.0f) / 100.0f);
                }
            }
            a.animate = b.animate;
            a.xp = b.xp;
            // The percentage serves as a switch here: any nonzero value lets the tower attack
            // flyers.
            a.can_attack_fly = b.can_attack_fly || sum.attack_fly.percent != 0.0f;
            // Needs the final a.price, so it follows the "save" steps. A quarter of the price
            // change goes into the sell price: a price raised from 100 to 140 adds 10, one lowered
            // to 60 takes off 10. The 64-bit subtraction cannot overflow.
            a.sell_price = Numeric::AddClamped(
                Numeric::Saturate((static_cast<std::int64_t>(a.price) - b.price) / 4),
                b.sell_price);
            a.name = b.name;
            a.filename = b.filename;
            a.effect = b.effect;
            a.effect_type = b.effect_type;
            a.type = b.type;
            // Holds for the summed bonus and for an assistant's own item alike, so readers of a
            // played level find a splash of at least 1.
            if (a.bonus.splash.value < 1.0f) {
                a.bonus.splash.value = 1.0f;
            }
            a.assistant = b.assistant;
        }
    }
}
