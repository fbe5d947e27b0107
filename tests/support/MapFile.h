// Level-map files written by the tests: the plain bytes of a ".map" (head and layers), with
// every field settable so that broken files can be made too.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct MapLayerSpec {
    std::string name;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint16_t> cells;  // top row first; fewer than width x height cut the data

    // A layer drawn as rows, the top row first: '.' is 0, a digit its value, anything else 1.
    static MapLayerSpec FromRows(std::string name, std::initializer_list<std::string_view> rows);
    // A width x height layer with every cell 0.
    static MapLayerSpec Empty(std::string name, int width, int height);
};

struct MapFileSpec {
    std::uint32_t magic = 0x78F26ADF;
    std::uint16_t version = 1;
    int layerCount = -1;  // -1: the number of layers given
    std::string battle = "battle1-1.txt";
    std::string picture = "map1-1.jpg";
    std::vector<MapLayerSpec> layers;

    // The four required layers of one size drawn as rows (same shapes as FromRows).
    static MapFileSpec FromRows(std::initializer_list<std::string_view> road,
                                std::initializer_list<std::string_view> building,
                                std::initializer_list<std::string_view> land);

    std::string Bytes() const;
};

// A stored string: its u32 little-endian length, then the bytes.
std::string StoredString(std::string_view text);
std::string StoredU32(std::uint32_t value);

}  // namespace testsupport
