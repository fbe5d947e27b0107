/*
 * Uploads pixels into GL textures and tracks which GL context each name came from. A counter
 * shared by all textures is stepped when the context is lost, and a name counts as current only
 * while the value recorded at its upload still matches. Pictures and raw pixels both go through
 * initWithData, which checks its input before it drops the old name.
 */
#include "engine/texture/Texture2D.h"

#include "engine/gl/Gl.h"
#include "engine/image/Image.h"

namespace engine {
namespace {

unsigned& contextGeneration() {
    static unsigned generation = 0;
    return generation;
}

}  // namespace

Texture2D::~Texture2D() {
    dropName();
}

void Texture2D::contextLost() {
    // A texture uploaded at generation 0 stops matching once this becomes 1, so the textures need
    // not be visited one by one.
    ++contextGeneration();
    // The state the GL facade knew and the draws it holds belong to the lost context too.
    gl::contextLost();
}

bool Texture2D::hasCurrentName() const {
    return m_name != 0 && m_context == contextGeneration();
}

void Texture2D::dropName() {
    if (m_name != 0 && m_context == contextGeneration()) {
        gl::current().deleteTextures(1, &m_name);
    }
    // Cleared even when nothing was deleted, so a stale name cannot match a later generation.
    m_name = 0;
}

bool Texture2D::initWithImage(const Image* image) {
    if (image == nullptr || image->isEmpty()) {
        return false;
    }
    PixelFormat format = image->hasAlpha() ? PixelFormat::kRGBA8888 : PixelFormat::kRGB888;
    Size size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
    return initWithData(image->getData(), format, image->getWidth(), image->getHeight(), size,
                        image->isPremultipliedAlpha());
}

bool Texture2D::initWithData(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                             const Size& contentSize, bool premultipliedAlpha) {
    if (data == nullptr || !Image::sizeAllowed(pixelsWide, pixelsHigh)) {
        return false;
    }
    dropName();
    gl::Backend& gl = gl::current();
    gl.genTextures(1, &m_name);
    m_context = contextGeneration();
    // The parameters and the upload below act on the bound texture, so the bind has to come first.
    gl.bindTexture(gl::kTexture2D, m_name);
    gl.texParameteri(gl::kTexture2D, gl::kTextureMinFilter, static_cast<int>(gl::kLinear));
    gl.texParameteri(gl::kTexture2D, gl::kTextureMagFilter, static_cast<int>(gl::kLinear));
    gl.texParameteri(gl::kTexture2D, gl::kTextureWrapS, static_cast<int>(gl::kClampToEdge));
    gl.texParameteri(gl::kTexture2D, gl::kTextureWrapT, static_cast<int>(gl::kClampToEdge));
    // RGB rows of an odd width are not 4-byte aligned.
    gl.pixelStorei(gl::kUnpackAlignment, 1);
    // One value serves as both the internal format and the layout of the source pixels.
    gl::Enum layout = format == PixelFormat::kRGB888 ? gl::kRgb : gl::kRgba;
    gl.texImage2D(gl::kTexture2D, 0, static_cast<int>(layout), pixelsWide, pixelsHigh, 0, layout,
                  gl::kUnsignedByte, data);
    m_format = format;
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_contentSize = contentSize;
    // RGB pixels count as fully opaque, and multiplying by full alpha changes nothing, so they are
    // premultiplied whatever the caller passed.
    m_premultiplied = format == PixelFormat::kRGB888 || premultipliedAlpha;
    return true;
}

}  // namespace engine
