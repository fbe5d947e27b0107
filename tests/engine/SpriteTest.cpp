/*
 * Checks what a sprite draws for a given texture rectangle or frame by comparing recorded vertices
 * and texture coordinates with values worked out by hand. Vertices are in the sprite's own space
 * with the origin at the bottom left, while texture coordinates run from the top of the picture
 * down, so an upright sprite has the larger v at its bottom. Frames add rotation and trimming,
 * which change the coordinates and the quad's place but not the upright content box. The last test
 * lets an animation switch frames in a running scene.
 */
#include "engine/sprite/Sprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "MediaFixture.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/base/RefPtr.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Texture2D.h"

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::Texture2D;
using Points = std::vector<Point>;

// Sprites over one 40 x 20 texture; draws are read back from the recording backend.
class SpriteTest : public enginetest::MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        addPng("sheet.png", testsupport::Picture(40, 20));
        texture = engine::TextureCache::sharedTextureCache()->addImage("sheet.png");
        ASSERT_NE(texture, nullptr);
    }

    const engine::gl::RecordingBackend::Draw& drawn(Sprite* sprite) {
        // Clearing first makes the single recorded draw belong to this sprite. The result refers
        // to the backend's record, so it must be read before the next call clears it.
        gl.clearRecord();
        sprite->draw();
        EXPECT_EQ(gl.draws().size(), 1u);
        return gl.draws().back();
    }

    Texture2D* texture = nullptr;
};

TEST_F(SpriteTest, ATextureSpriteShowsTheWholeTextureAroundItsCentre) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 40, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0.5f));
    const auto& d = drawn(sprite);
    EXPECT_EQ(d.mode, engine::gl::kTriangleStrip);
    EXPECT_EQ(d.texture, texture->getName());
    // A strip needs four corners: bottom-left, bottom-right, top-left, top-right. The texture
    // coordinates follow the same order.
    EXPECT_EQ(d.vertices, (Points{{0, 0}, {40, 0}, {0, 20}, {40, 20}}));
    EXPECT_EQ(d.texCoords, (Points{{0, 1}, {1, 1}, {0, 0}, {1, 0}}));
}

TEST_F(SpriteTest, ARectangleIsCutFromTheTopLeftOfTheTexture) {
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(10, 5, 20, 10));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    const auto& d = drawn(sprite);
    EXPECT_EQ(d.vertices, (Points{{0, 0}, {20, 0}, {0, 10}, {20, 10}}));
    // Across, 10/40 = 0.25 to 30/40 = 0.75; down, 5/20 = 0.25 at the top edge to 15/20 = 0.75 at
    // the bottom edge.
    EXPECT_EQ(d.texCoords,
              (Points{{0.25f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}}));
}

TEST_F(SpriteTest, SpritesFromFilesGoThroughTheTextureCache) {
    Sprite* sprite = Sprite::create("sheet.png");
    ASSERT_NE(sprite, nullptr);
    // Equal pointers prove that the picture loaded in SetUp was reused and not decoded again.
    EXPECT_EQ(sprite->getTexture(), texture);
    // A missing file, texture or frame gives no sprite at all, in contrast to create() without
    // arguments, which gives an empty one.
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, ARotatedFrameIsShownUprightWithItsUntrimmedSize) {
    // Stored turned clockwise: 10 wide and 20 high upright, 20 x 10 in the texture at (0, 0).
    SpriteFrame* frame =
        SpriteFrame::create(texture, Rect(0, 0, 10, 20), true, Point(), Size(10, 20));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    // The rectangle's size is given upright, so width and height are not swapped here although the
    // stored block is 20 x 10.
    EXPECT_EQ(sprite->getContentSize(), Size(10, 20));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    // The block covers 20/40 across and 10/20 down, so both coordinates end at 0.5. Going right on
    // the sprite moves down in the texture, and going up moves right.
    const auto& d = drawn(sprite);
    EXPECT_EQ(d.vertices, (Points{{0, 0}, {10, 0}, {0, 20}, {10, 20}}));
    // Bottom-left shows the stored top-left, top-left the stored top-right.
    EXPECT_EQ(d.texCoords, (Points{{0, 0}, {0, 0.5f}, {0.5f, 0}, {0.5f, 0.5f}}));
}

TEST_F(SpriteTest, ATrimmedFrameSitsAtItsOffsetInsideTheUntrimmedBox) {
    SpriteFrame* frame =
        SpriteFrame::create(texture, Rect(0, 0, 10, 6), false, Point(2, -1), Size(20, 10));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    // The trimmed part is centred in the box and then shifted by the offset: (20 - 10) / 2 + 2 = 7
    // and (10 - 6) / 2 - 1 = 1.
    EXPECT_EQ(sprite->getOffsetPosition(), Point(7, 1));
    EXPECT_EQ(drawn(sprite).vertices, (Points{{7, 1}, {17, 1}, {7, 7}, {17, 7}}));
}

TEST_F(SpriteTest, SetTextureRectShowsAPartAsTheWholeContentAndKeepsTheRotation) {
    SpriteFrame* frame =
        SpriteFrame::create(texture, Rect(0, 0, 10, 20), true, Point(3, 3), Size(16, 24));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setTextureRect(Rect(0, 0, 5, 20));  // the left half of the upright picture
    EXPECT_EQ(sprite->getContentSize(), Size(5, 20));
    // The trim offset of (3, 3) belonged to the frame; the new rectangle fills the content box, so
    // nothing is left to shift.
    EXPECT_EQ(sprite->getOffsetPosition(), Point(0, 0));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_FALSE(sprite->isFrameDisplayed(frame));
    // The upright width of 5 becomes 5 of the 20 texture rows, so v ends at 5/20 = 0.25, while the
    // upright height of 20 still reaches u = 20/40 = 0.5.
    const auto& d = drawn(sprite);
    EXPECT_EQ(d.vertices, (Points{{0, 0}, {5, 0}, {0, 20}, {5, 20}}));
    // The upright left half is stored as the top quarter rows of the rotated block.
    EXPECT_EQ(d.texCoords, (Points{{0, 0}, {0, 0.25f}, {0.5f, 0}, {0.5f, 0.25f}}));
}

