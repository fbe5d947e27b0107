/*
 * Packs decoded pictures into one RGB block and hands out sprites on their rectangles. An addition
 * loads the picture into a temporary CImage, finds room on a shelf, copies the pixels, records the
 * rectangle and drops the texture. CreateSprite builds the texture from the whole block when there
 * is none, so several additions in a row share one upload. The block remains the source from which
 * OnGlRestoreChanged fills the texture again.
 */
#include "ui/ImagePackage.h"

#include <algorithm>

#include "engine/image/Image.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "ui/Image.h"

namespace {

constexpr int kRgb = 3;

// Rounds up to a multiple of 8 within what a texture can be.
int RoundSide(int side) {
    // 100 becomes 104, 104 stays, and a negative side becomes 0.
    return (std::clamp(side, 0, engine::Image::kMaxSide) + 7) / 8 * 8;
}

}  // namespace

CImagePackage::CImagePackage(int width, int height)
    : m_width(RoundSide(width)),
      m_height(RoundSide(height)),
      m_pixels(static_cast<size_t>(m_width) * m_height * kRgb, 0) {
    CGData::Instance().Join(this);
}

CImagePackage::~CImagePackage() {
    CGData::Instance().Leave(this);
    DropTexture();
}

bool CImagePackage::AddPng(const std::string& name) {
    return Add(name, engine::Image::kFmtPng, 1);
}

bool CImagePackage::AddJpg(const std::string& name) {
    return Add(name, engine::Image::kFmtJpg, 1);
}

bool CImagePackage::AddJpg(const std::string& name, int factor) {
    return Add(name, engine::Image::kFmtJpg, factor);
}

bool CImagePackage::Fail(int status) {
    // A later success does not clear the status, so it has a meaning only right after a call that
    // answered false.
    m_status = status;
    return false;
}

bool CImagePackage::Add(const std::string& name, int format, int factor) {
    if (IsIn(name)) {
        return true;
    }
    if (factor < 1) {
        return Fail(kStatusFailed);
    }
    CImage picture;
    if (!picture.Load(name, format) || picture.getBitsPerComponent() != 8) {
        return Fail(kStatusFailed);
    }
    // The division drops the remainder: 101 columns at factor 2 give 50, and the last source
    // column is not used.
    const int w = picture.getWidth() / factor;
    const int h = picture.getHeight() / factor;
    // Taller than the room below the current shelf's top: refused even where an empty atlas
    // would hold it, so that a set of atlases does not open a new one for it.
    if (w > m_width || m_shelfY + h > m_height) {
        return Fail(kStatusFailed);
    }
    if (m_cursorX + w > m_width) {
        // Tested before the cursor moves, so a refusal leaves the atlas as it was. In a 256 x 256
        // atlas with the cursor at 200 and a first shelf 60 high, a picture 100 wide opens a shelf
        // at y = 60 if its height is at most 196.
        if (m_shelfY + m_shelfHeight + h > m_height) {
            return Fail(kStatusFull);
        }
        m_shelfY += m_shelfHeight;
        m_cursorX = 0;
        m_shelfHeight = h;
    } else {
        m_shelfHeight = std::max(m_shelfHeight, h);
    }
    Copy(picture, factor, m_cursorX, m_shelfY);
    m_rects[name] = engine::Rect(float(m_cursorX), float(m_shelfY), float(w), float(h));
    m_cursorX += w;
    // The present texture lacks the new picture; the next CreateSprite makes one that has it.
    DropTexture();
    return true;
}

