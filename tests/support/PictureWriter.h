#pragma once

// Writers for the pictures that tests make themselves: PNG through libpng and JPEG through
// libjpeg, straight into memory. Each returns the file's bytes, or nothing when the library
// refused the request.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
    bool operator==(const Rgba&) const = default;
};

// A picture of straight-alpha pixels, rows from the top down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Picture() = default;
    Picture(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    Rgba& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    // Fills the rectangle [x, x + w) x [y, y + h).
    void fill(int x, int y, int w, int h, Rgba colour);
};

enum class PngKind { kRgb, kRgba, kGray, kGrayAlpha, kPalette };

struct PngOptions {
    PngKind kind = PngKind::kRgba;
    // 1, 2, 4, 8 or 16 as the kind allows. Grey below 8 bits keeps the top bits of red.
    int bitDepth = 8;
    bool interlaced = false;
    // RGB and grey: writes a tRNS chunk whose colour is that of the first pixel with alpha 0.
    // Palette: a tRNS chunk with each entry's alpha (always written when an alpha is not 255).
    bool transparentKey = false;
};

// Grey kinds take the red channel as the grey value; kinds without alpha drop it.
std::vector<uint8_t> writePng(const Picture& picture, const PngOptions& options = {});

enum class JpegKind { kYCbCr, kGray, kStoredRgb, kCmyk };

// Quality 100 without chroma subsampling, so flat areas come back within a few levels. Grey
// takes the red channel; CMYK writes (255 - r, 255 - g, 255 - b, 0).
std::vector<uint8_t> writeJpeg(const Picture& picture, JpegKind kind = JpegKind::kYCbCr,
                               int quality = 100, bool progressive = false);

// Writes bytes to a file; true when every byte was written.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace testsupport
