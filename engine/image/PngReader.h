#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// Decodes a PNG held in memory with libpng to 8-bit RGB or RGBA, rows from the top down:
// palettes become RGB, grey becomes RGB, 16-bit samples are scaled to 8 bits and a tRNS chunk
// becomes an alpha channel. Fatal decoder errors (a truncated file, a bad CRC in a critical
// chunk, damaged compressed data) end the decode with false: the process never aborts, and
// nothing is printed. Gamma chunks are not applied, so the samples come out as stored.
class PngReader {
public:
    // Called once the size is known; `channels` is 3 (RGB) or 4 (RGBA). Returns the buffer of
    // width * height * channels bytes to decode into, or null to refuse the picture.
    using Allocate = std::function<uint8_t*(int width, int height, int channels)>;

    static bool decode(const uint8_t* data, size_t size, const Allocate& allocate);
};

}  // namespace engine
