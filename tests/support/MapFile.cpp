/*
 * Builds the bytes of a level map from a description that tests can bend at will. FromRows and
 * Empty make layers from drawings or sizes, and Bytes writes the head and then each layer's name,
 * size and cells. Numbers go out little-endian and strings carry their length in front. Nothing is
 * checked for consistency on the way, so a wrong count, size or cell list reaches the file as
 * given.
 */
#include "support/MapFile.h"

namespace testsupport {

namespace {

// Writes the low byte first and drops whatever exceeds the given number of bytes: 0x0102 in two
// bytes becomes 02 01.
void Append(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

}  // namespace

std::string StoredU32(std::uint32_t value) {
    std::string out;
    Append(out, value, 4);
    return out;
}

std::string StoredString(std::string_view text) {
    return StoredU32(static_cast<std::uint32_t>(text.size())) + std::string(text);
}

MapLayerSpec MapLayerSpec::FromRows(std::string name,
                                    std::initializer_list<std::string_view> rows) {
    MapLayerSpec layer;
    layer.name = std::move(name);
    layer.height = static_cast<std::int32_t>(rows.size());
    // The first row alone sets the width. A row of another length changes the number of cells but
    // not the stored size.
    layer.width = rows.size() > 0 ? static_cast<std::int32_t>(rows.begin()->size()) : 0;
    for (std::string_view row : rows) {
        for (char c : row) {
            // So ".7#" gives the cells 0, 7 and 1.
            layer.cells.push_back(c == '.'                 ? 0
                                  : (c >= '0' && c <= '9') ? static_cast<std::uint16_t>(c - '0')
                                                           : 1);
        }
    }
    return layer;
}

MapLayerSpec MapLayerSpec::Empty(std::string name, int width, int height) {
    return {std::move(name), width, height,
            std::vector<std::uint16_t>(static_cast<std::size_t>(width) * height, 0)};
}

MapFileSpec MapFileSpec::FromRows(std::initializer_list<std::string_view> road,
                                  std::initializer_list<std::string_view> building,
                                  std::initializer_list<std::string_view> land) {
    MapFileSpec spec;
    const MapLayerSpec roadLayer = MapLayerSpec::FromRows("road", road);
    // The background takes its size from the road drawing, while building and land keep the sizes
    // of their own rows.
    spec.layers = {MapLayerSpec::Empty("background", roadLayer.width, roadLayer.height), roadLayer,
                   MapLayerSpec::FromRows("building", building),
                   MapLayerSpec::FromRows("land", land)};
    return spec;
}

std::string MapFileSpec::Bytes() const {
    std::string out;
    Append(out, magic, 4);
    Append(out, version, 2);
    // A count of 0 or more is written whatever the list holds, so 9 with four layers claims five
    // that never follow.
    Append(out, layerCount < 0 ? layers.size() : static_cast<std::uint64_t>(layerCount), 2);
    out += StoredString(battle) + StoredString(picture);
    for (const MapLayerSpec& layer : layers) {
        out += StoredString(layer.name);
        // A negative size keeps its bit pattern: -1 is stored as FF FF FF FF.
        Append(out, static_cast<std::uint32_t>(layer.width), 4);
        Append(out, static_cast<std::uint32_t>(layer.height), 4);
        for (std::uint16_t cell : layer.cells) {
            Append(out, cell, 2);
        }
    }
    return out;
}

}  // namespace testsupport
