// The game's own picture formats: JPEG decoded to RGBA with a cut, the refusal of JPEGs stored as
// RGB, and the two raw-pixel initialisers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/image/Image.h"
#include "support/PictureWriter.h"

namespace {

using engine::Image;
using testsupport::JpegKind;
using testsupport::Picture;
using testsupport::Rgba;

// Flat 8 x 8 blocks whose colour tells the block's column and row apart, so that a cut picture
// shows which source pixels it kept.
Picture blocks(int width, int height) {
    // Red is 16 per block column and green 40 per block row, so pixel (99, 23) in column 12, row 2
    // is {192, 80, 128}. Widths up to 128 and heights up to 56 keep the values within a byte;
    // beyond that they wrap and blocks look alike.
    Picture p(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            p.at(x, y) = {uint8_t(x / 8 * 16), uint8_t(y / 8 * 40), 128};
        }
    }
    return p;
}

std::vector<uint8_t> pixel(const Image& image, int x, int y) {
    // Rows are packed without padding, so the offset is (y * width + x) pixels. The cast to size_t
    // comes first so that the product is not computed in int. The coordinates must lie inside the
    // picture.
    const int bpp = image.getBytesPerPixel();
    const uint8_t* p = image.getData() + (size_t(y) * image.getWidth() + x) * bpp;
    return {p, p + bpp};
}

void expectNear(const std::vector<uint8_t>& got, Rgba want) {
    // The size check guards the indexing below. A failed ASSERT leaves this helper but not the
    // test that called it.
    ASSERT_EQ(got.size(), 4u);
    // JPEG is lossy, so colours may differ by 3 levels. Alpha is not stored in the file but added
    // by the decoder, so it must be exact.
    EXPECT_NEAR(got[0], want.r, 3);
    EXPECT_NEAR(got[1], want.g, 3);
    EXPECT_NEAR(got[2], want.b, 3);
    EXPECT_EQ(got[3], 255);
}

bool decodeWithAlpha(Image& image, const std::vector<uint8_t>& jpeg, int width, int height) {
    return image.initWithImageData(jpeg.data(), jpeg.size(), Image::kFmtJpgWithAlpha, width,
                                   height);
}

TEST(ImageJpgWithAlpha, CutsToTheGivenSizeAndAddsOpaqueAlpha) {
    const auto jpeg = testsupport::writeJpeg(blocks(120, 40));
    // A zero means no cut in that direction, and a size beyond the source (200 x 50) keeps the
    // source's 120 x 40 and does not enlarge it.
    struct Case {
        int width, height, wantWidth, wantHeight;
    } cases[] = {{0, 0, 120, 40},
                 {100, 0, 100, 40},
                 {0, 17, 120, 17},
                 {100, 24, 100, 24},
                 {200, 50, 120, 40}};
    for (const Case& c : cases) {
        Image image;
        ASSERT_TRUE(decodeWithAlpha(image, jpeg, c.width, c.height)) << c.width << "x" << c.height;
        EXPECT_EQ(image.getWidth(), c.wantWidth);
        EXPECT_EQ(image.getHeight(), c.wantHeight);
        EXPECT_TRUE(image.hasAlpha());
        EXPECT_FALSE(image.isPremultipliedAlpha());
        ASSERT_EQ(image.getDataLen(), size_t(c.wantWidth) * c.wantHeight * 4);
        // The rows keep their left pixels: the last kept column is the source's column.
        const int x = c.wantWidth - 1;
        const int y = c.wantHeight - 1;
        // With a cut to 100 x 24 this looks at (99, 23) and expects {192, 80, 128}. Rows that kept
        // their right-hand pixels would show red 224 there, from column 14.
        expectNear(pixel(image, x, y), {uint8_t(x / 8 * 16), uint8_t(y / 8 * 40), 128});
        expectNear(pixel(image, 0, 0), {0, 0, 128});
        // Byte 3 is the first pixel's alpha and every fourth byte after it is the next one's.
        for (size_t i = 3; i < image.getDataLen(); i += 4) {
            ASSERT_EQ(image.getData()[i], 255) << "byte " << i;
        }
    }
}

TEST(ImageJpgWithAlpha, GreyPicturesComeOutAsGreyRgba) {
    Image image;
    // Red alone is set, so the expected 90, 90, 90 relies on the grey writer taking its sample
    // from that channel.
    ASSERT_TRUE(decodeWithAlpha(
        image, testsupport::writeJpeg(Picture(8, 8, {90, 0, 0}), JpegKind::kGray), 0, 0));
    expectNear(pixel(image, 3, 3), {90, 90, 90});
}

TEST(ImageJpeg, RefusesStoredRgbAndFourComponentPicturesInBothFormats) {
    for (JpegKind kind : {JpegKind::kStoredRgb, JpegKind::kCmyk}) {
        const auto jpeg = testsupport::writeJpeg(blocks(16, 16), kind);
        // An empty file would be refused for the wrong reason, so the writer's success is checked
        // first.
        ASSERT_FALSE(jpeg.empty());
        for (int format : {int(Image::kFmtJpg), int(Image::kFmtJpgWithAlpha)}) {
            Image image;
            // The image holds a 1 x 1 picture first, so finding it empty afterwards proves that
            // the refusal cleared it. The vector is a temporary that dies at the end of this
            // statement, so the image may not keep its pointer.
            ASSERT_TRUE(image.initWithRawData(std::vector<uint8_t>(4, 1).data(), 4, 1, 1));
            EXPECT_FALSE(image.initWithImageData(jpeg.data(), jpeg.size(), format));
            EXPECT_TRUE(image.isEmpty());
            EXPECT_EQ(image.getWidth(), 0);
        }
    }
}

