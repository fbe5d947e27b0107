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
    if (texture_ != nullptr) {
        texture_->release();
    }
    if (displayFrame_ != nullptr) {
        displayFrame_->release();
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
    if (texture == texture_) {
        return;
    }
    if (texture != nullptr) {
        texture->retain();
    }
    if (texture_ != nullptr) {
        texture_->release();
    }
    texture_ = texture;
    updateQuad();
}

void Sprite::setTextureRect(const Rect& rect) {
    frameOffset_ = Point();
    setTextureRect(rect, rotated_, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    if (displayFrame_ != nullptr) {
        displayFrame_->release();
        displayFrame_ = nullptr;
    }
    rect_ = rect;
    rotated_ = rotated;
    setContentSize(untrimmedSize);
    updateQuad();
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    frame->retain();  // before anything may release the frame that is shown now
    setTexture(frame->getTexture());
    frameOffset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    displayFrame_ = frame;
}

SpriteFrame* Sprite::getDisplayFrame() const {
    if (displayFrame_ == nullptr && texture_ != nullptr) {
        displayFrame_ =
            SpriteFrame::create(texture_, rect_, rotated_, frameOffset_, getContentSize());
        displayFrame_->retain();
    }
    return displayFrame_;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame != nullptr && frame->getTexture() == texture_ && frame->getRect() == rect_ &&
           frame->isRotated() == rotated_ && frame->getOffset() == frameOffset_ &&
           frame->getOriginalSize() == getContentSize();
}

void Sprite::updateQuad() {
    const Size& content = getContentSize();
    offsetPosition_ = Point(frameOffset_.x + (content.width - rect_.size.width) / 2,
                            frameOffset_.y + (content.height - rect_.size.height) / 2);
    float x1 = offsetPosition_.x;
    float y1 = offsetPosition_.y;
    float x2 = x1 + rect_.size.width;
    float y2 = y1 + rect_.size.height;
    const float vertices[8] = {x1, y1, x2, y1, x1, y2, x2, y2};
    std::copy(vertices, vertices + 8, vertices_);

    if (texture_ == nullptr || texture_->getPixelsWide() == 0) {
        return;
    }
    float w = static_cast<float>(texture_->getPixelsWide());
    float h = static_cast<float>(texture_->getPixelsHigh());
    // A rotated rectangle covers its height across the texture and its width down.
    float across = rotated_ ? rect_.size.height : rect_.size.width;
    float down = rotated_ ? rect_.size.width : rect_.size.height;
    float left = rect_.origin.x / w;
    float right = (rect_.origin.x + across) / w;
    float top = rect_.origin.y / h;
    float bottom = (rect_.origin.y + down) / h;
    if (rotated_) {
        const float coords[8] = {left, top, left, bottom, right, top, right, bottom};
        std::copy(coords, coords + 8, texCoords_);
    } else {
        const float coords[8] = {left, bottom, right, bottom, left, top, right, top};
        std::copy(coords, coords + 8, texCoords_);
    }
}

void Sprite::draw() {
    if (texture_ != nullptr) {
        drawTextured(*texture_, gl::kTriangleStrip, vertices_, texCoords_, 4, getColor(),
                     getOpacity());
    }
}

}  // namespace engine
