#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A decoded picture in memory: 8 bits per component, rows from the top down without padding.
// Pictures with alpha hold RGBA (4 bytes a pixel; premultiplied when decoded from a PNG),
// pictures without hold RGB (3 bytes a pixel). Every init replaces the picture; a failed init
// leaves it empty.
class Image {
public:
    // The picture formats, numbered as the game's callers pass them. kFmtJpgWithAlpha decodes a
    // JPEG to RGBA with every alpha 255.
    enum Format { kFmtJpg = 0, kFmtPng = 1, kFmtRawData = 2, kFmtJpgWithAlpha = 4 };

    // The largest width or height accepted; it keeps a decoded picture under 256 MiB and
    // within the texture sizes of the renderers we draw on.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    virtual ~Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Decodes a PNG or JPEG file held in memory. With kFmtRawData the bytes are straight
    // (not premultiplied) RGBA pixels of width x height. With kFmtJpgWithAlpha a width or height
    // above 0 cuts the picture to its left columns or top rows (0 keeps the JPEG's size; a
    // negative one is refused). JPEGs whose components are stored as RGB rather than YCbCr or
    // grey are refused in both JPEG formats. Only 8 bits per component exist.
    bool initWithImageData(const uint8_t* data, size_t size, int format = kFmtPng, int width = 0,
                           int height = 0, int bitsPerComponent = 8);
    // Copies raw pixels of 3 (RGB) or 4 (RGBA, taken as straight alpha) bytes each; `size`
    // must cover width * height pixels.
    bool initWithRawPixels(const uint8_t* pixels, size_t size, int width, int height,
                           int bytesPerPixel);
    // Takes width * height pixels of 3 or 4 bytes as straight RGBA: 3-byte pixels get alpha
    // 255. The picture always has alpha.
    bool initWithRawData(const uint8_t* pixels, int bytesPerPixel, int width, int height);
    // Takes width * height 4-byte pixels enlarged by a factor of 1 or more: each pixel becomes
    // a factor x factor block. The second argument is not read. False when the enlarged
    // picture would exceed the size limit.
    bool initScaleWithRawData(const uint8_t* pixels, int unused, int width, int height, int factor);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getBitsPerComponent() const { return m_bitsPerComponent; }
    bool hasAlpha() const { return m_hasAlpha; }
    bool isPremultipliedAlpha() const { return m_premultiplied; }
    int getBytesPerPixel() const { return m_hasAlpha ? 4 : 3; }
    bool isEmpty() const { return m_data.empty(); }
    const uint8_t* getData() const { return m_data.data(); }
    uint8_t* getData() { return m_data.data(); }
    size_t getDataLen() const { return m_data.size(); }

    static bool sizeAllowed(int width, int height);

protected:
    // Takes decoded pixels as the picture's content; subclasses that decode formats of their
    // own hand their result in here. Refuses (and empties the picture) when the size is not
    // allowed or the pixels do not match it.
    bool adopt(std::vector<uint8_t> pixels, int width, int height, bool hasAlpha,
               bool premultiplied);
    void clear();

private:
    bool initWithPng(const uint8_t* data, size_t size);
    // Cuts to maxWidth x maxHeight when those are above 0; withAlpha stores 4-byte pixels.
    bool initWithJpeg(const uint8_t* data, size_t size, bool withAlpha, int maxWidth,
                      int maxHeight);

    int16_t m_width = 0;
    int16_t m_height = 0;
    int m_bitsPerComponent = 0;
    std::vector<uint8_t> m_data;
    bool m_hasAlpha = false;
    bool m_premultiplied = false;
};

}  // namespace engine
