/*
 * Adds the highland bonus to tower levels that are already built, after asking IsLand about the
 * tile. UpdateSoliderInfo changes the caller's levels in place, so each further call on the same
 * vector applies the bonus again.
 */
#include "content/TerrainData.h"

#include "content/MapData.h"
#include "state/GData.h"

CTerrainData& CTerrainData::Instance() {
    static CTerrainData terrain;
    return terrain;
}

bool CTerrainData::IsLand(const Globaldef::Point& tile) {
    // Any nonzero cell of the land layer counts as land.
    return CMapData::Instance().GetLayer(CMapData::LAYER_LAND).GetCell(tile.x, tile.y) != 0;
}

void CTerrainData::UpdateSoliderInfo(const Globaldef::Point& tile,
                                     std::vector<Globaldef::SoliderInfo>& levels) const {
    if (!IsLand(tile)) {
        return;
    }
    const Item bonus = CGData::Instance().GetItem();
    for (Globaldef::SoliderInfo& level : levels) {
        level.range = bonus.highland_range.GetResult(level.range);
        for (int* damage : {&level.physical, &level.fire, &level.water, &level.air, &level.earth}) {
            *damage = bonus.highland_damage.GetResult(*damage);
        }
    }
}

float CTerrainData::GetRange(const Globaldef::Point& tile, float range) const {
    return IsLand(tile) ? CGData::Instance().GetItem().highland_range.GetResult(range) : range;
}
