/*
 * Exercises CImagePackage, an atlas that packs decoded pictures onto shelves in one RGB buffer,
 * and CImagePackages, a set that grows by whole atlases. The tests register encoded pictures in
 * the fixture's files, add them by name, then check rectangles, pixels, status or recorded GL
 * calls. A texture is made on the first successful sprite request and shared until another picture
 * is added. The status is kept across later successes, so the order of calls within a test
 * matters. The set relies on the full status being distinct from a failure: only the former opens
 * another atlas.
 */
#include "ui/ImagePackage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "state/GData.h"
#include "ui/ImagePackages.h"

namespace {

using engine::Rect;
using testsupport::Picture;
using testsupport::Rgba;

class Atlas : public uitest::UiFixture {
protected:
    // A JPEG of one colour under name.
    void AddJpg(const std::string& name, int w, int h, Rgba colour = {90, 90, 90}) {
        files.add(name, testsupport::writeJpeg(Picture(w, h, colour)));
    }
    // A lossless picture of one colour (PNG without alpha) under name.
    void AddRgbPng(const std::string& name, int w, int h, Rgba colour) {
        files.add(name, testsupport::writePng(Picture(w, h, colour),
                                              {.kind = testsupport::PngKind::kRgb}));
    }
    // Reads one pixel from the tightly packed, row-major buffer of three bytes per pixel. There is
    // no bounds check, so x and y must lie inside the atlas. The row length is the rounded width
    // from GetWidth, not the width given to the constructor.
    static std::vector<int> PixelAt(const CImagePackage& atlas, int x, int y) {
        const uint8_t* p = atlas.GetPixels().data() + (size_t(y) * atlas.GetWidth() + x) * 3;
        return {p[0], p[1], p[2]};
    }
    // JPEG is lossy, so colours that went through it are compared within 3 steps per channel,
    // while pictures added as PNG can be compared exactly. The ASSERT guards the indexing below
    // and, on failure, leaves only this helper, not the calling test.
    static void ExpectNear(const std::vector<int>& got, std::vector<int> want) {
        ASSERT_EQ(got.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(got[i], want[i], 3) << "channel " << i;
        }
    }
};

TEST_F(Atlas, RoundsItsSizeUpToMultiplesOfEightAndStartsBlack) {
    // 1001 is raised to 126 * 8 = 1008, whereas 1000 is already 125 * 8 and stays.
    CImagePackage atlas(1001, 1000);
    EXPECT_EQ(atlas.GetWidth(), 1008);
    EXPECT_EQ(atlas.GetHeight(), 1000);
    ASSERT_EQ(atlas.GetPixels().size(), 1008u * 1000 * 3);
    EXPECT_EQ(std::count(atlas.GetPixels().begin(), atlas.GetPixels().end(), 0),
              std::ptrdiff_t(atlas.GetPixels().size()));
    EXPECT_EQ(atlas.GetStatus(), CImagePackage::kStatusNone);
    EXPECT_TRUE(atlas.IsEmpty());
    EXPECT_EQ(atlas.Size(), 0);
}

TEST_F(Atlas, PacksPicturesOnShelves) {
    // With 1024 columns, a ends at 600 and b would end at 1100, so b opens a shelf at y 100. There
    // c ends at 900 and raises the shelf's height from 50 to 120, and d ends at exactly 1024.
    // Nothing more fits beside it, so e starts at 100 + 120 = 220.
    AddJpg("a.jpg", 600, 100);
    AddJpg("b.jpg", 500, 50);
    AddJpg("c.jpg", 400, 120);
    AddJpg("d.jpg", 124, 8);
    AddJpg("e.jpg", 8, 8);
    CImagePackage atlas(1024, 1024);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}) {
        ASSERT_TRUE(atlas.AddJpg(name)) << name;
    }
    EXPECT_EQ(*atlas.GetRect("a.jpg"), Rect(0, 0, 600, 100));
    EXPECT_EQ(*atlas.GetRect("b.jpg"), Rect(0, 100, 500, 50));
    EXPECT_EQ(*atlas.GetRect("c.jpg"), Rect(500, 100, 400, 120));
    EXPECT_EQ(*atlas.GetRect("d.jpg"), Rect(900, 100, 124, 8));  // exactly fills the shelf
    EXPECT_EQ(*atlas.GetRect("e.jpg"), Rect(0, 220, 8, 8));      // below the 120-high shelf
    EXPECT_EQ(atlas.Size(), 5);
    EXPECT_FALSE(atlas.IsEmpty());
    EXPECT_EQ(atlas.GetStatus(), CImagePackage::kStatusNone);
}

