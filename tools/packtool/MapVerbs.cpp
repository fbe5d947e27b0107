// map-read and route: what the game makes of a level-map container. map-read prints the map
// as CMapData::Load loads it; route prints the tile path and the roads between two tiles of
// the map (empty when there is none), and fails for a tile off the map.
#include <charconv>
#include <string>
#include <vector>

#include "content/MapData.h"
#include "foundation/MemoryStream.h"
#include "tools/packtool/Json.h"
#include "tools/packtool/MapTiles.h"
#include "tools/packtool/Verb.h"

namespace packtool {
namespace {

// Shared by both verbs, which each take the container as their first positional argument. Error
// holds either ReadContainer's own message or the one set here, so a caller only has to return
// false.
bool LoadMap(const Args& args, CMapData& map, std::string& error) {
    std::vector<unsigned char> plain;
    if (!ReadContainer(args, args.positional[0], plain, error)) {
        return false;
    }
    MemoryStream stream(plain.data(), static_cast<int>(plain.size()));
    if (!map.Load(stream)) {
        error = args.positional[0] + " is not a level map the game loads";
        return false;
    }
    return true;
}

std::string PointJson(const Globaldef::Point& p) {
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
}

// The layer's rows from the top, one per line.
std::string LayerJson(const CLayerData& layer) {
    std::string out = "[";
    for (int row = 0; row < layer.height; ++row) {
        out += row == 0 ? "\n      [" : ",\n      [";
        for (int x = 0; x < layer.width; ++x) {
            // Cells lie row by row, so with a width of 20 the tile at x 3 in row 2 is cell 2 * 20
            // + 3 = 43. The cast makes the product a size_t instead of an int.
            const std::size_t index = static_cast<std::size_t>(row) * layer.width + x;
            out += (x == 0 ? "" : ", ") + std::to_string(layer.cells[index]);
        }
        out += "]";
    }
    return out + "\n    ]";
}

bool MapRead(const Args& args, Result& result) {
    CMapData map;
    if (!LoadMap(args, map, result.error)) {
        return false;
    }
    const MapHead& head = map.GetHead();
    std::string& out = result.out;
    out = "{\n  \"head\": {\"battle\": " + JsonString(head.battle) +
          ", \"picture\": " + JsonString(head.picture) + "},\n";
    out += "  \"width\": " + std::to_string(map.GetWidth()) + ",\n";
    out += "  \"height\": " + std::to_string(map.GetHeight()) + ",\n";
    out += "  \"layers\": {";
    // Background has to stay first: the loop below leaves out the leading comma for that layer,
    // not for the first pass, so another order would give broken JSON.
    const std::pair<const char*, CMapData::LAYER> layers[] = {
        {"background", CMapData::LAYER_BACKGROUND},
        {"road", CMapData::LAYER_ROAD},
        {"building", CMapData::LAYER_BUILDING},
        {"land", CMapData::LAYER_LAND},
    };
    for (const auto& [name, layer] : layers) {
        out += std::string(layer == CMapData::LAYER_BACKGROUND ? "\n" : ",\n") + "    \"" + name +
               "\": " + LayerJson(map.GetLayer(layer));
    }
    out += "\n  }\n}\n";
    return true;
}

// A whole decimal integer, with an optional minus sign, in the int range.
bool ParseTile(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "12x" leaves at before end and is
    // refused. A number beyond int sets error, and a leading plus or space fails as well.
    return error == std::errc() && at == end && !text.empty();
}

bool Route(const Args& args, Result& result) {
    Globaldef::Point from;
    Globaldef::Point to;
    // The numbers are parsed before the map is read, so a mistyped tile is reported without
    // opening the file. A negative number such as -1 passes here and is refused by OffTheMap.
    if (!ParseTile(args.positional[1], from.x) || !ParseTile(args.positional[2], from.y) ||
        !ParseTile(args.positional[3], to.x) || !ParseTile(args.positional[4], to.y)) {
        result.error = "the tiles FX FY TX TY must be whole numbers";
        return false;
    }
    CMapData map;
    if (!LoadMap(args, map, result.error)) {
        return false;
    }
    // OffTheMap's empty answer means that both tiles lie on the map, so the error text doubles as
    // the test. CalcRoad below is thus asked only about tiles within the map's bounds.
    result.error = OffTheMap(map, {from, to});
    if (!result.error.empty()) {
        return false;
    }
    std::vector<Globaldef::Point> tiles;
    Path path;
    // The result isn't tested: when tiles and path stay empty, the verb still succeeds and prints
    // two empty lists.
    map.CalcRoad(from, to, 0, path, tiles);
    std::string& out = result.out;
    out = "{\"tiles\": [";
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        out += (i == 0 ? "" : ", ") + PointJson(tiles[i]);
    }
    out += "], \"roads\": [";
    // Empty for the first road and a comma from then on, since this loop has no index to test.
    const char* separator = "";
    for (const CRoad& road : path.GetRoads()) {
        Globaldef::Point begin;
        Globaldef::Point end;
        road.GetBegPos(begin);
        road.GetEndPos(end);
        out += separator;
        out += "{\"direction\": " + std::to_string(road.GetDirection()) +
               ", \"begin\": " + PointJson(begin) + ", \"end\": " + PointJson(end) +
               ", \"count\": " + std::to_string(road.GetCount()) + "}";
        separator = ", ";
    }
    out += "]}\n";
    return true;
}

const VerbRegistration kMapRead({"map-read",
                                 "prints a level-map container as the game loads it, as JSON",
                                 "[--key HEX] FILE",
                                 {"--key"},
                                 1,
                                 MapRead});
// The 5 matches FILE FX FY TX TY, which Route reads as positional 0 to 4; change the count, the
// usage text and those indexes together.
const VerbRegistration kRoute({"route",
                               "prints the road the game finds between two tiles of a level map",
                               "[--key HEX] FILE FX FY TX TY",
                               {"--key"},
                               5,
                               Route});

}  // namespace
}  // namespace packtool
