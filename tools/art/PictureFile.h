// Picture files in memory: PNG (libpng) and JPEG (libjpeg), written without timestamps or
// other varying chunks so that the same pixels always give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// pixels: 4 bytes (straight-alpha RGBA) or 3 bytes (RGB) a pixel, rows from the top down.
// Empty on failure, with the reason in error.
std::vector<std::uint8_t> EncodePng(const std::vector<std::uint8_t>& pixels, int width, int height,
                                    int bytesPerPixel, std::string& error);
// pixels: RGB, 3 bytes a pixel. Baseline YCbCr at the given quality.
std::vector<std::uint8_t> EncodeJpeg(const std::vector<std::uint8_t>& pixels, int width, int height,
                                     int quality, std::string& error);

}  // namespace art
