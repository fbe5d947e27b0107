/*
 * Makes autoreleased frames, each holding one reference to its texture from construction to
 * destruction. A caller that keeps a frame has to retain it. A null texture is accepted, which is
 * why both the constructor and the destructor test for it.
 */
#include "engine/sprite/SpriteFrame.h"

#include "engine/texture/Texture2D.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    // Without trimming, the rectangle's size is also the original size.
    return create(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated,
                                 const Point& offset, const Size& originalSize) {
    return autoreleased(new SpriteFrame(texture, rect, rotated, offset, originalSize));
}

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                         const Size& originalSize)
    : m_texture(texture),
      m_rect(rect),
      m_rotated(rotated),
      m_offset(offset),
      m_originalSize(originalSize) {
    if (m_texture != nullptr) {
        m_texture->retain();
    }
}

SpriteFrame::~SpriteFrame() {
    if (m_texture != nullptr) {
        m_texture->release();
    }
}

}  // namespace engine
