// The enemy under fire: hits at once or on a projectile's arrival, the statuses they start,
// and death with its pay and drops.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "battle/Effect.h"
#include "battle/EffectMarks.h"
#include "battle/EffectShots.h"
#include "battle/Enemy.h"
#include "battle/Hp.h"
#include "battle/Map.h"
#include "content/ItemData.h"
#include "foundation/Audio.h"
#include "foundation/Numeric.h"
#include "state/GData.h"
#include "state/GStorageData.h"

namespace {

// Turns attacks into damage, statuses and, on death, rewards. An attack without a picture strikes
// at once; a flying shot has its hit queued under an id, which the shot hands back on arrival so
// that the stored hit can strike then. Strikes and magic hits both end in HurtProc, which starts
// statuses on a living enemy or pays for a dead one. The random rolls behind the returned score
// are separate from those that start statuses, so that score is an estimate.
constexpr const char* kCritical = "eff_critical";

// Kinds of shot (SoliderInfo::effect_type).
enum ShotKind { kDirect = 0, kBezier = 1, kArrow = 2, kBlow = 3, kMissile = 4, kLight = 5 };

// A status starts when the roll beats its chance, lowered by the enemy's resistance.
bool Rolls(int chance, int resistance) {
    // Chance 50 against resistance 20 gives 80 * 50 / 100 = 40, so rolls 0 to 39 succeed.
    // Resistance of 100 or more leaves no chance, and a negative one raises it. The 64-bit product
    // cannot overflow, and the division drops fractions.
    const std::int64_t odds = (std::int64_t{100} - resistance) * chance / 100;
    return lrand48() % 100 < odds;
}

}  // namespace

int CEnemy::Hurt(engine::Node* attacker, const Globaldef::SoliderInfo& info, float factor) {
    // Just the position is passed on, so a shot in flight does not depend on the attacker still
    // being there.
    return Hurt(attacker->getPosition(), info, factor);
}

int CEnemy::Hurt(const engine::Point& from, const Globaldef::SoliderInfo& info, float factor) {
    // Must come before the strike, which lowers the hit points and may start statuses. For 50
    // damage on 30 hit points this answers 30; asked after the kill it would answer 1.
    const int xp = GetXp(info, factor);
    if (info.effect.empty()) {
        Strike(info, factor);
        return xp;
    }
    if (info.effect_type == kBlow) {
        AddBlowEffect(info.effect, from);
        return xp;
    }
    // Queued before the shot exists, because the shot needs the id and Track looks the entry up.
    // The entry holds its own copy of the attack's data, so the hit lands with the values of the
    // moment of firing.
    const unsigned id = m_pending.Push(HurtParam{info, factor, nullptr});
    switch (info.effect_type) {
        case kBezier:
            AddBezierEffect(info.effect, from, id);
            break;
        case kArrow:
            AddArrowEffect(info.effect, from, id);
            break;
        case kMissile:
            AddMissileEffect(info.effect, from, id);
            break;
        case kLight:
            AddLightEffect(info.effect, from, id);
            break;
        // Takes the direct kind and any value without a case of its own.
        default:
            AddFireEffect(info.effect, from, id);
            break;
    }
    return xp;
}

int CEnemy::Hurt(const Item& item) {
    bool critical = false;
    const int left = m_hpBar->Hurt(m_info.GetDamage(item, &critical));
    if (critical) {
        AddCriEffect(kCritical, getPosition());
    }
    HurtProc(left, item);
    return left;
}

void CEnemy::OnEffectEnd(unsigned id) {
    HurtParam hit;
    // The hit point test matters when several shots are in the air: after one has killed the
    // enemy, the next must not reach HurtProc and pay a second time.
    if (m_effectsCleared || !m_pending.Take(id, hit) || GetHp() <= 0) {
        return;
    }
    Strike(hit.info, hit.factor);
}

void CEnemy::Strike(const Globaldef::SoliderInfo& info, float factor) {
    bool critical = false;
    // The factor scales the damage after the enemy's own calculation, critical included: 40 at
    // factor 1.5 becomes 60.
    const int damage =
        Numeric::ToInt(static_cast<float>(m_info.GetDamage(info, &critical)) * factor);
    const int left = m_hpBar->Hurt(damage);
    if (critical) {
        AddCriEffect(kCritical, getPosition());
    }
    HurtProc(left, info.bonus);
}

