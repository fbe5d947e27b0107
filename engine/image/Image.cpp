#include "engine/image/Image.h"

#include <cstring>
#include <utility>

#include "engine/image/JpegReader.h"
#include "engine/image/PngReader.h"

namespace engine {
namespace {

// Rounds to nearest, so that alpha 255 keeps the colour and alpha 0 clears it.
void premultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
        }
    }
}

}  // namespace

bool Image::sizeAllowed(int width, int height) {
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
}

bool Image::initWithImageData(const uint8_t* data, size_t size, int format, int width, int height,
                              int bitsPerComponent) {
    clear();
    if (bitsPerComponent != 8) {
        return false;
    }
    switch (format) {
        case kFmtPng:
            return initWithPng(data, size);
        case kFmtJpg:
            return initWithJpeg(data, size);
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
    size_t needed = static_cast<size_t>(width) * height * bytesPerPixel;
    if (size < needed) {
        return false;
    }
    return adopt(std::vector<uint8_t>(pixels, pixels + needed), width, height, bytesPerPixel == 4,
                 false);
}

bool Image::initWithPng(const uint8_t* data, size_t size) {
    std::vector<uint8_t> pixels;
    int w = 0;
    int h = 0;
    bool alpha = false;
    bool ok = PngReader::decode(data, size, [&](int width, int height, int channels) -> uint8_t* {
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
    if (alpha) {
        premultiply(pixels);
    }
    return adopt(std::move(pixels), w, h, alpha, alpha);
}

bool Image::initWithJpeg(const uint8_t* data, size_t size) {
    std::vector<uint8_t> pixels;
    int w = 0;
    int h = 0;
    auto accept = [&](const JpegHeader& header) {
        if (!sizeAllowed(header.width, header.height)) {
            return false;
        }
        w = header.width;
        h = header.height;
        pixels.resize(static_cast<size_t>(w) * h * 3);
        return true;
    };
    auto sink = [&](int row, const uint8_t* rgb) {
        size_t stride = static_cast<size_t>(w) * 3;
        std::memcpy(pixels.data() + static_cast<size_t>(row) * stride, rgb, stride);
    };
    if (!JpegReader::decode(data, size, accept, sink)) {
        return false;
    }
    return adopt(std::move(pixels), w, h, false, false);
}

bool Image::adopt(std::vector<uint8_t> pixels, int width, int height, bool hasAlpha,
                  bool premultiplied) {
    clear();
    if (!sizeAllowed(width, height) ||
        pixels.size() != static_cast<size_t>(width) * height * (hasAlpha ? 4 : 3)) {
        return false;
    }
    data_ = std::move(pixels);
    width_ = static_cast<int16_t>(width);
    height_ = static_cast<int16_t>(height);
    bitsPerComponent_ = 8;
    hasAlpha_ = hasAlpha;
    premultiplied_ = premultiplied;
    return true;
}

void Image::clear() {
    data_.clear();
    data_.shrink_to_fit();
    width_ = 0;
    height_ = 0;
    bitsPerComponent_ = 0;
    hasAlpha_ = false;
    premultiplied_ = false;
}

}  // namespace engine
