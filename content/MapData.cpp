/*
 * Reads a level map from a binary stream and answers what may stand or walk on each tile. Loading
 * fills local layers first and replaces the current map only once all the checks have passed, then
 * derives a placement grid from the road, building and land layers. Placing or removing a tower
 * updates the occupancy layer and that grid together, while road searches look only at the road
 * layer. Layer cells are stored top row first but the grid bottom row first, so their indices are
 * not interchangeable.
 */
#include "content/MapData.h"

#include <string_view>
#include <utility>

#include "content/ResourceName.h"
#include "foundation/ContentReport.h"
#include "foundation/FileStream.h"
#include "foundation/StreamProxy.h"

namespace {

// The order must match the LAYER values 0 to 3, because a name's position here becomes the layer's
// index in m_layers.
constexpr std::string_view kLayerNames[] = {"background", "road", "building", "land"};
constexpr int kFileLayers = 4;

}  // namespace

std::size_t CLayerData::Index(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return cells.size();
    }
    // Flips y, since the file starts with the top row: in a layer 4 wide and 3 high, tile (1, 0)
    // is cell (3 - 1 - 0) * 4 + 1 = 9.
    return static_cast<std::size_t>(height - 1 - y) * width + x;
}

std::uint16_t CLayerData::GetCell(int x, int y) const {
    const std::size_t index = Index(x, y);
    return index < cells.size() ? cells[index] : 0;
}

void CLayerData::SetCell(int x, int y, std::uint16_t value) {
    const std::size_t index = Index(x, y);
    if (index < cells.size()) {
        cells[index] = value;
    }
}

MemoryStream& operator>>(MemoryStream& stream, MapHead& head) {
    IStreamProxy(stream) >> head.magic >> head.version >> head.layerCount >> head.battle >>
        head.picture;
    if (head.magic != MapHead::kMagic || head.version != MapHead::kVersion ||
        head.layerCount == 0 || head.battle.empty() || head.picture.empty()) {
        stream.SetState(false);
    }
    return stream;
}

MemoryStream& operator>>(MemoryStream& stream, CLayerData& layer) {
    std::int32_t width = 0;
    std::int32_t height = 0;
    IStreamProxy(stream) >> layer.name >> width >> height;
    // A short read is caught here, before the size fields are judged or used.
    if (!stream.GetState()) {
        return stream;
    }
    if (layer.name.empty() || width < 1 || height < 1 || width > CLayerData::kMaxSide ||
        height > CLayerData::kMaxSide) {
        stream.SetState(false);
        return stream;
    }
    layer.width = width;
    layer.height = height;
    // The side limit applied above keeps the byte count of the read below within int: 4096 * 4096
    // * 2 is 33554432.
    layer.cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // Cells missing at the end of the data stay 0.
    stream.Read(layer.cells.data(), width * height * 2);
    return stream;
}

CMapData& CMapData::Instance() {
    static CMapData map;
    return map;
}

bool CMapData::Load(const char* name) {
    IFileStream stream(name);
    if (!Load(stream)) {
        // Only a stream that holds data is reported as broken; one without any just makes the load
        // fail.
        if (stream.Size() > 0) {
            ReportBrokenContent(std::string(name) + ".cpt", "does not load as a level map");
        }
        return false;
    }
    return true;
}

bool CMapData::Load(MemoryStream& stream) {
    MapHead head;
    stream >> head;
    if (!stream.GetState() || !IsResourceName(head.battle) || !IsResourceName(head.picture)) {
        return false;
    }
    // Everything is gathered in locals so that each early return leaves the loaded map untouched.
    CLayerData layers[kFileLayers];
    bool read[kFileLayers] = {};
    for (int i = 0; i < head.layerCount; ++i) {
        CLayerData layer;
        stream >> layer;
        if (!stream.GetState()) {
            // Layers completed before the bad record still count, so the map loads if all four
            // required ones are among them.
            break;  // a bad record ends the layers
        }
        for (int slot = 0; slot < kFileLayers; ++slot) {
            if (layer.name == kLayerNames[slot]) {
                layers[slot] = std::move(layer);
                read[slot] = true;
                break;
            }
        }
    }
    for (int slot = 0; slot < kFileLayers; ++slot) {
        // Every layer is read at every tile of the background, so all must share its size.
        if (!read[slot] || layers[slot].width != layers[LAYER_BACKGROUND].width ||
            layers[slot].height != layers[LAYER_BACKGROUND].height) {
            return false;
        }
    }

    // Nothing below can reject the map any more. The layers have to be moved in before the grid is
    // filled, because LoadedGrid reads them from m_layers.
    m_head = std::move(head);
    for (int slot = 0; slot < kFileLayers; ++slot) {
        m_layers[slot] = std::move(layers[slot]);
    }
    m_width = m_layers[LAYER_BACKGROUND].width;
    m_height = m_layers[LAYER_BACKGROUND].height;
    CLayerData& occupancy = m_layers[LAYER_OCCUPANCY];
    occupancy.name.clear();
    occupancy.width = m_width;
    occupancy.height = m_height;
    // Fresh zeros remove the towers of the previous map.
    occupancy.cells.assign(static_cast<std::size_t>(m_width) * m_height, 0);
    m_grid.resize(static_cast<std::size_t>(m_width) * m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            m_grid[x + y * m_width] = LoadedGrid(x, y);
        }
    }
    return true;
}