TEST_F(SpriteTest, TheDisplayedFrameIsTheOneSetOrOneDescribingWhatIsShown) {
    SpriteFrame* a = SpriteFrame::create(texture, Rect(0, 0, 4, 4));
    SpriteFrame* b = SpriteFrame::create(texture, Rect(4, 0, 8, 8));
    Sprite* sprite = Sprite::createWithSpriteFrame(a);
    EXPECT_EQ(sprite->getDisplayFrame(), a);
    sprite->setDisplayFrame(b);
    EXPECT_EQ(sprite->getDisplayFrame(), b);
    EXPECT_TRUE(sprite->isFrameDisplayed(b));
    EXPECT_FALSE(sprite->isFrameDisplayed(a));
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    // A null frame is ignored, so b stays on display.
    sprite->setDisplayFrame(nullptr);
    EXPECT_EQ(sprite->getDisplayFrame(), b);

    Sprite* plain = Sprite::createWithTexture(texture, Rect(1, 2, 3, 4));
    // No frame was ever set on this sprite, so one has to be made from its current texture and
    // rectangle.
    SpriteFrame* described = plain->getDisplayFrame();
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->getRect(), Rect(1, 2, 3, 4));
    EXPECT_TRUE(plain->isFrameDisplayed(described));
}

TEST_F(SpriteTest, AnEmptySpriteDrawsNothingUntilItIsGivenAFrame) {
    // With no texture there is no size and nothing to draw, but the centred anchor is already in
    // place.
    Sprite* sprite = Sprite::create();
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(sprite->getContentSize(), Size());
    EXPECT_EQ(sprite->getDisplayFrame(), nullptr);
    gl.clearRecord();
    sprite->draw();
    EXPECT_TRUE(gl.draws().empty());

    SpriteFrame* frame = SpriteFrame::create(texture, Rect(0, 0, 6, 4));
    sprite->setDisplayFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), Size(6, 4));
    // The anchor in points follows the new size: half of 6 and half of 4.
    EXPECT_EQ(sprite->getAnchorPointInPoints(), Point(3, 2));
    EXPECT_EQ(drawn(sprite).vertices, (Points{{0, 0}, {6, 0}, {0, 4}, {6, 4}}));
}

TEST_F(SpriteTest, ColourAndOpacityTintPremultipliedAndStraightTexturesEachTheirWay) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(128);
    // This texture holds premultiplied colour, so opacity scales the tint as well: 255 x 128/255 =
    // 128 and 128 x 128/255 is about 64.
    EXPECT_EQ(drawn(sprite).colors[0], (engine::Color4B{128, 64, 0, 128}));
    // The blend function already in force suits premultiplied colour, so the draw leaves it alone.
    EXPECT_TRUE(gl.callsNamed("blendFunc").empty());

    auto* straight = new Texture2D();
    const unsigned char pixels[4] = {255, 255, 255, 255};
    ASSERT_TRUE(straight->initWithData(pixels, Texture2D::PixelFormat::kRGBA8888, 1, 1, {1, 1}));
    Sprite* raw = Sprite::createWithTexture(straight);
    // The sprite keeps the texture alive from here on, so the creator's reference can go.
    straight->release();
    raw->setColor({255, 128, 0});
    raw->setOpacity(128);
    // Straight colour keeps its full tint and carries the opacity in alpha alone.
    EXPECT_EQ(drawn(raw).colors[0], (engine::Color4B{255, 128, 0, 128}));
    // The blend function is changed for this draw and put back afterwards, so the next sprite
    // finds the usual state.
    EXPECT_EQ(gl.callsNamed("blendFunc"),
              (std::vector<std::string>{"blendFunc(770,771)", "blendFunc(1,771)"}));
}

TEST_F(SpriteTest, AnimateShowsRealFramesInTurnAndRestoresTheOriginal) {
    // Held here too: the animation lets go of its frames when the action ends.
    std::vector<engine::RefPtr<SpriteFrame>> held;
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 3; ++i) {
        held.emplace_back(SpriteFrame::create(texture, Rect(float(i * 10), 0, 10, 10)));
        frames.push_back(held.back().get());
    }
    // Its height differs from that of the animation frames, so the size check at the end proves
    // that the whole frame was restored.
    SpriteFrame* original = SpriteFrame::create(texture, Rect(30, 0, 10, 20));
    Sprite* sprite = Sprite::createWithSpriteFrame(original);
    runScene()->addChild(sprite);
    // Four frames of 1/64 s per animation frame.
    sprite->runAction(
        engine::Animate::create(engine::Animation::create(frames, 4 * enginetest::kFrame), true));
    std::vector<int> shown;
    // Three animation frames of 4 steps each fill exactly these 12 steps.
    for (int step = 0; step < 12; ++step) {
        this->step();
        for (int i = 0; i < 3; ++i) {
            if (sprite->isFrameDisplayed(frames[i])) {
                shown.push_back(i);
            }
        }
    }
    // The index is the elapsed share rounded down: steps 1 to 3 show frame 0, 4 to 7 frame 1 and 8
    // to 11 frame 2. Step 12 ends the action and restores the original, so it adds no entry and
    // the list has 11.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_TRUE(sprite->isFrameDisplayed(original));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 20));
}

}  // namespace
