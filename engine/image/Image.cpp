/*
 * Turns PNG, JPEG and raw pixel input into one tightly packed 8-bit buffer owned by the image.
 * Each path checks the dimensions before allocating, fills a local vector, and passes it to
 * adopt(), the only place where the fields take on a new picture. Until then the image stays
 * empty, so a decode that fails halfway leaves no partial picture behind. The PNG and JPEG paths
 * run as callbacks inside their readers, which report the size first and deliver pixels
 * afterwards. Only PNG pixels with alpha are premultiplied here.
 */
#include "engine/image/Image.h"

#include <cstring>
#include <utility>

#include "engine/base/Color.h"
#include "engine/image/JpegReader.h"
#include "engine/image/PngReader.h"

namespace engine {
namespace {

// The inner loop stops before the alpha byte, so the three colour components of a pixel are all
// computed from the same unchanged alpha.
void premultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            rgba[i + c] = premultiplied(rgba[i + c], rgba[i + 3]);
        }
    }
}

}  // namespace

// Later code leans on this range: at 8192 x 8192 x 4 a picture takes 268,435,456 bytes, which a
// 32-bit size_t still holds, and both sides fit the int16_t fields.
bool Image::sizeAllowed(int width, int height) {
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
}

bool Image::initWithImageData(const uint8_t* data, size_t size, int format, int width, int height,
                              int bitsPerComponent) {
    // Frees the old pixels before the input is read, so `data` must not point into this image's
    // own buffer. The private PNG and JPEG methods rely on this call having emptied the image.
    clear();
    if (bitsPerComponent != 8) {
        return false;
    }
    switch (format) {
        case kFmtPng:
            return initWithPng(data, size);
        case kFmtJpg:
            // The caller's width and height are ignored for a plain JPEG; the zeros mean no cut.
            return initWithJpeg(data, size, false, 0, 0);
        case kFmtJpgWithAlpha:
            return initWithJpeg(data, size, true, width, height);
        case kFmtRawData:
            return initWithRawPixels(data, size, width, height, 4);
        default:
            return false;
    }
}

bool Image::initWithRawPixels(const uint8_t* pixels, size_t size, int width, int height,
                              int bytesPerPixel) {
    clear();
    if (pixels == nullptr || (bytesPerPixel != 3 && bytesPerPixel != 4) ||
        !sizeAllowed(width, height)) {
        return false;
    }
    // The cast comes first so that the whole product is computed in size_t. Input longer than this
    // is accepted and its tail ignored.
    size_t needed = static_cast<size_t>(width) * height * bytesPerPixel;
    if (size < needed) {
        return false;
    }
    return adopt(std::vector<uint8_t>(pixels, pixels + needed), width, height, bytesPerPixel == 4,
                 false);
}

// The reader calls the lambda once the header is known, and the captured locals carry the shape
// out to the code below.
bool Image::initWithPng(const uint8_t* data, size_t size) {
    std::vector<uint8_t> pixels;
    int w = 0;
    int h = 0;
    bool alpha = false;
    bool ok = PngReader::decode(data, size, [&](int width, int height, int channels) -> uint8_t* {
        // Refusing here stops a huge declared size before any pixel memory is reserved.
        if (!sizeAllowed(width, height)) {
            return nullptr;
        }
        w = width;
        h = height;
        alpha = channels == 4;
        pixels.resize(static_cast<size_t>(width) * height * channels);
        return pixels.data();
    });
    if (!ok) {
        return false;
    }
    // RGB data must skip this step, because premultiply() walks in groups of four bytes.
    if (alpha) {
        premultiply(pixels);
    }
    return adopt(std::move(pixels), w, h, alpha, alpha);
}

// There is no size argument, so the caller must guarantee width * height * bytesPerPixel readable
// bytes.
bool Image::initWithRawData(const uint8_t* pixels, int bytesPerPixel, int width, int height) {
    clear();
    if (pixels == nullptr || (bytesPerPixel != 3 && bytesPerPixel != 4) ||
        !sizeAllowed(width, height)) {
        return false;
    }
    size_t count = static_cast<size_t>(width) * height;
    std::vector<uint8_t> rgba(count * 4);
    if (bytesPerPixel == 4) {
        std::memcpy(rgba.data(), pixels, rgba.size());
    } else {
        for (size_t i = 0; i < count; ++i) {
            // Copies exactly three bytes; a four-byte copy would read past the source at the last
            // pixel.
            std::memcpy(&rgba[i * 4], pixels + i * 3, 3);
            rgba[i * 4 + 3] = 255;
        }
    }
    return adopt(std::move(rgba), width, height, true, false);
}

