/*
 * Gathers a skill's pictures, offset and learned level into one object, and casts it by taking
 * energy from the shared pool and hurting enemies near a tile. An unlearned skill still gets its
 * pictures but stays disabled; a type out of range gets nothing at all.
 */
#include "battle/Magic.h"

#include "battle/Enemy.h"
#include "battle/EnergyPool.h"
#include "battle/Wave.h"
#include "content/SkillData.h"
#include "foundation/Numeric.h"

namespace {

// The most enemies one cast hurts.
constexpr int kMaxTargets = 100;

}  // namespace

CMagic::CMagic(Globaldef::SKILL_TYPE type) {
    if (type < 0 || type >= CSkillData::kSkills) {
        return;
    }
    const CSkill& skill = CSkillData::Instance().GetSkill(type);
    m_icon = skill.GetIconName();
    m_texture = skill.GetTextureName();
    m_offset = skill.GetPos();
    if (const Item* level = CEnergyPool::GetItem(type)) {
        m_enabled = true;
        m_item = *level;
    }
}

int CMagic::GetShowInfo() const {
    return Numeric::ToInt(GetCost());
}

int CMagic::GetShowIndex() const {
    // Compares the full cost, not the truncated number shown: a cost of 20.5 reads 20, yet 20
    // energy is too little.
    return CEnergyPool::Instance().GetEnergy() < GetCost() ? 1 : 0;
}

Globaldef::Point CMagic::AdjustPos(const Globaldef::Point& tile) const {
    return {Numeric::AddClamped(tile.x, m_offset.x), Numeric::AddClamped(tile.y, m_offset.y)};
}

void CMagic::Cast() const {
    CEnergyPool::Instance().Use(GetCost());
}

void CMagic::Cast(const Globaldef::Point& tile, CWave* wave) const {
    // The cost is paid even when there is no wave to hurt.
    Cast();
    if (wave == nullptr) {
        return;
    }
    for (CEnemy* enemy : wave->GetEnemyInRange(tile, GetRange(), true, kMaxTargets)) {
        enemy->Hurt(m_item);
    }
}
