// A battle magic (flame, freeze or bomb), built from the saved data each time it is needed: the
// player's learned level of the skill (its cost, range, damage and effects), the skill's
// pictures and drop offset, and the two ways of casting it. A magic whose skill is not learned
// is disabled, and the battle does not cast it.
#pragma once

#include <string>

#include "content/Globaldef.h"
#include "content/Item.h"

class CWave;

class CMagic {
public:
    explicit CMagic(Globaldef::SKILL_TYPE type);

    bool IsEnabled() const { return m_enabled; }
    // Magic ranges take no terrain bonus.
    bool SupportTerrainData() const { return false; }
    // The radius in tiles.
    float GetRange() const { return m_item.range.value; }
    // The energy cost, truncated: the number on the skill bar's icon.
    int GetShowInfo() const;
    // 1 (greyed, not draggable) while the energy pool cannot pay the cost, else 0.
    int GetShowIndex() const;
    const Item& GetItem() const { return m_item; }
    std::string GetIconName() const { return m_icon; }
    std::string GetTextureName() const { return m_texture; }
    // The energy a cast costs.
    float GetCost() const { return m_item.hire_price.value; }
    // The tile moved by the skill's drop offset.
    Globaldef::Point AdjustPos(const Globaldef::Point& tile) const;

    // Pays the cost (the flame magic, whose missiles the scene launches itself).
    void Cast() const;
    // Pays the cost, then hurts every enemy of the wave in range of the tile, flyers included,
    // in spawn order (the freeze and bomb magics, when their effect strikes).
    void Cast(const Globaldef::Point& tile, CWave* wave) const;

private:
    Item m_item;
    std::string m_icon;
    std::string m_texture;
    bool m_enabled = false;
    Globaldef::Point m_offset;
};