bool Image::initScaleWithRawData(const uint8_t* pixels, int /*unused*/, int width, int height,
                                 int factor) {
    clear();
    if (pixels == nullptr || factor < 1 || !sizeAllowed(width, height)) {
        return false;
    }
    // Widened before multiplying, since a large factor could overflow int before the limit check
    // sees the result.
    const long long wide = static_cast<long long>(width) * factor;
    const long long high = static_cast<long long>(height) * factor;
    if (wide > kMaxSide || high > kMaxSide) {
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(wide) * 4;
    std::vector<uint8_t> out(rowBytes * static_cast<size_t>(high));
    // Each source row is widened once into the first output row of its block. With factor 3,
    // source row 1 starts at output row 3, and its pixel 1 fills columns 3 to 5.
    for (int y = 0; y < height; ++y) {
        uint8_t* row = out.data() + static_cast<size_t>(y) * factor * rowBytes;
        const uint8_t* src = pixels + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            for (int i = 0; i < factor; ++i) {
                std::memcpy(row + (static_cast<size_t>(x) * factor + i) * 4, src + x * 4, 4);
            }
        }
        // Repeats the finished row for the rest of the block; with factor 1 there is nothing to
        // repeat.
        for (int j = 1; j < factor; ++j) {
            std::memcpy(row + j * rowBytes, row, rowBytes);
        }
    }
    return adopt(std::move(out), static_cast<int>(wide), static_cast<int>(high), true, false);
}

bool Image::initWithJpeg(const uint8_t* data, size_t size, bool withAlpha, int maxWidth,
                         int maxHeight) {
    if (maxWidth < 0 || maxHeight < 0) {
        return false;
    }
    const size_t bpp = withAlpha ? 4 : 3;
    std::vector<uint8_t> pixels;
    int w = 0;
    int h = 0;
    // Runs before any row arrives, so w, h and the buffer are settled by the time the sink uses
    // them.
    auto accept = [&](const JpegHeader& header) {
        // The phone's decoder refuses JPEGs with components stored as RGB; so does this one,
        // so that such content fails here too instead of only on the device.
        if (header.stored == JpegColorSpace::kRgb || !sizeAllowed(header.width, header.height)) {
            return false;
        }
        // A limit can only shrink the picture: for a JPEG 300 wide, a limit of 100 gives 100 and a
        // limit of 500 gives 300.
        w = maxWidth > 0 && maxWidth < header.width ? maxWidth : header.width;
        h = maxHeight > 0 && maxHeight < header.height ? maxHeight : header.height;
        pixels.resize(static_cast<size_t>(w) * h * bpp);
        return true;
    };
    auto sink = [&](int row, const uint8_t* rgb) {
        // The reader still decodes every row, so damage below the cut fails the load as well.
        if (row >= h) {
            return;  // below the cut: decoded and dropped
        }
        uint8_t* out = pixels.data() + static_cast<size_t>(row) * w * bpp;
        if (!withAlpha) {
            std::memcpy(out, rgb, static_cast<size_t>(w) * 3);
            return;
        }
        for (int x = 0; x < w; ++x, out += 4, rgb += 3) {
            out[0] = rgb[0];
            out[1] = rgb[1];
            out[2] = rgb[2];
            out[3] = 255;
        }
    };
    if (!JpegReader::decode(data, size, accept, sink)) {
        return false;
    }
    return adopt(std::move(pixels), w, h, withAlpha, false);
}

// The length must match exactly: a 2 x 3 picture needs 18 bytes without alpha and 24 with it.
bool Image::adopt(std::vector<uint8_t> pixels, int width, int height, bool hasAlpha,
                  bool premultiplied) {
    clear();
    if (!sizeAllowed(width, height) ||
        pixels.size() != static_cast<size_t>(width) * height * (hasAlpha ? 4 : 3)) {
        return false;
    }
    m_data = std::move(pixels);
    m_width = static_cast<int16_t>(width);
    m_height = static_cast<int16_t>(height);
    m_bitsPerComponent = 8;
    m_hasAlpha = hasAlpha;
    m_premultiplied = premultiplied;
    return true;
}

void Image::clear() {
    // clear() alone keeps the vector's capacity; shrink_to_fit() asks for the memory to be given
    // back.
    m_data.clear();
    m_data.shrink_to_fit();
    m_width = 0;
    m_height = 0;
    m_bitsPerComponent = 0;
    m_hasAlpha = false;
    m_premultiplied = false;
}

}  // namespace engine