TEST_F(Atlas, CopiesThePixelsIntoTheirRectangles) {
    // The three pictures stand side by side on one shelf: red in columns 0 to 2, blue in 3 and 4,
    // the alpha picture in 5. Their different heights show that each copy touches only its own
    // rectangle.
    AddRgbPng("red.png", 3, 2, {255, 0, 0});
    AddRgbPng("blue.png", 2, 3, {0, 0, 255});
    // Premultiplying by 128 / 255 turns 200, 100, 50 into about 100, 50, 25, the values expected
    // at column 5.
    files.add("alpha.png", testsupport::writePng(Picture(1, 1, {200, 100, 50, 128})));
    CImagePackage atlas(8, 8);
    ASSERT_TRUE(atlas.AddPng("red.png"));
    ASSERT_TRUE(atlas.AddPng("blue.png"));
    ASSERT_TRUE(atlas.AddPng("alpha.png"));
    EXPECT_EQ(PixelAt(atlas, 0, 0), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(PixelAt(atlas, 2, 1), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(PixelAt(atlas, 0, 2), (std::vector<int>{0, 0, 0}));  // below the red picture
    EXPECT_EQ(PixelAt(atlas, 3, 0), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(PixelAt(atlas, 4, 2), (std::vector<int>{0, 0, 255}));
    // A picture with alpha keeps its (premultiplied) colour and drops the alpha.
    EXPECT_EQ(PixelAt(atlas, 5, 0), (std::vector<int>{100, 50, 25}));
    EXPECT_EQ(PixelAt(atlas, 6, 0), (std::vector<int>{0, 0, 0}));
}

TEST_F(Atlas, ANameAlreadyHeldIsNotLoadedAgain) {
    AddJpg("a.jpg", 8, 8);
    CImagePackage atlas(64, 64);
    ASSERT_TRUE(atlas.AddJpg("a.jpg"));
    // The count is taken after the first load, so any further read by the repeated calls would
    // show. The name alone is the key: neither the other Add method nor a different factor makes
    // it a new picture.
    const int reads = files.reads("a.jpg");
    EXPECT_TRUE(atlas.AddJpg("a.jpg"));
    EXPECT_TRUE(atlas.AddPng("a.jpg"));
    EXPECT_TRUE(atlas.AddJpg("a.jpg", 2));
    EXPECT_EQ(files.reads("a.jpg"), reads);
    EXPECT_EQ(atlas.Size(), 1);
}

TEST_F(Atlas, RefusalsSetTheStatusAndLeaveTheAtlasUnchanged) {
    AddJpg("wide.jpg", 17, 4);
    AddJpg("row.jpg", 16, 10);
    AddJpg("small.jpg", 4, 4);
    AddJpg("tall.jpg", 4, 7);
    files.add("broken.jpg", Bytes("no picture"));
    // The atlas is small enough for one column or row to decide: wide.jpg is 17 across and can fit
    // on no shelf, which is a failure even though the atlas is still empty.
    CImagePackage atlas(16, 16);
    EXPECT_FALSE(atlas.AddJpg("missing.jpg"));
    EXPECT_EQ(atlas.GetStatus(), CImagePackage::kStatusFailed);
    EXPECT_FALSE(atlas.AddJpg("broken.jpg"));
    EXPECT_FALSE(atlas.AddJpg("wide.jpg"));
    EXPECT_EQ(atlas.GetStatus(), CImagePackage::kStatusFailed);
    // A reduction factor of 0 is refused although the file itself is valid and is added without a
    // factor further down.
    EXPECT_FALSE(atlas.AddJpg("small.jpg", 0));
    EXPECT_EQ(atlas.GetStatus(), CImagePackage::kStatusFailed);
    EXPECT_TRUE(atlas.IsEmpty());

    ASSERT_TRUE(atlas.AddJpg("row.jpg"));
    EXPECT_EQ(atlas.GetStatus(), CImagePackage::kStatusFailed);  // successes leave it
    ASSERT_TRUE(atlas.AddJpg("small.jpg"));                      // a new shelf at y 10
    EXPECT_EQ(*atlas.GetRect("small.jpg"), Rect(0, 10, 4, 4));
    // 7 rows do not fit below the shelf's top: refused as a failure, not as full.
    EXPECT_FALSE(atlas.AddJpg("tall.jpg"));
    EXPECT_EQ(atlas.GetStatus(), CImagePackage::kStatusFailed);
    EXPECT_EQ(atlas.Size(), 2);
    EXPECT_FALSE(atlas.IsIn("tall.jpg"));
}

TEST_F(Atlas, APictureWithoutRoomOnANewShelfMeansFull) {
    AddJpg("row.jpg", 16, 10);
    AddJpg("row2.jpg", 16, 10);
    CImagePackage atlas(16, 16);
    // The first picture uses the full width, so the second needs a new shelf at y 10 and would end
    // at row 20 of 16. Lacking room for a new shelf is what gives the full status, in contrast to
    // a picture too tall for the shelf it would join.
    ASSERT_TRUE(atlas.AddJpg("row.jpg"));
    EXPECT_FALSE(atlas.AddJpg("row2.jpg"));
    EXPECT_EQ(atlas.GetStatus(), CImagePackage::kStatusFull);
    EXPECT_EQ(atlas.Size(), 1);
}

TEST_F(Atlas, ReducesByAFactorAveragingWholeBlocksOnly) {
    // 8 x 8 blocks alternating black and 200 grey, and a white incomplete block at the right.
    Picture picture(24, 16, {255, 255, 255});
    for (int by = 0; by < 2; ++by) {
        for (int bx = 0; bx < 2; ++bx) {
            uint8_t v = (bx + by) % 2 == 0 ? 0 : 200;
            picture.fill(bx * 8, by * 8, 8, 8, {v, v, v});
        }
    }
    files.add("blocks.jpg", testsupport::writeJpeg(picture));
    AddJpg("odd.jpg", 101, 51);
    CImagePackage atlas(64, 64);
    ASSERT_TRUE(atlas.AddJpg("blocks.jpg", 16));
    EXPECT_EQ(*atlas.GetRect("blocks.jpg"), Rect(0, 0, 1, 1));
    ExpectNear(PixelAt(atlas, 0, 0), {100, 100, 100});
    EXPECT_EQ(PixelAt(atlas, 1, 0), (std::vector<int>{0, 0, 0}));
    // Both sides round down: 101 / 2 = 50 and 51 / 2 = 25. The picture goes right after the single
    // reduced pixel, hence x 1.
    ASSERT_TRUE(atlas.AddJpg("odd.jpg", 2));
    EXPECT_EQ(*atlas.GetRect("odd.jpg"), Rect(1, 0, 50, 25));
}

// One block of 3000 x 3000 white pixels sums to about 2.3 billion per channel, past an int.
TEST_F(Atlas, AReductionOfALargePictureToOnePixelKeepsItsColour) {
    files.add("wide.jpg", testsupport::writeJpeg(Picture(3000, 3000, {255, 255, 255})));
    CImagePackage atlas(8, 8);
    // The factor equals the side, so the whole picture is one block and a single sum per channel
    // takes in 9,000,000 samples of 255.
    ASSERT_TRUE(atlas.AddJpg("wide.jpg", 3000));
    EXPECT_EQ(*atlas.GetRect("wide.jpg"), Rect(0, 0, 1, 1));
    ExpectNear(PixelAt(atlas, 0, 0), {255, 255, 255});
}

TEST_F(Atlas, ReplaceJpgTakesTheOldRectangleWhenThePictureFits) {
    AddRgbPng("old.png", 8, 6, {255, 0, 0});
    AddJpg("same.jpg", 8, 6, {0, 0, 200});
    AddJpg("small.jpg", 4, 4);
    AddJpg("big.jpg", 9, 6);
    CImagePackage atlas(32, 32);
    ASSERT_TRUE(atlas.AddPng("old.png"));
    ASSERT_TRUE(atlas.AddJpg("small.jpg"));

    // big.jpg is 9 wide against an old rectangle of 8. The free space elsewhere in the atlas is
    // not used, and the old name and its pixels stay as they were.
    EXPECT_FALSE(atlas.ReplaceJpg("old.png", "big.jpg"));
    EXPECT_EQ(atlas.GetStatus(), CImagePackage::kStatusFailed);
    EXPECT_TRUE(atlas.IsIn("old.png"));
    EXPECT_EQ(PixelAt(atlas, 7, 5), (std::vector<int>{255, 0, 0}));
    EXPECT_FALSE(atlas.ReplaceJpg("old.png", "small.jpg"));  // already held
    // The name to be replaced must be held; a new picture is not simply added in its place.
    EXPECT_FALSE(atlas.ReplaceJpg("gone.jpg", "same.jpg"));
    EXPECT_FALSE(atlas.ReplaceJpg("old.png", "missing.jpg"));
    EXPECT_TRUE(atlas.IsIn("old.png"));

    // An equal size still fits. The rectangle passes to the new name and the old one is dropped,
    // so the number of pictures stays 2. It does not matter that the old picture came from a PNG.
    ASSERT_TRUE(atlas.ReplaceJpg("old.png", "same.jpg"));
    EXPECT_FALSE(atlas.IsIn("old.png"));
    EXPECT_EQ(*atlas.GetRect("same.jpg"), Rect(0, 0, 8, 6));
    ExpectNear(PixelAt(atlas, 7, 5), {0, 0, 200});
    EXPECT_EQ(atlas.Size(), 2);
}

TEST_F(Atlas, SpritesShareOneTextureUntilTheNextChange) {
    AddJpg("a.jpg", 8, 8);
    AddJpg("b.jpg", 4, 4);
    CImagePackage atlas(20, 16);
    ASSERT_TRUE(atlas.AddJpg("a.jpg"));
    // An unknown name gives no sprite and causes no upload, so the single upload counted below
    // belongs to the first real sprite.
    EXPECT_EQ(atlas.CreateSprite("b.jpg"), nullptr);
    EXPECT_EQ(gl.count("texImage2D"), 0u);

    engine::Sprite* first = atlas.CreateSprite("a.jpg");
    engine::Sprite* again = atlas.CreateSprite("a.jpg");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(first->getTexture(), again->getTexture());
    EXPECT_EQ(first->getTextureRect(), Rect(0, 0, 8, 8));
    ASSERT_EQ(gl.callsNamed("texImage2D").size(), 1u);
    // The texture spans the whole atlas, with its width rounded from 20 to 24, while the sprite's
    // rectangle selects its own picture.
    EXPECT_EQ(first->getTexture()->getPixelsWide(), 24);
    EXPECT_EQ(first->getTexture()->getPixelsHigh(), 16);
    EXPECT_EQ(first->getTexture()->getPixelFormat(), engine::Texture2D::PixelFormat::kRGB888);

    // Adding a picture makes the current texture out of date, so the next sprite gets a new one
    // that contains both pictures.
    ASSERT_TRUE(atlas.AddJpg("b.jpg"));
    engine::Sprite* later = atlas.CreateSprite("b.jpg");
    ASSERT_NE(later, nullptr);
    EXPECT_NE(later->getTexture(), first->getTexture());  // the old sprite keeps its texture
    EXPECT_EQ(later->getTextureRect(), Rect(8, 0, 4, 4));
    EXPECT_EQ(gl.count("texImage2D"), 2u);
}

TEST_F(Atlas, AGlRestoreUploadsThePixelsIntoTheSameTexture) {
    AddJpg("a.jpg", 8, 8);
    CImagePackage atlas(16, 16);
    CGData::Instance().ToggleGlRestore();
    // No sprite has been asked for yet, so there is no texture to restore and the flip uploads
    // nothing.
    EXPECT_EQ(gl.count("texImage2D"), 0u);
    ASSERT_TRUE(atlas.AddJpg("a.jpg"));
    engine::Sprite* sprite = atlas.CreateSprite("a.jpg");
    ASSERT_NE(sprite, nullptr);
    engine::Texture2D* texture = sprite->getTexture();
    gl.clearRecord();
    CGData::Instance().ToggleGlRestore();
    EXPECT_EQ(gl.count("texImage2D"), 1u);
    // A restore refills the existing texture and does not count as a change, so later sprites
    // still share it.
    EXPECT_EQ(atlas.CreateSprite("a.jpg")->getTexture(), texture);
}

TEST_F(Atlas, ResetForgetsThePicturesButKeepsPixelsAndStatus) {
    AddJpg("a.jpg", 8, 8, {200, 200, 200});
    CImagePackage atlas(16, 16);
    // Fails first on purpose: the status checked at the end must survive both the later success
    // and Reset.
    EXPECT_FALSE(atlas.AddJpg("none.jpg"));
    ASSERT_TRUE(atlas.AddJpg("a.jpg"));
    atlas.Reset();
    EXPECT_TRUE(atlas.IsEmpty());
    EXPECT_EQ(atlas.Size(), 0);
    EXPECT_FALSE(atlas.IsExist("a.jpg"));
    EXPECT_EQ(atlas.CreateSprite("a.jpg"), nullptr);
    EXPECT_EQ(atlas.GetStatus(), CImagePackage::kStatusFailed);
    // Reset drops the names, not the buffer contents, so the old colour can still be read where
    // the picture stood.
    ExpectNear(PixelAt(atlas, 4, 4), {200, 200, 200});
}

TEST_F(Atlas, ASetOpensANewAtlasOnlyWhenTheLastIsFull) {
    AddJpg("row.jpg", 16, 10);
    AddJpg("row2.jpg", 16, 10);
    AddJpg("wide.jpg", 17, 4);
    // The set starts without an atlas and makes the first one when a picture is added.
    CImagePackages set(16, 16);
    EXPECT_EQ(set.Count(), 0);
    EXPECT_FALSE(set.IsExist("row.jpg"));
    EXPECT_EQ(set.CreateSprite("row.jpg"), nullptr);

    ASSERT_TRUE(set.AddJpg("row.jpg"));
    EXPECT_EQ(set.Count(), 1);
    // After 10 of 16 rows are used, a second picture of 10 rows finds its atlas full and goes to
    // the top left of a new one.
    ASSERT_TRUE(set.AddJpg("row2.jpg"));
    EXPECT_EQ(set.Count(), 2);
    EXPECT_TRUE(set.IsExist("row.jpg"));
    EXPECT_TRUE(set.IsExist("row2.jpg"));
    const int reads = files.reads("row.jpg");
    EXPECT_TRUE(set.AddJpg("row.jpg"));  // held by the first atlas
    EXPECT_EQ(files.reads("row.jpg"), reads);

    // A picture 17 wide would fit no atlas of this size, and a missing file is a failure too.
    // Neither is a full atlas, so the count must stay 2.
    EXPECT_FALSE(set.AddJpg("wide.jpg"));
    EXPECT_FALSE(set.AddPng("missing.png"));
    EXPECT_EQ(set.Count(), 2);

    engine::Sprite* first = set.CreateSprite("row.jpg");
    engine::Sprite* second = set.CreateSprite("row2.jpg");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->getTexture(), second->getTexture());
    EXPECT_EQ(second->getTextureRect(), Rect(0, 0, 16, 10));
}

TEST_F(Atlas, ASetRetriesAReducedPictureInANewAtlas) {
    AddJpg("big.jpg", 32, 20);
    CImagePackages set(16, 16);
    ASSERT_TRUE(set.AddJpg("big.jpg", 2));
    AddJpg("big2.jpg", 32, 20);
    // Reduced, the picture is 16 x 10 and needs the second atlas. The retry has to pass the factor
    // on, since the unreduced 32 columns would be refused by a 16 wide atlas.
    ASSERT_TRUE(set.AddJpg("big2.jpg", 2));
    EXPECT_EQ(set.Count(), 2);
}

}  // namespace
