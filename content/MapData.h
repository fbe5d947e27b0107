// The level map of the running battle: which tiles are road, building and land, where a tower
// may stand, and the enemies' roads over it.
//
// A ".map" file (stored enciphered with ".cpt" appended) is little-endian binary: a head (magic
// u32, version u16, layer count u16, battle file name, map picture name) and then the layers,
// each a name, width and height (i32) and width x height u16 cells, the top row first. Strings
// are a u32 length from 1 to 65534 and the bytes. The layers "background", "road", "building"
// and "land" are required; others are read and ignored, and a later layer of a name replaces an
// earlier one. Tile (x, y) counts x rightwards and y upwards from the bottom-left tile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/AStar.h"
#include "content/Globaldef.h"
#include "content/Road.h"
#include "foundation/Fund.h"
#include "foundation/MemoryStream.h"

struct MapHead {
    static constexpr std::uint32_t kMagic = 0x78F26ADF;
    static constexpr std::uint16_t kVersion = 1;

    std::uint32_t magic = kMagic;
    std::uint16_t version = kVersion;
    std::uint16_t layerCount = 0;
    std::string battle;   // the battle file's name
    std::string picture;  // the board picture's name
};

struct CLayerData {
    // Sides above this are refused, so that no file can ask for a huge layer.
    static constexpr int kMaxSide = 4096;

    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> cells;  // row by row, the top row first

    // The cell of tile (x, y); 0 for a tile outside the layer.
    std::uint16_t GetCell(int x, int y) const;
    // Nothing for a tile outside the layer.
    void SetCell(int x, int y, std::uint16_t value);

private:
    // Where the tile's cell lies in cells; cells.size() for a tile outside the layer.
    std::size_t Index(int x, int y) const;
};

// Read the records above; the stream's flag turns false on a short read or a field out of its
// rule (a layer whose cells run short is still read, the missing cells as 0).
MemoryStream& operator>>(MemoryStream& stream, MapHead& head);
MemoryStream& operator>>(MemoryStream& stream, CLayerData& layer);

class CMapData {
public:
    enum LAYER {
        LAYER_BACKGROUND = 0,
        LAYER_ROAD = 1,
        LAYER_BUILDING = 2,
        LAYER_LAND = 3,
        LAYER_OCCUPANCY = 4,  // not in the file: 1 while a tower stands on the tile
        LAYER_COUNT = 5,
    };

    // Whether a tower may stand on a tile.
    enum T_GRID : std::uint8_t {
        GRID_BLOCKED = 0,  // road, building or a tower
        GRID_LAND = 1,     // land without a tower: allowed, with the terrain bonus
        GRID_FREE = 2,     // allowed
    };

    struct Color {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;

        friend bool operator==(const Color&, const Color&) = default;
    };

    // The passability test the road finder calls for a tile.
    using IsRoadFunc =
        fund::BindMemberRet0<const CMapData, bool (CMapData::*)(unsigned, unsigned) const, bool>;

    static CMapData& Instance();

    // Reads the map "name" (".cpt" is appended) and, when it is whole, makes it the loaded map
    // with no towers on it; on any failure the loaded map stays as it was.
    bool Load(const char* name);
    // The same from the map's plain bytes.
    bool Load(MemoryStream& stream);

    const MapHead& GetHead() const { return m_head; }
    const CLayerData& GetLayer(LAYER layer) const { return m_layers[layer]; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // Whether the tile is road; false outside the map. Walking, flying and direct-flying
    // enemies all keep to the road tiles.
    bool IsRoad(unsigned x, unsigned y) const;
    bool IsFlyRoad(unsigned x, unsigned y) const { return IsRoad(x, y); }
    bool IsFlyDirectRoad(unsigned x, unsigned y) const { return IsRoad(x, y); }
    // The test for an enemy's fly mode: 1 flying, 2 direct flying, anything else walking.
    IsRoadFunc GetIsRoadFunc(int flyMode) const;

    // The tile's placement value; GRID_BLOCKED outside the map.
    T_GRID GetGrid(int x, int y) const;
    // Nothing for a tile outside the map.
    void SetGrid(int x, int y, T_GRID grid);
    bool CanPlaceSolider(unsigned x, unsigned y) const;
    // Puts a tower on a tile that allows one; false (nothing changes) otherwise.
    bool AddSolider(unsigned x, unsigned y);
    // Takes the tower off a tile, which gets its land or free value back; false when the tile
    // has no tower.
    bool DeleteSolider(unsigned x, unsigned y);
    // The overlay colour of the tile's placement value (the blocked colour outside the map).
    Color GetColor(int x, int y) const;

    // The road path between two tiles for an enemy's fly mode, cut into straight roads. The
    // same tile twice is true with the path left untouched; no road path over road tiles is
    // false with the path unchanged.
    bool CalcRoad(const Globaldef::Point& from, const Globaldef::Point& to, int flyMode,
                  Path& path) {
        return CalcRoad(from, to, flyMode, path, m_tiles);
    }
    // The same, also giving the tile path the search found, in walking order with both ends
    // (tiles is only changed when a road path was found).
    bool CalcRoad(const Globaldef::Point& from, const Globaldef::Point& to, int flyMode, Path& path,
                  std::vector<Globaldef::Point>& tiles);

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    T_GRID LoadedGrid(int x, int y) const;

    MapHead m_head;
    int m_width = 0;
    int m_height = 0;
    CLayerData m_layers[LAYER_COUNT];
    std::vector<T_GRID> m_grid;  // tile (x, y) at x + y * width
    CAStar m_search;
    std::vector<Globaldef::Point> m_tiles;  // the last search's tiles, kept for reuse
};