// Each channel is the truncated mean of its block: 10, 20, 30 and 41 at factor 2 give 101 / 4 =
// 25. Factor 1 is a plain copy. The caller must have checked that factor is at least 1 and that
// the result fits at (x, y).
void CImagePackage::Copy(const engine::Image& picture, int factor, int x, int y) {
    // PNG pictures with alpha give up their alpha byte (their colour is premultiplied).
    const int bpp = picture.getBytesPerPixel();
    const int sourceWidth = picture.getWidth();
    const int w = sourceWidth / factor;
    const int h = picture.getHeight() / factor;
    // A block of a large factor sums past the int range: 8192 x 8192 bytes of 255 need 35 bits.
    const std::int64_t area = std::int64_t{factor} * factor;
    const std::uint8_t* source = picture.getData();
    for (int r = 0; r < h; ++r) {
        std::uint8_t* out = &m_pixels[(static_cast<size_t>(y + r) * m_width + x) * kRgb];
        for (int c = 0; c < w; ++c) {
            for (int channel = 0; channel < kRgb; ++channel) {
                std::int64_t sum = 0;
                for (int j = 0; j < factor; ++j) {
                    const std::uint8_t* row =
                        source + (static_cast<size_t>(r) * factor + j) * sourceWidth * bpp;
                    for (int i = 0; i < factor; ++i) {
                        sum += row[(static_cast<size_t>(c) * factor + i) * bpp + channel];
                    }
                }
                out[c * kRgb + channel] = static_cast<std::uint8_t>(sum / area);
            }
        }
    }
}

bool CImagePackage::ReplaceJpg(const std::string& oldName, const std::string& newName) {
    auto old = m_rects.find(oldName);
    if (IsIn(newName) || old == m_rects.end()) {
        return Fail(kStatusFailed);
    }
    CImage picture;
    if (!picture.Load(newName, engine::Image::kFmtJpg) || picture.getBitsPerComponent() != 8) {
        return Fail(kStatusFailed);
    }
    const engine::Rect& rect = old->second;
    const int x = static_cast<int>(rect.origin.x + 1e-11);
    const int y = static_cast<int>(rect.origin.y + 1e-11);
    const int w = picture.getWidth();
    const int h = picture.getHeight();
    // The rectangle takes the new picture's size below, so it can only shrink: after 60 x 40 has
    // replaced 100 x 80, another 100 x 80 is refused here.
    if (w > static_cast<int>(rect.size.width + 1e-11) ||
        h > static_cast<int>(rect.size.height + 1e-11)) {
        return Fail(kStatusFailed);
    }
    Copy(picture, 1, x, y);
    // This ends the life of what rect refers to; x and y were copied out before for that reason.
    m_rects.erase(old);
    m_rects[newName] = engine::Rect(float(x), float(y), float(w), float(h));
    DropTexture();
    return true;
}

engine::Sprite* CImagePackage::CreateSprite(const std::string& name) {
    auto found = m_rects.find(name);
    if (found == m_rects.end()) {
        return nullptr;
    }
    if (m_texture == nullptr) {
        auto* texture = new engine::Texture2D();
        if (!texture->initWithData(m_pixels.data(), engine::Texture2D::PixelFormat::kRGB888,
                                   m_width, m_height,
                                   engine::Size(float(m_width), float(m_height)))) {
            // m_texture is still null on this path, so the next call tries again.
            texture->release();
            return nullptr;
        }
        m_texture = texture;
    }
    return engine::Sprite::createWithTexture(m_texture, found->second);
}

void CImagePackage::OnGlRestoreChanged(bool) {
    if (m_texture != nullptr) {
        // Fills the same texture object, so sprites already made on it show the pictures again.
        // Without a texture there is nothing to restore.
        m_texture->initWithData(m_pixels.data(), engine::Texture2D::PixelFormat::kRGB888, m_width,
                                m_height, engine::Size(float(m_width), float(m_height)));
    }
}

// The pointer leads into the map. Adding other pictures leaves it valid; Reset, or replacing this
// name, ends it.
const engine::Rect* CImagePackage::GetRect(const std::string& name) const {
    auto found = m_rects.find(name);
    return found == m_rects.end() ? nullptr : &found->second;
}

void CImagePackage::Reset() {
    // Old pixels stay in the block until new pictures are copied over them, but no rectangle leads
    // to them any more.
    DropTexture();
    m_cursorX = 0;
    m_shelfY = 0;
    m_shelfHeight = 0;
    m_rects.clear();
}

void CImagePackage::DropTexture() {
    if (m_texture != nullptr) {
        m_texture->release();
        m_texture = nullptr;
    }
}
