// The terrain bonus: a tower standing on a land tile of the loaded map gets the player's
// highland range and highland damage bonuses (from the hub's summed skill bonus, read at each
// call).
#pragma once

#include <vector>

#include "content/Globaldef.h"

class CTerrainData {
public:
    static CTerrainData& Instance();

    // Raises every level's range and five damages when the tile is land; nothing otherwise.
    void UpdateSoliderInfo(const Globaldef::Point& tile,
                           std::vector<Globaldef::SoliderInfo>& levels) const;
    // The range on that tile.
    float GetRange(const Globaldef::Point& tile, float range) const;

private:
    static bool IsLand(const Globaldef::Point& tile);
};