// Each status the attack might start adds worth, unless it is already running. With 100 damage, a
// slow and a freeze that both roll give 120, then 144; a burn of 5 for 3 seconds adds 15, making
// 159.
int CEnemy::GetXp(const Globaldef::SoliderInfo& info, float factor) {
    const Item& item = info.bonus;
    int x = Numeric::ToInt(static_cast<float>(m_info.GetDamage(info)) * factor);
    if (!m_slow.IsActive() && item.monster_speed.prob > 0 &&
        Rolls(item.monster_speed.prob, m_info.water)) {
        x = Numeric::ToInt(x * 1.2);
    }
    if (!m_freeze.IsActive() && item.dazzle.prob > 0 && Rolls(item.dazzle.prob, m_info.light)) {
        x = Numeric::ToInt(x * 1.2);
    }
    if (!m_burn.IsActive() && item.poison.prob > 0 && Rolls(item.poison.prob, m_info.earth)) {
        x = Numeric::ToInt(static_cast<float>(x) +
                           static_cast<float>(item.poison.value) * item.poison.time);
    }
    const int hp = GetHp();
    // The cap comes before the floor, so even an enemy with no hit points left answers 1.
    x = x > hp ? hp : x;
    return x < 1 ? 1 : x;
}

void CEnemy::HurtProc(int left, const Item& item) {
    if (left > 0) {
        ItemEffect(item);
        return;
    }
    CAudio* audio = CAudio::Instance();
    audio->Die();
    // Stored before the battle-end test, so GetKillerItem is right even for a kill that pays
    // nothing.
    m_killer = item;

    CGData& hub = CGData::Instance();
    // A shot still landing after the battle's end kills, but pays and drops nothing.
    if (hub.GetBattleEndFlag()) {
        return;
    }
    // The killer's item works on the enemy's base drop, so the same enemy can pay differently for
    // different attacks.
    const float gold = m_killer.money.GetResult(m_info.GetDropMoney());
    hub.AddMoney(gold);

    const int medals = m_info.GetDropJewel(Numeric::ToInt(m_killer.jewel.percent));
    const int itemId = m_info.GetDropItem(Numeric::ToInt(m_killer.dropitem.percent));
    // Leaves before the coin sound, which therefore goes with a medal or an item and not with
    // plain gold.
    if (medals <= 0 && itemId <= 0) {
        return;
    }
    constexpr float kRise = 20;  // board units above the enemy
    const engine::Point up = getPosition() + engine::Point(0, kRise);
    if (itemId > 0) {
        // Item ids are 16 bits wide wherever they are kept.
        const auto id = static_cast<std::uint16_t>(itemId);
        CGStorageData::Instance().items.AddItem(id, 0);
        const Item* picture = CItemData::Instance().GetItem(id);
        AddFlyEffect(picture != nullptr ? picture->filename : std::string(), up);
    }
    if (medals > 0) {
        hub.SetJewel(Numeric::AddClamped(hub.GetJewel(), medals));
        AddFlyEffect("jewel", up);
    }
    audio->Coin();
}

