/*
 * Checks how decoded pictures become GL textures and how the shared cache loads, reloads and lets
 * go of them. Pictures are made in memory, encoded as PNG or JPEG and served from the fixture's
 * files, while its recorder logs uploads, deletions and draws. The first tests drive Texture2D
 * directly, through layouts, repeated inits, lost contexts and failures. The later ones go through
 * the cache, where a reload gives a texture a new GL name but keeps the object, so a sprite
 * holding the pointer needs no update.
 */
#include "engine/texture/Texture2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MediaFixture.h"
#include "engine/image/Image.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/TextureCache.h"

namespace {

using engine::Image;
using engine::Texture2D;
using engine::TextureCache;
using testsupport::Picture;
using testsupport::PngKind;
using Calls = std::vector<std::string>;

class TextureTest : public enginetest::MediaFixture {
protected:
    // A failed assertion here returns from this helper alone; the calling test runs on with an
    // image that was not decoded. The encoded bytes die on return, so the image must not depend on
    // them afterwards.
    static void decode(Image& image, const Picture& picture, PngKind kind) {
        auto bytes = testsupport::writePng(picture, {.kind = kind});
        ASSERT_TRUE(image.initWithImageData(bytes.data(), bytes.size(), Image::kFmtPng));
    }

    TextureCache* cache() const { return TextureCache::sharedTextureCache(); }
};

TEST_F(TextureTest, PicturesUploadInTheirOwnLayout) {
    Texture2D rgb;
    Image opaque;
    decode(opaque, Picture(3, 2, {1, 2, 3}), PngKind::kRgb);
    ASSERT_TRUE(rgb.initWithImage(&opaque));
    EXPECT_EQ(rgb.getPixelFormat(), Texture2D::PixelFormat::kRGB888);
    EXPECT_TRUE(rgb.hasPremultipliedAlpha());
    EXPECT_EQ(rgb.getContentSize(), engine::Size(3, 2));
    // Rows are uploaded without padding: 3 RGB pixels take 9 bytes, which GL's default row
    // alignment of 4 would read as 12.
    EXPECT_EQ(gl.callsNamed("pixelStorei"), Calls{"pixelStorei(3317,1)"});
    EXPECT_EQ(gl.callsNamed("texImage2D"), Calls{"texImage2D(3553,0,6407,3,2,0,6407,5121)"});

    Texture2D rgba;
    Image alpha;
    decode(alpha, Picture(5, 1, {1, 2, 3, 4}), PngKind::kRgba);
    ASSERT_TRUE(rgba.initWithImage(&alpha));
    EXPECT_EQ(rgba.getPixelFormat(), Texture2D::PixelFormat::kRGBA8888);
    EXPECT_TRUE(rgba.hasPremultipliedAlpha());
    // The record still holds the first upload, so just the latest entry is compared.
    EXPECT_EQ(gl.callsNamed("texImage2D").back(), "texImage2D(3553,0,6408,5,1,0,6408,5121)");

    Texture2D straight;
    const unsigned char pixels[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    ASSERT_TRUE(
        straight.initWithData(pixels, Texture2D::PixelFormat::kRGBA8888, 2, 1, engine::Size(2, 1)));
    // Raw pixels are taken as they come, so the texture does not claim premultiplied alpha as the
    // decoded pictures do.
    EXPECT_FALSE(straight.hasPremultipliedAlpha());
}

// A second init uploads under a new name and deletes exactly the first one, so names do not pile
// up when a texture is filled again.
TEST_F(TextureTest, ReinitialisingKeepsTheObjectAndReplacesItsName) {
    Texture2D texture;
    Image image;
    decode(image, Picture(2, 2), PngKind::kRgb);
    ASSERT_TRUE(texture.initWithImage(&image));
    unsigned first = texture.getName();
    ASSERT_TRUE(texture.initWithImage(&image));
    EXPECT_NE(texture.getName(), first);
    EXPECT_EQ(gl.callsNamed("deleteTextures"),
              Calls{"deleteTextures(" + std::to_string(first) + ")"});
}

// A new context may give an old number to another texture, so deleting a stale name could destroy
// the wrong one. The texture therefore has to know that its name predates the loss, both when it
// is initialised again and when it is destroyed.
TEST_F(TextureTest, NamesFromALostContextAreNeverDeleted) {
    Image image;
    decode(image, Picture(2, 2), PngKind::kRgb);
    {
        Texture2D texture;
        ASSERT_TRUE(texture.initWithImage(&image));
        unsigned stale = texture.getName();
        Texture2D::contextLost();
        ASSERT_TRUE(texture.initWithImage(&image));
        EXPECT_NE(texture.getName(), stale);
        EXPECT_TRUE(gl.callsNamed("deleteTextures").empty());
        // Cleared at the end of the block, so the one deletion counted after it comes from the
        // destructor.
        gl.clearRecord();
    }
    // The destructor deletes the name of the new context only.
    EXPECT_EQ(gl.count("deleteTextures"), 1u);
    Texture2D lost;
    ASSERT_TRUE(lost.initWithImage(&image));
    Texture2D::contextLost();
}

// Bad input has to be refused before the old name is given up: after four failed inits the texture
// still has its name and its width of 4.
TEST_F(TextureTest, AFailedInitLeavesTheTextureAsItWas) {
    Texture2D texture;
    Image image;
    decode(image, Picture(4, 4), PngKind::kRgb);
    ASSERT_TRUE(texture.initWithImage(&image));
    unsigned name = texture.getName();
    Image empty;
    const unsigned char pixel[4] = {};
    EXPECT_FALSE(texture.initWithImage(&empty));
    EXPECT_FALSE(texture.initWithImage(nullptr));
    EXPECT_FALSE(texture.initWithData(nullptr, Texture2D::PixelFormat::kRGB888, 1, 1, {1, 1}));
    // The data is large enough for one RGB pixel, so the zero width is what gets refused.
    EXPECT_FALSE(texture.initWithData(pixel, Texture2D::PixelFormat::kRGB888, 0, 1, {1, 1}));
    EXPECT_EQ(texture.getName(), name);
    EXPECT_EQ(texture.getPixelsWide(), 4);
}

TEST_F(TextureTest, TheCacheReadsAFileOnceAndTellsFormatsByTheirBytes) {
    addPng("a.png", Picture(2, 2));
    // A PNG named like a JPEG still decodes, and a JPEG named like a PNG.
    addPng("png.jpg", Picture(3, 3));
    files.add("jpeg.png", testsupport::writeJpeg(Picture(8, 8)));
    Texture2D* a = cache()->addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache()->addImage("a.png"), a);
    EXPECT_EQ(cache()->textureForKey("a.png"), a);
    // One read covers both calls of addImage and the lookup by key.
    EXPECT_EQ(files.reads("a.png"), 1);
    ASSERT_NE(cache()->addImage("png.jpg"), nullptr);
    ASSERT_NE(cache()->addImage("jpeg.png"), nullptr);
    // JPEG has no alpha, so an RGB layout shows that the bytes and not the .png name chose the
    // decoder.
    EXPECT_EQ(cache()->textureForKey("jpeg.png")->getPixelFormat(),
              Texture2D::PixelFormat::kRGB888);
}

// A failure leaves no entry under the key. That is why the missing file is read twice for two
// calls, and why adding it later is enough for the next call to succeed.
TEST_F(TextureTest, UnreadableFilesGiveNoTextureAndAreTriedAgain) {
    files.add("garbage.png", std::string("not a picture"));
    EXPECT_EQ(cache()->addImage("missing.png"), nullptr);
    EXPECT_EQ(cache()->addImage("missing.png"), nullptr);
    EXPECT_EQ(files.reads("missing.png"), 2);
    EXPECT_EQ(cache()->addImage("garbage.png"), nullptr);
    EXPECT_EQ(cache()->textureForKey("garbage.png"), nullptr);
    addPng("missing.png", Picture(1, 1));
    EXPECT_NE(cache()->addImage("missing.png"), nullptr);
}

TEST_F(TextureTest, AfterAContextLossEveryCachedTextureUploadsAgainIntoTheSameObject) {
    addPng("b.png", Picture(2, 1));
    files.add("a.jpg", testsupport::writeJpeg(Picture(8, 8)));
    addPng("gone.png", Picture(1, 1));
    Texture2D* b = cache()->addImage("b.png");
    Texture2D* a = cache()->addImage("a.jpg");
    Texture2D* gone = cache()->addImage("gone.png");
    engine::Sprite* sprite = engine::Sprite::createWithTexture(b);
    unsigned oldB = b->getName();
    unsigned oldGone = gone->getName();
    // Removed after loading, so the reload finds a cached texture whose file is gone.
    files.remove("gone.png");
    gl.clearRecord();

    // Nothing else announces the loss here, so the reload itself must treat the old names as dead
    // and not delete them.
    cache()->reloadAllTextures();

    EXPECT_EQ(cache()->textureForKey("b.png"), b);
    EXPECT_EQ(cache()->textureForKey("a.jpg"), a);
    EXPECT_EQ(sprite->getTexture(), b);
    // Reloaded in name order; the names of the lost context are not deleted.
    EXPECT_EQ(gl.callsNamed("texImage2D"), (Calls{"texImage2D(3553,0,6407,8,8,0,6407,5121)",
                                                  "texImage2D(3553,0,6408,2,1,0,6408,5121)"}));
    EXPECT_TRUE(gl.callsNamed("deleteTextures").empty());
    EXPECT_NE(b->getName(), oldB);
    // A file that cannot be read now leaves its texture as it was.
    EXPECT_EQ(gone->getName(), oldGone);
    gl.clearRecord();
    // The sprite was made before the reload and still draws with the new name, since it asks the
    // object for it.
    sprite->draw();
    ASSERT_EQ(gl.draws().size(), 1u);
    EXPECT_EQ(gl.draws()[0].texture, b->getName());
}

// A texture counts as unused when nothing but the cache holds it. removeTexture is blunter: it
// drops the entry even while a sprite uses the texture, whose own reference then keeps it alive.
TEST_F(TextureTest, UnusedTexturesGoAndHeldOnesStay) {
    addPng("held.png", Picture(1, 1));
    addPng("free.png", Picture(1, 1));
    engine::Sprite* sprite = engine::Sprite::create("held.png");
    ASSERT_NE(sprite, nullptr);
    cache()->addImage("free.png");
    cache()->removeUnusedTextures();
    EXPECT_NE(cache()->textureForKey("held.png"), nullptr);
    EXPECT_EQ(cache()->textureForKey("free.png"), nullptr);
    cache()->removeTexture(sprite->getTexture());
    EXPECT_EQ(cache()->textureForKey("held.png"), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 1);  // the sprite still holds it
}

}  // namespace
