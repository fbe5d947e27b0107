/*
 * Turns tiles into the text of packtool's messages and tests them against a loaded map's width and
 * height. Both coordinates count from 0, so 19|11 is the last tile inside a 20 x 12 map.
 */
#include "tools/packtool/MapTiles.h"

#include "content/MapData.h"

namespace packtool {

std::string TileName(const Globaldef::Point& p) {
    return std::to_string(p.x) + "|" + std::to_string(p.y);
}

std::string OffTheMap(const CMapData& map, std::initializer_list<Globaldef::Point> tiles) {
    std::string off;
    int count = 0;
    for (const Globaldef::Point& p : tiles) {
        if (p.x < 0 || p.y < 0 || p.x >= map.GetWidth() || p.y >= map.GetHeight()) {
            off += (count++ == 0 ? "" : " and ") + TileName(p);
        }
    }
    if (count == 0) {
        return "";
    }
    return off + (count == 1 ? " lies" : " lie") + " outside the map (" +
           std::to_string(map.GetWidth()) + " x " + std::to_string(map.GetHeight()) + " tiles)";
}

}  // namespace packtool
