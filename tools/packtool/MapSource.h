// The text form of a level map, as the sample pack keeps it, and its compilation to the
// game's binary map. The text is lines of:
//
//   # a note               skipped (outside a layer's grid)
//   battle NAME            the battle file the map plays (required, once)
//   picture NAME           the board picture (required, once)
//   layer NAME             starts a layer; its grid rows follow, the top row first, up to the
//                          next blank line or the end of the text
//
// One character per tile: "." is 0, a digit 1 to 9 its value, any other visible character 1.
// Every row of every layer has the same length, every layer the same number of rows, and the
// layers "background", "road", "building" and "land" must all be there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace packtool {

struct MapSource {
    struct Layer {
        std::string name;
        int width = 0;
        int height = 0;
        std::vector<std::uint16_t> cells;  // row by row, the top row first
    };

    std::string battle;
    std::string picture;
    std::vector<Layer> layers;  // in the order of the text
};

// Parses the text; false with the line and the reason in error ("line 7: ...").
bool ParseMapSource(std::string_view text, MapSource& map, std::string& error);

// The plain (not yet enciphered) bytes of the map file: the head and the layers in order.
std::vector<unsigned char> CompileMap(const MapSource& map);

}  // namespace packtool
