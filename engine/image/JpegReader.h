#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// The colour space a JPEG file says its components are stored in.
enum class JpegColorSpace { kUnknown, kGrayscale, kRgb, kYCbCr, kCmyk, kYcck };

struct JpegHeader {
    int width = 0;
    int height = 0;
    int components = 0;  // as stored in the file
    JpegColorSpace stored = JpegColorSpace::kUnknown;
};

// Decodes a JPEG held in memory with libjpeg, row by row. Grey, YCbCr and RGB pictures come out
// as 8-bit RGB; other colour spaces come out as the library gives them, and a decode whose
// output does not have exactly three components is refused. Fatal decoder errors and warnings
// about damaged data (a truncated file, corrupt entropy data) end the decode with false: the
// process never aborts, and nothing is printed.
class JpegReader {
public:
    // Sees the header before any pixel is decoded; false refuses the picture.
    using HeaderCheck = std::function<bool(const JpegHeader&)>;
    // Receives each decoded row, top row first; `rgb` holds width * 3 bytes.
    using RowSink = std::function<void(int row, const uint8_t* rgb)>;

    static bool decode(const uint8_t* data, size_t size, const HeaderCheck& accept,
                       const RowSink& sink);
};

}  // namespace engine
