// Level-map loading from arbitrary plain bytes (what a map container deciphers to), then the
// tile operations and a road search on what loaded.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/MapData.h"
#include "foundation/MemoryStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) {
        return 0;
    }
    MemoryStream stream(data, static_cast<int>(size));
    CMapData map;
    if (!map.Load(stream)) {
        return 0;
    }
    const int w = map.GetWidth();
    const int h = map.GetHeight();
    for (int x = -1; x <= w; x += w > 8 ? w / 4 + 1 : 1) {
        for (int y = -1; y <= h; y += h > 8 ? h / 4 + 1 : 1) {
            map.AddSolider(static_cast<unsigned>(x), static_cast<unsigned>(y));
            map.GetColor(x, y);
            map.DeleteSolider(static_cast<unsigned>(x), static_cast<unsigned>(y));
        }
    }
    // Searches cost the map's area; keep them to board-sized maps.
    if (static_cast<long>(w) * h <= 4096) {
        Path path;
        std::vector<Globaldef::Point> tiles;
        map.CalcRoad({0, 0}, {w - 1, h - 1}, 0, path, tiles);
        map.CalcRoad({w - 1, 0}, {0, h - 1}, 1, path);
        path.GetDistance({0, 0});
    }
    return 0;
}
