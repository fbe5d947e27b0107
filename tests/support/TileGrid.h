// Small road grids for the road-finder tests and benchmarks: drawn as text rows (top row
// first, as level maps store them; '#' is road, anything else is not) or generated.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace support {

struct TileGrid {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> road;  // tile (x, y) at x + y * width, y upwards

    // The passability test the road finder takes.
    bool operator()(unsigned x, unsigned y) const {
        return x < static_cast<unsigned>(width) && y < static_cast<unsigned>(height) &&
               road[x + y * static_cast<unsigned>(width)] != 0;
    }

    static TileGrid FromRows(std::initializer_list<std::string> rows) {
        TileGrid grid;
        grid.height = static_cast<int>(rows.size());
        grid.width = grid.height > 0 ? static_cast<int>(rows.begin()->size()) : 0;
        grid.road.assign(static_cast<std::size_t>(grid.width) * grid.height, 0);
        int y = grid.height - 1;
        for (const std::string& row : rows) {
            for (int x = 0; x < grid.width && x < static_cast<int>(row.size()); ++x) {
                grid.road[x + y * grid.width] = row[x] == '#' ? 1 : 0;
            }
            --y;
        }
        return grid;
    }

    // Road on every even row, joined at alternating ends: from (0, 0) the only way to the far
    // end of the top road row winds through every row.
    static TileGrid Serpentine(int width, int height) {
        TileGrid grid;
        grid.width = width;
        grid.height = height;
        grid.road.assign(static_cast<std::size_t>(width) * height, 0);
        for (int y = 0; y < height; ++y) {
            if (y % 2 == 0) {
                for (int x = 0; x < width; ++x) {
                    grid.road[x + y * width] = 1;
                }
            } else {
                const int x = (y / 2) % 2 == 0 ? width - 1 : 0;
                grid.road[x + y * width] = 1;
            }
        }
        return grid;
    }
};

}  // namespace support
