// The battle scene's drops: towers built on tiles, and the three battle magics cast on them.
#include "battle/BattleScene.h"
#include "battle/EffectMagic.h"
#include "battle/Enemy.h"
#include "battle/EnergyPool.h"
#include "battle/Map.h"
#include "battle/Solider.h"
#include "battle/Wave.h"
#include "content/MapData.h"
#include "foundation/Audio.h"
#include "foundation/TouchHelper.h"
#include "ui/Bar.h"

namespace {

// The attack record of the flame magic's missiles: the item's units applied to 0, the item
// as the bonus (statuses and drops), the skill's picture as a missile.
Globaldef::SoliderInfo MissileAttack(const CMagic& magic) {
    constexpr int kMissile = 4;
    const Item& item = magic.GetItem();
    Globaldef::SoliderInfo attack;
    attack.physical = item.physical.GetResult(0);
    attack.fire = item.fire.GetResult(0);
    attack.water = item.water.GetResult(0);
    attack.air = item.air.GetResult(0);
    attack.earth = item.earth.GetResult(0);
    attack.critical = item.critical.GetResult(0);
    attack.bonus = item;
    attack.effect = magic.GetTextureName();
    attack.effect_type = kMissile;
    return attack;
}

}  // namespace

void CBattleScene::OnAddSolider(int kind, const Globaldef::Point& tile) {
    // The manager checks the gold and the tile itself, and takes the gold once the tower stands.
    if (CSolider* solider =
            m_soliders.AddSolider(static_cast<Globaldef::SOLIDER_TYPE>(kind), tile)) {
        m_map->addChild(solider, CMap::kSoliderZOrder);
    }
    m_towerBar->Update();
}

bool CBattleScene::CanPlaceSolider(const Globaldef::Point& tile) const {
    return CMapData::Instance().CanPlaceSolider(unsigned(tile.x), unsigned(tile.y));
}

bool CBattleScene::CanCastMagic(const Globaldef::Point& /*tile*/) const {
    return true;
}

float CBattleScene::GetPendingMagicCost() const {
    float cost = 0;
    for (const auto& entry : m_magics.m_que) {
        cost += CMagic(static_cast<Globaldef::SKILL_TYPE>(entry.second.type)).GetCost();
    }
    return cost;
}

void CBattleScene::OnMagic(int type, const Globaldef::Point& tile) {
    const CMagic magic(static_cast<Globaldef::SKILL_TYPE>(type));
    if (m_result != nullptr || !magic.IsEnabled()) {
        return;
    }
    // The casts on their way pay when they strike: a drop is paid from what they leave over.
    if (CEnergyPool::Instance().GetEnergy() - GetPendingMagicCost() < magic.GetCost()) {
        return;
    }
    // The laser and the bombing run pay and hurt when their effect strikes (OnEffectEnd).
    switch (type) {
        case Globaldef::SKILL_FREEZE:
            CLaserEffect::CreateInstance(m_map, TouchHelper::Convert(tile), CMap::kEffectZOrder,
                                         this, m_magics.Push(MagicParam{type, tile}));
            break;
        case Globaldef::SKILL_BOMB:
            CBombEffect::CreateInstance(m_map, TouchHelper::Convert(tile), CMap::kEffectZOrder,
                                        this, m_magics.Push(MagicParam{type, tile}));
            break;
        case Globaldef::SKILL_FLAME:
            if (CastMissileMagic(tile)) {
                CAudio::Instance()->Missile();
            }
            break;
        default:
            break;
    }
}

bool CBattleScene::CastMissileMagic(const Globaldef::Point& tile) {
    constexpr int kMaxTargets = 100;
    if (m_wave == nullptr) {
        return false;
    }
    const CMagic magic(Globaldef::SKILL_FLAME);
    const std::vector<CEnemy*> enemies =
        m_wave->GetEnemyInRange(tile, magic.GetRange(), true, kMaxTargets);
    if (enemies.empty()) {
        return false;  // nothing is paid
    }
    const Globaldef::SoliderInfo attack = MissileAttack(magic);
    const engine::Point from = TouchHelper::Convert(tile);
    for (CEnemy* enemy : enemies) {
        enemy->Hurt(from, attack, 1.0f);
    }
    magic.Cast();
    return true;
}

void CBattleScene::OnEffectEnd(unsigned id) {
    MagicParam param;
    // Once the battle is over a strike hurts nothing and pays nothing.
    if (m_result != nullptr || m_wave == nullptr || !m_magics.Take(id, param)) {
        return;
    }
    CMagic(static_cast<Globaldef::SKILL_TYPE>(param.type)).Cast(param.tile, m_wave);
}
