#include "battle/DragItem.h"

#include "battle/PropertyTable.h"
#include "content/Item.h"
#include "content/MapData.h"
#include "content/Numeric.h"
#include "content/TerrainData.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "foundation/ScaleValue.h"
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
    tile.y += 1;
    ValidatePos(tile);
    return tile;
}

int GetRange(const Globaldef::Point& tile, float range, bool terrain) {
    const float side = float(ScaleValue(kTileSide));
    if (!terrain) {
        return Numeric::ToInt(range * side);
    }
    int radius = Numeric::ToInt(CTerrainData::Instance().GetRange(tile, range) * side);
    const Item aura = CPropertyTable<Item>::Instance().GetSum(TouchHelper::Convert(tile));
    // The range value widens the ring in points, not in tiles.
    if (aura.range.value != 0) {
        radius = Numeric::ToInt(aura.range.value + float(radius));
    }
    if (aura.range.percent != 0) {
        radius = Numeric::ToInt(float(radius) * (aura.range.percent + 100) / 100);
    }
    return radius;
}

engine::Sprite* CreateDragSprite(const std::string& name) {
    CFrameMgr* frames = CFrameMgr::Instance();
    const CFrameMgr::FrameList* list = frames->GetCharFrames(name).GetFrames(Globaldef::DIR_LEFT);
    if (list == nullptr || list->empty()) {
        list = &frames->GetFrames(name);
    }
    engine::Sprite* sprite = engine::Sprite::create();
    if (!list->empty()) {
        sprite->setDisplayFrame(list->front());
        sprite->runAction(engine::RepeatForever::create(
            engine::Animate::create(engine::Animation::create(*list, kFrameDelay))));
    }
    return sprite;
}

}  // namespace DragRule
