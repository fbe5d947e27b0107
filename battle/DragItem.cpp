/*
 * Works out what a dragged bar icon needs: the tile it aims at, the radius of its range ring and
 * the picture shown in the ring. A drag passes each touch point through TargetTile, then uses the
 * tile for its drop test and for GetRange. No state is kept here between calls; map size, terrain,
 * auras and frames are read from shared instances.
 */
#include "battle/DragItem.h"

#include "battle/PropertyTable.h"
#include "battle/Solider.h"
#include "content/Item.h"
#include "content/MapData.h"
#include "content/TerrainData.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "foundation/Numeric.h"
#include "foundation/ScaleValue.h"
#include "ui/DesignPoint.h"
#include "ui/FrameMgr.h"

namespace DragRule {
namespace {

constexpr float kFrameDelay = 0.2f;

}  // namespace

void ValidatePos(Globaldef::Point& tile) {
    const CMapData& map = CMapData::Instance();
    if (tile.x < 0) {
        tile.x = 0;
    } else if (tile.x >= map.GetWidth()) {
        // Tiles count from 0, so on a map 10 wide an x of 12 becomes 9.
        tile.x = map.GetWidth() - 1;
    }
    if (tile.y < 0) {
        tile.y = 0;
    } else if (tile.y >= map.GetHeight()) {
        tile.y = map.GetHeight() - 1;
    }
}

Globaldef::Point TargetTile(const engine::Point& screen) {
    Globaldef::Point tile = TouchHelper::Convert(TouchHelper::ToMap(screen));
    // The step up comes before the clamp: on a map 8 high, a finger on y = 7 gives 8, which is
    // brought back to 7.
    tile.y += 1;
    ValidatePos(tile);
    return tile;
}

int GetRange(const Globaldef::Point& tile, float range, bool terrain) {
    if (!terrain) {
        return Numeric::ToInt(range * DesignLength(kTileSide));
    }
    // The range the tower will have there, in tiles, as the built tower reckons it: the highland
    // bonus, then the auras covering the tile's centre.
    const Item aura = CPropertyTable<Item>::Instance().GetSum(TouchHelper::Convert(tile));
    return CSolider::RangeRadius(
        aura.range.GetResult(CTerrainData::Instance().GetRange(tile, range)));
}

engine::Sprite* CreateDragSprite(const std::string& name) {
    CFrameMgr* frames = CFrameMgr::Instance();
    const CFrameMgr::FrameList* list = frames->GetCharFrames(name).GetFrames(Globaldef::DIR_LEFT);
    if (list == nullptr || list->empty()) {
        list = &frames->GetFrames(name);
    }
    engine::Sprite* sprite = engine::Sprite::create();
    // When neither lookup has frames, the sprite gets no picture and no action; front() must not
    // be called on an empty list.
    if (!list->empty()) {
        sprite->setDisplayFrame(list->front());
        sprite->runAction(engine::RepeatForever::create(
            engine::Animate::create(engine::Animation::create(*list, kFrameDelay))));
    }
    return sprite;
}

}  // namespace DragRule