TEST(ImageJpgWithAlpha, DamagedDataAndNegativeCutsFailCleanly) {
    auto jpeg = testsupport::writeJpeg(blocks(32, 32));
    Image image;
    // The data is still intact here, so the negative cuts alone cause these two failures.
    EXPECT_FALSE(decodeWithAlpha(image, jpeg, -1, 0));
    EXPECT_FALSE(decodeWithAlpha(image, jpeg, 0, -5));
    jpeg.resize(jpeg.size() / 2);
    EXPECT_FALSE(decodeWithAlpha(image, jpeg, 0, 0));
    EXPECT_TRUE(image.isEmpty());
}

TEST(ImageRawData, ExpandsThreeBytePixelsAndCopiesFourBytePixels) {
    const std::vector<uint8_t> rgb = {1, 2, 3, 4, 5, 6};
    Image image;
    // The 6 source bytes become 8, with 255 put in after each triple.
    ASSERT_TRUE(image.initWithRawData(rgb.data(), 3, 2, 1));
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_EQ(image.getBitsPerComponent(), 8);
    EXPECT_EQ(std::vector<uint8_t>(image.getData(), image.getData() + image.getDataLen()),
              (std::vector<uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));

    const std::vector<uint8_t> rgba = {9, 8, 7, 6, 5, 4, 3, 2};
    // The same object is reused, so the new size and bytes must fully replace the 2 x 1 picture
    // before it. Colours stay as given and are not multiplied by alpha.
    ASSERT_TRUE(image.initWithRawData(rgba.data(), 4, 1, 2));
    EXPECT_EQ(image.getWidth(), 1);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_EQ(std::vector<uint8_t>(image.getData(), image.getData() + image.getDataLen()), rgba);
}

TEST(ImageRawData, BadArgumentsLeaveThePictureEmpty) {
    const std::vector<uint8_t> bytes(64, 7);
    // Each row breaks one rule: pixels of 2 or 5 bytes, a zero width, a negative height, or a
    // width one past the limit.
    struct Case {
        int bytesPerPixel, width, height;
    } cases[] = {{2, 2, 2}, {5, 2, 2}, {4, 0, 2}, {3, 2, -1}, {4, Image::kMaxSide + 1, 1}};
    for (const Case& c : cases) {
        Image image;
        // A valid 2 x 2 picture goes in first, so that the refusal has something to clear.
        ASSERT_TRUE(image.initWithRawData(bytes.data(), 4, 2, 2));
        EXPECT_FALSE(image.initWithRawData(bytes.data(), c.bytesPerPixel, c.width, c.height));
        EXPECT_TRUE(image.isEmpty());
        EXPECT_FALSE(image.hasAlpha());
    }
    Image image;
    EXPECT_FALSE(image.initWithRawData(nullptr, 4, 1, 1));
}

TEST(ImageScaleRawData, RepeatsEachPixelFactorTimesAcrossAndDown) {
    // 2 x 2 pixels A B / C D.
    const std::vector<uint8_t> src = {1, 1, 1, 10, 2, 2, 2, 20, 3, 3, 3, 30, 4, 4, 4, 40};
    Image image;
    // The second argument does not steer the result: 12345 here and 0 in the factor 1 call below
    // both succeed on the same 16 bytes.
    ASSERT_TRUE(image.initScaleWithRawData(src.data(), 12345, 2, 2, 3));
    ASSERT_EQ(image.getWidth(), 6);
    ASSERT_EQ(image.getHeight(), 6);
    EXPECT_TRUE(image.hasAlpha());
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Integer division leads back to the source pixel: (4, 1) gives 0 * 2 + 1 = 1, which
            // is B, and (2, 5) gives 1 * 2 + 0 = 2, which is C.
            const int s = (y / 3) * 2 + x / 3;
            const std::vector<uint8_t> want(src.begin() + s * 4, src.begin() + s * 4 + 4);
            EXPECT_EQ(pixel(image, x, y), want) << x << "," << y;
        }
    }
    ASSERT_TRUE(image.initScaleWithRawData(src.data(), 0, 2, 2, 1));
    EXPECT_EQ(std::vector<uint8_t>(image.getData(), image.getData() + image.getDataLen()), src);
}

TEST(ImageScaleRawData, RefusesFactorsBelowOneAndPicturesBeyondTheLimit) {
    const std::vector<uint8_t> src(16, 5);
    Image image;
    EXPECT_FALSE(image.initScaleWithRawData(src.data(), 0, 2, 2, 0));
    EXPECT_FALSE(image.initScaleWithRawData(src.data(), 0, 2, 2, -3));
    // Two pixels times half the limit plus one lands just beyond the limit.
    EXPECT_FALSE(image.initScaleWithRawData(src.data(), 0, 2, 1, Image::kMaxSide / 2 + 1));
    // 2 * 2^30 is 2^31, one more than a 32-bit int holds, so the limit must be checked in a way
    // that a wrapped product cannot pass.
    EXPECT_FALSE(image.initScaleWithRawData(src.data(), 0, 1, 2, 1 << 30));
    EXPECT_FALSE(image.initScaleWithRawData(nullptr, 0, 1, 1, 2));
    EXPECT_TRUE(image.isEmpty());
}

}  // namespace
