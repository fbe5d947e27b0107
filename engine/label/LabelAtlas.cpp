#include "engine/label/LabelAtlas.h"

#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "engine/texture/TexturedDraw.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                               int itemWidth, int itemHeight, std::uint8_t startChar) {
    auto* label = new LabelAtlas();
    if (!label->initWithString(text, charMapFile, itemWidth, itemHeight, startChar)) {
        label->release();
        return nullptr;
    }
    return autoreleased(label);
}

LabelAtlas::~LabelAtlas() {
    if (texture_ != nullptr) {
        texture_->release();
    }
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile,
                                int itemWidth, int itemHeight, std::uint8_t startChar) {
    Texture2D* texture = TextureCache::sharedTextureCache()->addImage(charMapFile);
    if (texture == nullptr || itemWidth <= 0 || itemHeight <= 0) {
        return false;
    }
    texture->retain();
    if (texture_ != nullptr) {
        texture_->release();
    }
    texture_ = texture;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    setContentSize(Size(static_cast<float>(itemWidth_) * static_cast<float>(text_.size()),
                        static_cast<float>(itemHeight_)));
    updateQuads();
}

void LabelAtlas::updateQuads() {
    vertices_.clear();
    texCoords_.clear();
    if (texture_ == nullptr) {
        return;
    }
    int columns = texture_->getPixelsWide() / itemWidth_;
    int rows = texture_->getPixelsHigh() / itemHeight_;
    float texW = static_cast<float>(texture_->getPixelsWide());
    float texH = static_cast<float>(texture_->getPixelsHigh());
    float w = static_cast<float>(itemWidth_);
    float h = static_cast<float>(itemHeight_);
    for (std::size_t i = 0; i < text_.size(); ++i) {
        int cell = static_cast<int>(static_cast<std::uint8_t>(text_[i])) - startChar_;
        if (cell < 0 || cell >= columns * rows) {
            continue;
        }
        float left = static_cast<float>(cell % columns) * w / texW;
        float right = left + w / texW;
        float top = static_cast<float>(cell / columns) * h / texH;
        float bottom = top + h / texH;
        float x1 = static_cast<float>(i) * w;
        float x2 = x1 + w;
        // Two triangles: bottom-left, bottom-right, top-left; top-left, bottom-right, top-right.
        const float quad[12] = {x1, 0, x2, 0, x1, h, x1, h, x2, 0, x2, h};
        const float coords[12] = {left, bottom, right, bottom, left,  top,
                                  left, top,    right, bottom, right, top};
        vertices_.insert(vertices_.end(), quad, quad + 12);
        texCoords_.insert(texCoords_.end(), coords, coords + 12);
    }
}

void LabelAtlas::draw() {
    if (texture_ != nullptr) {
        drawTextured(*texture_, gl::kTriangles, vertices_.data(), texCoords_.data(),
                     static_cast<int>(vertices_.size() / 2), getColor(), getOpacity());
    }
}

}  // namespace engine
