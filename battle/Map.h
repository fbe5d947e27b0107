// The board of a battle: the level map's picture, with everything that stands or moves on the
// map as its children (towers, enemies, effects, rings), and the tile grid overlay shown while a
// tower or a magic is dragged from a bar. The board's origin is the picture's lower-left corner;
// its position on the screen is mirrored in the hub's map offset, through which touches become
// tiles.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "ui/Image.h"

class CGrid;
class CRect;

class CMap : public engine::Node {
public:
    // The z-orders of the board's children.
    static constexpr int kPictureZOrder = 0;
    static constexpr int kSoliderZOrder = 1;
    static constexpr int kEnemyZOrder = 2;
    static constexpr int kEffectZOrder = 3;
    static constexpr int kSelectZOrder = 4;
    static constexpr int kGridZOrder = 5;
    static constexpr int kDragZOrder = 6;

    // An autoreleased board over the picture (an enciphered ".cpt" picture or a plain file); an
    // empty board with a zero rectangle when the picture cannot be loaded.
    static CMap* CreateInstance(const char* picture);
    ~CMap() override;

    // The picture's sprite rectangle: its size is the picture's size in points.
    const engine::Rect& getTextureRect() const { return m_rect; }

    // Shows the overlay: for a tower, each tile in the colour of what may be built there now;
    // for a magic, every tile alike in a faint colour. Built on the first showing, recoloured
    // on every later one.
    void ShowGrid(bool magic);
    void HideGrid();

    // Puts the board at a screen point and writes it to the hub's map offset.
    void SetMapPos(const engine::Point& position);

    // The overlay's tile rectangles (x + y * width) and lines; empty until first shown.
    const std::vector<CRect*>& GetTileRects() const { return m_tiles; }
    CGrid* GetGrid() const { return m_grid; }

private:
    explicit CMap(const char* picture);

    CImage m_picture;
    engine::Rect m_rect;
    std::vector<CRect*> m_tiles;  // children of the board
    CGrid* m_grid = nullptr;      // a child of the board
};