CMapData::T_GRID CMapData::LoadedGrid(int x, int y) const {
    // Building and road win over land, so a land tile with a road on it is still blocked.
    if (m_layers[LAYER_BUILDING].GetCell(x, y) != 0 || m_layers[LAYER_ROAD].GetCell(x, y) != 0) {
        return GRID_BLOCKED;
    }
    return m_layers[LAYER_LAND].GetCell(x, y) != 0 ? GRID_LAND : GRID_FREE;
}

// Unsigned tiles convert to negative ints past the int range, which Inside refuses.
bool CMapData::IsRoad(unsigned x, unsigned y) const {
    const int tx = static_cast<int>(x);
    const int ty = static_cast<int>(y);
    return Inside(tx, ty) && m_layers[LAYER_ROAD].GetCell(tx, ty) != 0;
}

CMapData::IsRoadFunc CMapData::GetIsRoadFunc(int flyMode) const {
    switch (flyMode) {
        case 1:
            return IsRoadFunc(this, &CMapData::IsFlyRoad);
        case 2:
            return IsRoadFunc(this, &CMapData::IsFlyDirectRoad);
        default:
            return IsRoadFunc(this, &CMapData::IsRoad);
    }
}

CMapData::T_GRID CMapData::GetGrid(int x, int y) const {
    // The grid counts rows from the bottom: on a map 4 wide, tile (1, 2) is entry 1 + 2 * 4 = 9.
    return Inside(x, y) ? m_grid[x + y * m_width] : GRID_BLOCKED;
}

void CMapData::SetGrid(int x, int y, T_GRID grid) {
    if (Inside(x, y)) {
        // Only the placement value changes. Occupancy does not, so DeleteSolider finds no tower on
        // a tile that was blocked this way.
        m_grid[x + y * m_width] = grid;
    }
}

bool CMapData::CanPlaceSolider(unsigned x, unsigned y) const {
    return GetGrid(static_cast<int>(x), static_cast<int>(y)) != GRID_BLOCKED;
}

bool CMapData::AddSolider(unsigned x, unsigned y) {
    // Tiles outside the map read as blocked, so passing this test also proves that the direct grid
    // index below is in range.
    if (!CanPlaceSolider(x, y)) {
        return false;
    }
    const int tx = static_cast<int>(x);
    const int ty = static_cast<int>(y);
    m_layers[LAYER_OCCUPANCY].SetCell(tx, ty, 1);
    m_grid[tx + ty * m_width] = GRID_BLOCKED;
    return true;
}

bool CMapData::DeleteSolider(unsigned x, unsigned y) {
    const int tx = static_cast<int>(x);
    const int ty = static_cast<int>(y);
    CLayerData& occupancy = m_layers[LAYER_OCCUPANCY];
    // Occupancy is asked rather than the grid, because GRID_BLOCKED does not tell a tower from a
    // road or building.
    if (occupancy.GetCell(tx, ty) == 0) {
        return false;  // no tower, or outside the map
    }
    occupancy.SetCell(tx, ty, 0);
    // The value is worked out again from the land layer, not remembered from before the tower was
    // placed.
    m_grid[tx + ty * m_width] = m_layers[LAYER_LAND].GetCell(tx, ty) != 0 ? GRID_LAND : GRID_FREE;
    return true;
}

CMapData::Color CMapData::GetColor(int x, int y) const {
    switch (GetGrid(x, y)) {
        case GRID_LAND:
            return {0, 175, 79, 64};
        case GRID_FREE:
            return {0, 0, 175, 64};
        default:
            return {175, 0, 0, 64};
    }
}

bool CMapData::CalcRoad(const Globaldef::Point& from, const Globaldef::Point& to, int flyMode,
                        Path& path, std::vector<Globaldef::Point>& tiles) {
    if (from == to) {
        return true;
    }
    // The size is passed on before every search because Load may have brought in a map of other
    // dimensions.
    m_search.SetSize(m_width, m_height);
    if (!m_search.FindPath(from, to, GetIsRoadFunc(flyMode), tiles)) {
        return false;
    }
    path.LoadPath(tiles);
    return true;
}
