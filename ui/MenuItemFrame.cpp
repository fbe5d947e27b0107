/*
 * Builds a menu button's images from a picture file or from numbered sprite frames, then hands
 * them to the engine's sprite menu item. The constructor fills the sprite slots and records the
 * first image's rectangle, which later serves for hit tests and for centring the text. The
 * animation methods act on the first image alone, and the text is a separate child that can be
 * replaced.
 */
#include "ui/MenuItemFrame.h"

#include <algorithm>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "engine/label/LabelTTF.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "foundation/Text.h"
#include "ui/FrameMgr.h"

CMenuItemFrame* CMenuItemFrame::itemFromNormalFrame(const std::string& name, engine::Ref* target,
                                                    engine::SEL_MenuHandler selector,
                                                    int frameCount) {
    auto* item = new CMenuItemFrame(name, target, selector, frameCount);
    item->autorelease();
    return item;
}

CMenuItemFrame::CMenuItemFrame(const std::string& name, engine::Ref* target,
                               engine::SEL_MenuHandler selector, int frameCount)
    : MenuItemSprite(target, selector) {
    CFrameMgr::Instance();  // loads the sheets
    if (HasExtension(name, "png") || HasExtension(name, "jpg")) {
        m_sprites[0] = engine::Sprite::create(name);
    } else {
        auto* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
        // The cap keeps i - 1 inside the three slots. For the name "ok" and a count of 2 it looks
        // up "ok1.png" and "ok2.png", and the third slot stays null.
        for (int i = 1; i <= std::min(frameCount, 3); ++i) {
            engine::SpriteFrame* frame =
                cache->spriteFrameByName(name + std::to_string(i) + ".png");
            if (frame == nullptr && i == 1) {
                frame = cache->spriteFrameByName(name + ".png");
            }
            m_sprites[i - 1] = engine::Sprite::createWithSpriteFrame(frame);
        }
    }
    if (m_sprites[0] != nullptr) {
        m_rect = m_sprites[0]->getTextureRect();
    }
    // The base constructor received only the target and selector, so the images are handed over
    // here, once the slots are filled.
    initWithImages(m_sprites[0], m_sprites[1], m_sprites[2]);
}

engine::Rect CMenuItemFrame::GetRect() const {
    const float w = m_rect.size.width;
    const float h = m_rect.size.height;
    // An item at (100, 50) with a 40 x 20 image gives the rectangle (80, 40, 40, 20). The item's
    // scale is not taken into account.
    return engine::Rect(getPosition().x - w / 2, getPosition().y - h / 2, w, h);
}

void CMenuItemFrame::SetDisplayFrame(int i) {
    if (i < 0 || i > 2 || m_sprites[i] == nullptr) {
        return;
    }
    for (engine::Sprite* sprite : m_sprites) {
        if (sprite != nullptr) {
            sprite->setVisible(sprite == m_sprites[i]);
        }
    }
}

void CMenuItemFrame::RunAnimation(const std::string& frames, float delay) {
    const CFrameMgr::FrameList& list = CFrameMgr::Instance()->GetFrames(frames);
    // Both the sprite and at least one frame are needed; otherwise whatever the image is doing
    // goes on unchanged.
    if (m_sprites[0] == nullptr || list.empty()) {
        return;
    }
    m_sprites[0]->runAction(engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::create(list, delay), false)));
}

void CMenuItemFrame::StopAnimation() {
    if (m_sprites[0] != nullptr) {
        // This ends all actions on the sprite, including any that RunAnimation did not start.
        m_sprites[0]->stopAllActions();
    }
}

void CMenuItemFrame::SetText(const std::string& text, const std::string& fontName, int fontSize,
                             const engine::Color3B& color) {
    if (m_text != nullptr) {
        // The old text is a child, so it must leave the item before the pointer is reused, or both
        // texts would be drawn.
        removeChild(m_text, true);
        m_text = nullptr;
    }
    m_text = engine::LabelTTF::create(text, fontName, static_cast<float>(fontSize));
    m_text->setColor(color);
    addChild(m_text, 0);
    // Child positions count from the item's lower-left corner, so half the image size is its
    // middle: (20, 10) for a 40 x 20 image.
    m_text->setPosition(m_rect.size.width * 0.5f, m_rect.size.height * 0.5f);
}

void CMenuItemFrame::SetTextColor(const engine::Color3B& color) {
    if (m_text != nullptr) {
        m_text->setColor(color);
    }
}
