/*
 * Holds a battle's picture and a grid overlay of coloured tiles, and keeps the board's position in
 * step with CGData. The overlay is built on the first ShowGrid() and afterwards only recoloured,
 * shown and hidden. Its tiles are indexed with the map's current width, so the map data must be
 * loaded before the first showing and keep its size while the board lives.
 */
#include "battle/Map.h"

#include "content/MapData.h"
#include "engine/sprite/Sprite.h"
#include "foundation/ScaleValue.h"
#include "state/GData.h"
#include "ui/Grid.h"
#include "ui/Rect.h"

namespace {

// The tile size in design units.

// Every tile's colour while a magic is dragged, and the colour a tower drag starts from.
constexpr engine::Color4B kFaint{0, 0, 16, 10};

engine::Color4B TileColor(int x, int y) {
    const CMapData::Color c = CMapData::Instance().GetColor(x, y);
    return engine::Color4B{c.r, c.g, c.b, c.a};
}

}  // namespace

CMap* CMap::CreateInstance(const char* picture) {
    return engine::autoreleased(new CMap(picture));
}

CMap::CMap(const char* picture) {
    // On failure the board stays usable as a node, with no picture child and a zero rectangle.
    if (!m_picture.Load(picture, engine::Image::kFmtJpg, 0, 0)) {
        return;
    }
    engine::Sprite* sprite = m_picture.CreateSprite();
    if (sprite == nullptr) {
        return;
    }
    sprite->setAnchorPoint(engine::Point(0, 0));
    sprite->setPosition(0, 0);
    addChild(sprite, kPictureZOrder);
    m_rect = sprite->getTextureRect();
}

CMap::~CMap() = default;

// Moving the board by setPosition() alone would leave the hub's offset stale, and touches would
// map to the wrong tiles.
void CMap::SetMapPos(const engine::Point& position) {
    setPosition(position);
    CGData::Instance().SetMapPos(position.x, position.y);
}

void CMap::ShowGrid(bool magic) {
    const CMapData& map = CMapData::Instance();
    const int width = map.GetWidth();
    const int height = map.GetHeight();
    const int tile = ScaleValue(kTileSide);
    const bool first = m_grid == nullptr;
    if (first) {
        m_tiles.assign(std::size_t(width) * std::size_t(height), nullptr);
    }
    // Stays at this value for a magic; for a tower it is replaced tile by tile.
    engine::Color4B color = kFaint;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (!magic) {
                color = TileColor(x, y);
            }
            // A reference into the vector, so the rectangle made below is stored for later
            // showings. On a map 10 wide, tile (3, 2) has index 23.
            CRect*& rect = m_tiles[std::size_t(x) + std::size_t(y) * std::size_t(width)];
            if (first) {
                rect = CRect::CreateInstance(tile, tile, color, true);
                // Half a tile is added to reach the tile's centre: column 2 lies at 2.5 tile
                // sides.
                rect->setPosition((float(x) + 0.5f) * float(tile), (float(y) + 0.5f) * float(tile));
                addChild(rect, kGridZOrder);
            } else {
                rect->SetColor(color);
                rect->setVisible(true);
            }
        }
    }
    if (first) {
        m_grid = CGrid::CreateInstance(width * tile, height * tile, tile, tile,
                                       engine::Color3B{255, 255, 255});
        m_grid->setPosition(0, 0);
        addChild(m_grid, kGridZOrder);
    } else {
        m_grid->setVisible(true);
    }
}

void CMap::HideGrid() {
    // Before the first showing the list is empty and the grid null, so hiding does nothing.
    for (CRect* rect : m_tiles) {
        rect->setVisible(false);
    }
    if (m_grid != nullptr) {
        m_grid->setVisible(false);
    }
}
