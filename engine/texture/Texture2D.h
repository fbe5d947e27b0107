#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Image;

// A GL texture made from a decoded picture or from raw pixels, 8 bits per component. Every
// init uploads anew into the same object, so a texture that sprites hold can be given its
// pixels again after the GL context was lost. Without a renderer the uploads go to the GL
// facade's idle backend: textures work headless.
class Texture2D : public Ref {
public:
    enum class PixelFormat { kRGB888, kRGBA8888 };

    // An empty texture, owned by its creator (one reference).
    Texture2D() = default;
    ~Texture2D() override;

    // RGB pictures become RGB888 textures, pictures with alpha RGBA8888 ones; the content size
    // is the picture's size. False, with the texture left as it was, for an empty picture.
    bool initWithImage(const Image* image);
    // Rows from the top down, without padding. `premultipliedAlpha` tells how RGBA pixels hold
    // their colour. False, with the texture left as it was, for bad sizes or no data.
    bool initWithData(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                      const Size& contentSize, bool premultipliedAlpha = false);

    // The GL name; 0 before the first upload.
    unsigned getName() const { return m_name; }
    // Whether the texture has a name in the current GL context: false before the first
    // upload, after one made without a renderer (the idle backend gives no names) and after
    // the context was lost. A texture that no cache reloads checks it before drawing.
    bool hasCurrentName() const;
    PixelFormat getPixelFormat() const { return m_format; }
    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    const Size& getContentSize() const { return m_contentSize; }
    // Colours are premultiplied by alpha (always so for textures without alpha), which is what
    // the engine's default blending expects.
    bool hasPremultipliedAlpha() const { return m_premultiplied; }

    // Tells every texture that the GL context they were uploaded into is gone: their names are
    // no longer deleted (they may belong to new textures of the new context), and their next
    // init makes a fresh name.
    static void contextLost();

private:
    void dropName();

    unsigned m_name = 0;
    unsigned m_context = 0;  // the context generation m_name belongs to
    PixelFormat m_format = PixelFormat::kRGBA8888;
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    Size m_contentSize;
    bool m_premultiplied = false;
};

}  // namespace engine
