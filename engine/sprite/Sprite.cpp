/*
 * Shows a rectangle of a texture as a four-corner strip. Changes of texture or rectangle lead to
 * updateQuad(), which turns texture, rectangle, rotation, trim offset and content size into the
 * corners and texture coordinates that draw() sends. The frame shown is either the one given to
 * setDisplayFrame() or one built on demand by getDisplayFrame(). The sprite holds a reference to
 * its texture and to that frame until it drops them or is destroyed.
 */
#include "engine/sprite/Sprite.h"

#include <algorithm>

#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "engine/texture/TexturedDraw.h"

namespace engine {
namespace {

Rect wholeTexture(const Texture2D* texture) {
    const Size& size = texture->getContentSize();
    return Rect(0, 0, size.width, size.height);
}

}  // namespace

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->initEmpty();
    return autoreleased(sprite);
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::sharedTextureCache()->addImage(file));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return texture == nullptr ? nullptr : createWithTexture(texture, wholeTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    auto* sprite = new Sprite();
    if (!sprite->initWithTexture(texture, rect)) {
        sprite->release();
        return nullptr;
    }
    return autoreleased(sprite);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    if (!sprite->initWithSpriteFrame(frame)) {
        sprite->release();
        return nullptr;
    }
    return autoreleased(sprite);
}

Sprite::~Sprite() {
    if (m_texture != nullptr) {
        m_texture->release();
    }
    if (m_displayFrame != nullptr) {
        m_displayFrame->release();
    }
}

void Sprite::initEmpty() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (texture == nullptr) {
        return false;
    }
    initEmpty();
    setTexture(texture);
    setTextureRect(rect, false, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr || frame->getTexture() == nullptr) {
        return false;
    }
    initEmpty();
    setDisplayFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == m_texture) {
        return;
    }
    if (texture != nullptr) {
        texture->retain();
    }
    if (m_texture != nullptr) {
        m_texture->release();
    }
    m_texture = texture;
    updateQuad();
}

void Sprite::setTextureRect(const Rect& rect) {
    m_frameOffset = Point();
    // The rotation is kept and the offset is zero, so the rectangle fills the content exactly.
    setTextureRect(rect, m_rotated, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // The held frame describes the old rectangle. m_frameOffset is left alone here, so callers set
    // it first.
    if (m_displayFrame != nullptr) {
        m_displayFrame->release();
        m_displayFrame = nullptr;
    }
    m_rect = rect;
    m_rotated = rotated;
    setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    frame->retain();  // before anything may release the frame that is shown now
    setTexture(frame->getTexture());
    // The offset goes in before setTextureRect(), whose updateQuad() reads it.
    m_frameOffset = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Stored last, because setTextureRect() clears m_displayFrame; the reference taken above now
    // belongs to it.
    m_displayFrame = frame;
}

SpriteFrame* Sprite::getDisplayFrame() const {
    if (m_displayFrame == nullptr && m_texture != nullptr) {
        m_displayFrame =
            SpriteFrame::create(m_texture, m_rect, m_rotated, m_frameOffset, getContentSize());
        m_displayFrame->retain();
    }
    return m_displayFrame;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares values, not frame pointers, so another frame object with the same data matches.
    return frame != nullptr && frame->getTexture() == m_texture && frame->getRect() == m_rect &&
           frame->isRotated() == m_rotated && frame->getOffset() == m_frameOffset &&
           frame->getOriginalSize() == getContentSize();
}

void Sprite::updateQuad() {
    const Size& content = getContentSize();
    // Centres the trimmed rectangle in the untrimmed size, then shifts it: content 100 by 80,
    // rectangle 60 by 40 and offset (5, -10) give (25, 10), with the far corner at (85, 50).
    m_offsetPosition = Point(m_frameOffset.x + (content.width - m_rect.size.width) / 2,
                             m_frameOffset.y + (content.height - m_rect.size.height) / 2);
    float x1 = m_offsetPosition.x;
    float y1 = m_offsetPosition.y;
    float x2 = x1 + m_rect.size.width;
    float y2 = y1 + m_rect.size.height;
    // Bottom-left, bottom-right, top-left, top-right: the strip's order, which the coordinates
    // below must match.
    const float vertices[8] = {x1, y1, x2, y1, x1, y2, x2, y2};
    std::copy(vertices, vertices + 8, m_vertices);

    // A zero width would be divided by below. The corners are set already, and setTexture() with a
    // new texture comes back for the coordinates.
    if (m_texture == nullptr || m_texture->getPixelsWide() == 0) {
        return;
    }
    float w = static_cast<float>(m_texture->getPixelsWide());
    float h = static_cast<float>(m_texture->getPixelsHigh());
    // A rotated rectangle covers its height across the texture and its width down.
    float across = m_rotated ? m_rect.size.height : m_rect.size.width;
    float down = m_rotated ? m_rect.size.width : m_rect.size.height;
    // On a 128 by 64 texture, origin (64, 32) and size 32 by 16 give 0.5 to 0.75 both ways;
    // rotated, 0.5 to 0.625 across and 0.5 to 1 down.
    float left = m_rect.origin.x / w;
    float right = (m_rect.origin.x + across) / w;
    float top = m_rect.origin.y / h;
    float bottom = (m_rect.origin.y + down) / h;
    if (m_rotated) {
        // With the frame stored a quarter clockwise, the sprite's bottom-left corner lies at the
        // top-left of the stored block and its top edge along the right.
        const float coords[8] = {left, top, left, bottom, right, top, right, bottom};
        std::copy(coords, coords + 8, m_texCoords);
    } else {
        const float coords[8] = {left, bottom, right, bottom, left, top, right, top};
        std::copy(coords, coords + 8, m_texCoords);
    }
}

void Sprite::draw() {
    if (m_texture != nullptr) {
        drawTextured(*m_texture, gl::kTriangleStrip, m_vertices, m_texCoords, 4, getColor(),
                     getOpacity());
    }
}

}  // namespace engine