void CEnemy::ItemEffect(const Item& item) {
    // The leading :: picks the item's Poison type; inside the class the plain name means the burn
    // status.
    const ::Poison& slow = item.monster_speed;
    // A running slow is neither prolonged nor replaced; a new one can start once it has ended.
    // Freeze and burn follow the same rule. For the slow, a value of -30 on speed 2 gives 2 * 70 /
    // 100 = 1.4.
    if (!m_slow.IsActive() && slow.prob > 0 && Rolls(slow.prob, m_info.water)) {
        m_slow.remaining = slow.time;
        m_slow.normal = m_info.speed;
        // A slow past -100 % stops the enemy; it never walks it backwards.
        m_slow.active = std::max(0.0f, m_info.speed * (static_cast<float>(slow.value) + 100) / 100);
    }
    const Dazzle& freeze = item.dazzle;
    if (!m_freeze.IsActive() && freeze.prob > 0 && Rolls(freeze.prob, m_info.light)) {
        m_freeze.remaining = freeze.time;
        // GetSpeed returns this while the freeze lasts, so zero is what holds the enemy still.
        m_freeze.active = 0;
        AddBodyEffect("eff_freeze", freeze.time);
    }
    const ::Poison& burn = item.poison;
    if (!m_burn.IsActive() && burn.prob > 0 && Rolls(burn.prob, m_info.earth)) {
        m_burn.remaining = burn.time;
        m_burn.damage = burn.value;
        AddBodyEffect("eff_fire", burn.time);
    }
    if (slow.prob > 0 || freeze.prob > 0) {
        // Applies a new slow or freeze at once instead of waiting for the next speed change. If
        // neither roll succeeded, SetAcc finds the speed unchanged and returns. Burn does not
        // affect speed, so it is not asked about.
        SetAcc(Rate());
    }
}

// Links both ways: the shot learns whom to report to and under which id, and the queued hit learns
// its shot, so that ClearEffect can stop it. The pointer is not owned.
void CEnemy::Track(unsigned id, CEffect* effect) {
    effect->SetCallback(this, id);
    auto found = m_pending.m_que.find(id);
    if (found != m_pending.m_que.end()) {
        found->second.effect = effect;
    }
}

// The shots go on the board beside the enemy. An enemy that is on no board cannot be shot at:
// its hit stays queued and never lands.
void CEnemy::AddArrowEffect(const std::string& name, const engine::Point& from, unsigned id) {
    if (getParent() != nullptr) {
        Track(id,
              CArrow::CreateInstance(getParent(), name, this, from, CMap::kEffectZOrder, Rate()));
    }
}

void CEnemy::AddLightEffect(const std::string& name, const engine::Point& from, unsigned id) {
    if (getParent() != nullptr) {
        // The beam takes its start point before the target, the reverse of the other shots.
        Track(id,
              CLight::CreateInstance(getParent(), name, from, this, CMap::kEffectZOrder, Rate()));
    }
}

void CEnemy::AddMissileEffect(const std::string& name, const engine::Point& from, unsigned id) {
    if (getParent() != nullptr) {
        Track(id,
              CMissile::CreateInstance(getParent(), name, this, from, CMap::kEffectZOrder, Rate()));
    }
}

void CEnemy::AddBezierEffect(const std::string& name, const engine::Point& from, unsigned id) {
    if (getParent() != nullptr) {
        Track(id,
              CBezier::CreateInstance(getParent(), name, this, from, CMap::kEffectZOrder, Rate()));
    }
}

void CEnemy::AddFireEffect(const std::string& name, const engine::Point& from, unsigned id) {
    if (getParent() != nullptr) {
        Track(id,
              CFire::CreateInstance(getParent(), name, this, from, CMap::kEffectZOrder, Rate()));
    }
}

void CEnemy::AddBlowEffect(const std::string& name, const engine::Point& from) {
    if (getParent() != nullptr) {
        CBlow::CreateInstance(getParent(), name, this, from, CMap::kEffectZOrder, Rate());
    }
}

void CEnemy::AddCriEffect(const std::string& name, const engine::Point& point) {
    if (getParent() != nullptr) {
        CCriEffect::CreateInstance(getParent(), name, point, CMap::kEffectZOrder);
    }
}

void CEnemy::AddFlyEffect(const std::string& name, const engine::Point& point) {
    if (getParent() != nullptr) {
        // Rises from the enemy's present place to the given point. It hangs on the board, so it
        // does not depend on the enemy staying there.
        CFlyEffect::CreateInstance(getParent(), name, getPosition(), point, CMap::kEffectZOrder,
                                   true);
    }
}

void CEnemy::AddBodyEffect(const std::string& name, float seconds) {
    // The parent is the enemy itself, unlike the shots, so the picture moves with it and no board
    // is needed.
    CBodyEffect::CreateInstance(this, name, CMap::kEffectZOrder, seconds, Rate());
}

void CEnemy::AddHeadEffect(const std::string& name, float seconds) {
    CHeadEffect::CreateInstance(this, name, seconds, Rate());
}
