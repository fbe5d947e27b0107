// Tiles of a loaded level map as packtool's messages name them.
#pragma once

#include <initializer_list>
#include <string>

#include "content/Globaldef.h"

class CMapData;

namespace packtool {

// "x|y", as battle files write a tile.
std::string TileName(const Globaldef::Point& p);

// "" when every tile lies on the map; otherwise the ones that do not, with the map's size:
// "40|3 lies outside the map (20 x 12 tiles)", "40|3 and -1|0 lie outside ...".
std::string OffTheMap(const CMapData& map, std::initializer_list<Globaldef::Point> tiles);

}  // namespace packtool
