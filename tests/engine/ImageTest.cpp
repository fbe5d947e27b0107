/*
 * Checks how engine::Image decodes PNG, JPEG and raw pixels, using files made in memory. A Picture
 * is drawn, encoded by the test writers, decoded into an Image and compared pixel by pixel:
 * exactly for PNG, within a few levels for JPEG. Two parameterised suites run one test body over
 * many PNG layouts and over many kinds of damage. Tests of refused input often load a good picture
 * into the same Image first, since a failed call has to clear it.
 */
#include "engine/image/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/image/JpegReader.h"
#include "support/PictureWriter.h"

namespace {

using engine::Image;
using testsupport::JpegKind;
using testsupport::Picture;
using testsupport::PngKind;
using testsupport::PngOptions;
using testsupport::Rgba;

// The returned length is the image's bytes per pixel, so comparing with a three- or four-value
// vector also checks whether alpha is there. The coordinates must lie inside the picture.
std::vector<uint8_t> pixelAt(const Image& image, int x, int y) {
    int bpp = image.getBytesPerPixel();
    const uint8_t* p = image.getData() + (size_t(y) * image.getWidth() + x) * bpp;
    return std::vector<uint8_t>(p, p + bpp);
}

bool decodePng(Image& image, const std::vector<uint8_t>& bytes) {
    return image.initWithImageData(bytes.data(), bytes.size(), Image::kFmtPng);
}

bool decodeJpeg(Image& image, const std::vector<uint8_t>& bytes) {
    return image.initWithImageData(bytes.data(), bytes.size(), Image::kFmtJpg);
}

// A refused picture must look empty through each of these getters, so that no stale size is left
// beside missing data.
void expectEmpty(const Image& image) {
    EXPECT_TRUE(image.isEmpty());
    EXPECT_EQ(image.getWidth(), 0);
    EXPECT_EQ(image.getHeight(), 0);
    EXPECT_EQ(image.getDataLen(), 0u);
}

TEST(ImagePng, AlphaPicturesArePremultipliedWithRounding) {
    Picture p(5, 1);
    p.at(0, 0) = {200, 100, 50, 128};
    p.at(4, 0) = {1, 3, 200, 200};
    p.at(1, 0) = {255, 255, 255, 1};
    p.at(2, 0) = {10, 20, 30, 0};
    p.at(3, 0) = {10, 20, 30, 255};
    Image image;
    ASSERT_TRUE(decodePng(image, testsupport::writePng(p)));
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_TRUE(image.isPremultipliedAlpha());
    EXPECT_EQ(image.getBitsPerComponent(), 8);
    // 5 x 1 pixels of 4 bytes.
    ASSERT_EQ(image.getDataLen(), 20u);
    EXPECT_EQ(pixelAt(image, 0, 0), (std::vector<uint8_t>{100, 50, 25, 128}));
    EXPECT_EQ(pixelAt(image, 1, 0), (std::vector<uint8_t>{1, 1, 1, 1}));
    EXPECT_EQ(pixelAt(image, 2, 0), (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(pixelAt(image, 3, 0), (std::vector<uint8_t>{10, 20, 30, 255}));
    // 1 * 200 / 255 is 0.78 and becomes 1, 3 * 200 / 255 is 2.35 and becomes 2, and 200 * 200 /
    // 255 is 156.9 and becomes 157. Cutting off the fraction would give 0, 2 and 156.
    EXPECT_EQ(pixelAt(image, 4, 0), (std::vector<uint8_t>{1, 2, 157, 200}));
}

TEST(ImagePng, PictureWithoutAlphaStaysThreeByteRgbTopRowFirst) {
    Picture p(2, 2);
    p.at(0, 0) = {1, 2, 3};
    p.at(1, 0) = {4, 5, 6};
    p.at(0, 1) = {7, 8, 9};
    p.at(1, 1) = {250, 251, 252};
    Image image;
    ASSERT_TRUE(decodePng(image, testsupport::writePng(p, {.kind = PngKind::kRgb})));
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_FALSE(image.isPremultipliedAlpha());
    EXPECT_EQ(image.getBytesPerPixel(), 3);
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 2);
    // Two rows of 6 bytes follow each other directly, with no padding to a multiple of 4.
    EXPECT_EQ(std::vector<uint8_t>(image.getData(), image.getData() + image.getDataLen()),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 250, 251, 252}));
}

// Every stored layout comes out as 8-bit RGB, or as premultiplied RGBA when it carries alpha.
struct LayoutCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and fit for an
    // identifier.
    const char* name;
    PngOptions options;
    // Decides both whether layoutPicture puts transparency in and whether the decoded image must
    // report alpha. Palette and PaletteOpaque have the same options and differ in this alone.
    bool alpha;
};

class ImagePngLayout : public testing::TestWithParam<LayoutCase> {};

// Samples whose top bits survive every bit depth, so the expected value follows from the depth.
Picture layoutPicture(const PngOptions& o, bool alpha) {
    Picture p(5, 3);
    // The channel values are multiples of 17, which 4 bits hold exactly: 136 is stored as 8 and 8
    // * 17 gives 136 again.
    const Rgba colours[] = {{0, 0, 0, 255},
                            {255, 255, 255, 255},
                            {136, 68, 204, 255},
                            {85, 170, 34, 255},
                            {17, 238, 119, 255}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            Rgba c = colours[(x + y) % 5];
            // A grey file has one sample per pixel, so the three channels are made equal and the
            // expected colour can be worked out as for RGB.
            if (o.kind == PngKind::kGray || o.kind == PngKind::kGrayAlpha) {
                c.g = c.b = c.r;
            }
            p.at(x, y) = c;
        }
    }
    // One half-transparent and one fully transparent pixel are enough to need alpha. Colour-key
    // files are left out because they cannot store partial alpha.
    if (alpha && !o.transparentKey) {
        p.at(1, 1).a = 128;
        p.at(2, 2).a = 0;
    }
    if (o.transparentKey) {
        p.at(4, 2) = p.at(0, 0);  // the key colour: every pixel of it becomes transparent
        p.at(4, 2).a = 0;
        // A key makes a colour transparent wherever it occurs. Black also falls on (0, 0), (4, 1)
        // and (3, 2), where x + y is a multiple of 5, so their expected alpha must drop to 0 along
        // with that of (4, 2).
        for (auto& c : p.pixels) {
            if (c.r == p.at(4, 2).r && c.g == p.at(4, 2).g && c.b == p.at(4, 2).b) {
                c.a = 0;
            }
        }
    }
    return p;
}

// Gives the 8-bit value that is left after a sample was stored with fewer bits: the top bits are
// kept and stretched back over 0 to 255. At depth 2, 136 becomes 2 and then 2 * 255 / 3 = 170; at
// depth 1 it becomes 1 and then 255. Depths of 8 and 16 lose nothing.
uint8_t stored(uint8_t value, int depth) {
    if (depth >= 8) {
        return value;
    }
    unsigned top = value >> (8 - depth);
    return uint8_t(top * 255 / ((1u << depth) - 1));
}

TEST_P(ImagePngLayout, DecodesToEightBitRgbOrPremultipliedRgba) {
    const LayoutCase& c = GetParam();
    Picture p = layoutPicture(c.options, c.alpha);
    std::vector<uint8_t> bytes = testsupport::writePng(p, c.options);
    ASSERT_FALSE(bytes.empty());
    Image image;
    ASSERT_TRUE(decodePng(image, bytes));
    ASSERT_EQ(image.hasAlpha(), c.alpha);
    EXPECT_EQ(image.isPremultipliedAlpha(), c.alpha);
    ASSERT_EQ(image.getWidth(), 5);
    ASSERT_EQ(image.getHeight(), 3);
    // PNG palette entries are 8 bits a channel whatever the size of the index, so the bitDepth
    // option has no say here.
    int depth = c.options.kind == PngKind::kPalette ? 8 : c.options.bitDepth;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            Rgba in = p.at(x, y);
            std::vector<uint8_t> want = {stored(in.r, depth), stored(in.g, depth),
                                         stored(in.b, depth)};
            // Depth loss comes first and alpha second, because PNG stores colours that are not
            // premultiplied.
            if (c.alpha) {
                for (auto& v : want) {
                    // Adding 127 before dividing rounds to the nearest value: 204 at alpha 128
                    // gives (26112 + 127) / 255 = 102.
                    v = uint8_t((v * in.a + 127) / 255);
                }
                want.push_back(in.a);
            }
            EXPECT_EQ(pixelAt(image, x, y), want) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ImagePngLayout,
    testing::Values(
        LayoutCase{"Palette", {.kind = PngKind::kPalette}, true},
        LayoutCase{"PaletteOpaque", {.kind = PngKind::kPalette}, false},
        LayoutCase{"Gray1", {.kind = PngKind::kGray, .bitDepth = 1}, false},
        LayoutCase{"Gray2", {.kind = PngKind::kGray, .bitDepth = 2}, false},
        LayoutCase{"Gray4", {.kind = PngKind::kGray, .bitDepth = 4}, false},
        LayoutCase{"Gray8", {.kind = PngKind::kGray, .bitDepth = 8}, false},
        LayoutCase{"Gray16", {.kind = PngKind::kGray, .bitDepth = 16}, false},
        LayoutCase{
            "GrayKey", {.kind = PngKind::kGray, .bitDepth = 4, .transparentKey = true}, true},
        LayoutCase{"GrayAlpha8", {.kind = PngKind::kGrayAlpha, .bitDepth = 8}, true},
        LayoutCase{"GrayAlpha16", {.kind = PngKind::kGrayAlpha, .bitDepth = 16}, true},
        LayoutCase{"Rgb16", {.kind = PngKind::kRgb, .bitDepth = 16}, false},
        LayoutCase{"RgbKey", {.kind = PngKind::kRgb, .transparentKey = true}, true},
        LayoutCase{"Rgba16", {.kind = PngKind::kRgba, .bitDepth = 16}, true},
        LayoutCase{"RgbaInterlaced", {.kind = PngKind::kRgba, .interlaced = true}, true}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// JPEG is lossy: flat 8x8 blocks at quality 100 come back within a few levels.
void expectNear(const std::vector<uint8_t>& got, Rgba want) {
    // Also proves that no alpha byte was added; the indexing below depends on it.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NEAR(got[0], want.r, 3);
    EXPECT_NEAR(got[1], want.g, 3);
    EXPECT_NEAR(got[2], want.b, 3);
}

// The colour edges fall on multiples of 8, JPEG's block size, so that each quadrant stays flat
// within its blocks.
Picture quadrants() {
    Picture p(16, 16);
    p.fill(0, 0, 8, 8, {255, 0, 0});
    p.fill(8, 0, 8, 8, {0, 255, 0});
    p.fill(0, 8, 8, 8, {0, 0, 255});
    p.fill(8, 8, 8, 8, {200, 150, 100});
    return p;
}

TEST(ImageJpeg, ColourPictureDecodesToThreeByteRgb) {
    // Baseline and progressive files store the same picture in a different order and must decode
    // alike.
    for (bool progressive : {false, true}) {
        Image image;
        ASSERT_TRUE(decodeJpeg(
            image, testsupport::writeJpeg(quadrants(), JpegKind::kYCbCr, 100, progressive)));
        EXPECT_FALSE(image.hasAlpha());
        EXPECT_EQ(image.getBytesPerPixel(), 3);
        EXPECT_EQ(image.getDataLen(), 16u * 16 * 3);
        // The four samples lie one in each quadrant, away from the edges where colours could
        // blend.
        expectNear(pixelAt(image, 3, 3), {255, 0, 0});
        expectNear(pixelAt(image, 12, 3), {0, 255, 0});
        expectNear(pixelAt(image, 3, 12), {0, 0, 255});
        expectNear(pixelAt(image, 12, 12), {200, 150, 100});
    }
}

TEST(ImageJpeg, GreyPicturesComeOutAsRgb) {
    Picture grey(8, 8, {90, 90, 90});
    Image image;
    ASSERT_TRUE(decodeJpeg(image, testsupport::writeJpeg(grey, JpegKind::kGray)));
    EXPECT_EQ(image.getBytesPerPixel(), 3);
    expectNear(pixelAt(image, 4, 4), {90, 90, 90});
}

TEST(ImageJpeg, FourComponentOutputIsRefused) {
    Image image;
    auto bytes = testsupport::writeJpeg(quadrants(), JpegKind::kCmyk);
    // Makes sure that the refusal below is due to the colour space and not to a writer that
    // produced nothing.
    ASSERT_FALSE(bytes.empty());
    EXPECT_FALSE(decodeJpeg(image, bytes));
    expectEmpty(image);
}

TEST(JpegReader, ReportsTheStoredColourSpaceAndStopsWhenRefused) {
    struct Case {
        JpegKind kind;
        engine::JpegColorSpace stored;
    } cases[] = {{JpegKind::kYCbCr, engine::JpegColorSpace::kYCbCr},
                 {JpegKind::kGray, engine::JpegColorSpace::kGrayscale},
                 {JpegKind::kStoredRgb, engine::JpegColorSpace::kRgb},
                 {JpegKind::kCmyk, engine::JpegColorSpace::kCmyk}};
    for (const Case& c : cases) {
        auto bytes = testsupport::writeJpeg(quadrants(), c.kind);
        engine::JpegHeader seen;
        int rows = 0;
        // The first callback gets the header before any row is decoded, and its return value
        // decides whether decoding goes on. Returning false makes decode fail with the row
        // callback never called, yet the header has already been copied out for the checks.
        bool ok = engine::JpegReader::decode(
            bytes.data(), bytes.size(),
            [&](const engine::JpegHeader& h) {
                seen = h;
                return false;
            },
            [&](int, const uint8_t*) { ++rows; });
        EXPECT_FALSE(ok);
        EXPECT_EQ(seen.stored, c.stored);
        EXPECT_EQ(seen.width, 16);
        EXPECT_EQ(seen.height, 16);
        EXPECT_EQ(rows, 0);
    }
}

// Damaged files fail cleanly and leave the picture empty, even one that held a picture before.
struct DamageCase {
    const char* name;
    // Picks the writer and the decoder, so the damage must suit that format.
    bool png;
    // A plain function pointer, so the lambdas in the table cannot capture anything. The bytes are
    // passed by value and the good file stays intact.
    std::vector<uint8_t> (*damage)(std::vector<uint8_t>);
};

std::vector<uint8_t> cutTo(std::vector<uint8_t> bytes, size_t size) {
    // The minimum keeps a cut from lengthening a short file, since resize would fill it up with
    // zeros.
    bytes.resize(std::min(size, bytes.size()));
    return bytes;
}

size_t findTag(const std::vector<uint8_t>& bytes, const char* tag) {
    // A string built from iterators keeps zero bytes, so the search does not stop at the first
    // one. A missing tag gives npos, so the tag has to be present before its position is used.
    std::string s(bytes.begin(), bytes.end());
    return s.find(tag);
}

class ImageDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(ImageDamage, FailsCleanlyAndLeavesThePictureEmpty) {
    const DamageCase& c = GetParam();
    Picture p(32, 32);
    // The channels step at different rates and wrap at 256 (red at i = 37 is 259 - 256 = 3), so
    // the picture is far from flat and its encoded data is not trivially short.
    for (int i = 0; i < 32 * 32; ++i) {
        p.pixels[i] = {uint8_t(i * 7), uint8_t(i * 13), uint8_t(i * 3), uint8_t(i)};
    }
    std::vector<uint8_t> good = c.png ? testsupport::writePng(p) : testsupport::writeJpeg(p);
    Image image;
    // Proves that the undamaged bytes decode, so a later failure comes from the damage, and fills
    // the image that the failure must then empty.
    ASSERT_TRUE(c.png ? decodePng(image, good) : decodeJpeg(image, good));
    std::vector<uint8_t> bad = c.damage(good);
    EXPECT_FALSE(c.png ? decodePng(image, bad) : decodeJpeg(image, bad));
    expectEmpty(image);
}

// The cuts follow the file layouts. A PNG has 8 signature bytes and a 25-byte header chunk, 33
// together, and its end chunk takes 12. A JPEG closes with a 2-byte end marker.
INSTANTIATE_TEST_SUITE_P(
    Files, ImageDamage,
    testing::Values(
        DamageCase{"PngEmpty", true, [](std::vector<uint8_t>) { return std::vector<uint8_t>{}; }},
        DamageCase{"PngSignatureOnly", true, [](std::vector<uint8_t> b) { return cutTo(b, 8); }},
        DamageCase{"PngHeaderOnly", true, [](std::vector<uint8_t> b) { return cutTo(b, 33); }},
        DamageCase{"PngHalf", true, [](std::vector<uint8_t> b) { return cutTo(b, b.size() / 2); }},
        DamageCase{"PngNoEnd", true,
                   [](std::vector<uint8_t> b) { return cutTo(b, b.size() - 12); }},
        DamageCase{"PngBadDataCrc", true,
                   [](std::vector<uint8_t> b) {
                       // Ten bytes past the start of the tag is six bytes into the chunk's data.
                       // Flipping bits there always changes the byte, so the stored checksum no
                       // longer fits.
                       b[findTag(b, "IDAT") + 10] ^= 0x55;
                       return b;
                   }},
        DamageCase{"PngBadSignature", true,
                   [](std::vector<uint8_t> b) {
                       b[1] = 'Q';
                       return b;
                   }},
        DamageCase{"JpegEmpty", false, [](std::vector<uint8_t>) { return std::vector<uint8_t>{}; }},
        DamageCase{"JpegHeaderOnly", false, [](std::vector<uint8_t> b) { return cutTo(b, 100); }},
        DamageCase{"JpegHalf", false,
                   [](std::vector<uint8_t> b) { return cutTo(b, b.size() / 2); }},
        DamageCase{"JpegNoEnd", false,
                   [](std::vector<uint8_t> b) { return cutTo(b, b.size() - 2); }},
        DamageCase{"JpegBadMarker", false,
                   [](std::vector<uint8_t> b) {
                       // A JPEG must begin with the byte 0xFF.
                       b[0] = 0x00;
                       return b;
                   }},
        DamageCase{"JpegGarbage", false,
                   [](std::vector<uint8_t> b) {
                       // Starting at 2 leaves the start marker alone, so the file is still taken
                       // for a JPEG and fails further in.
                       for (size_t i = 2; i < b.size(); ++i) {
                           b[i] = uint8_t(i * 31);
                       }
                       return b;
                   }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(ImageLimits, SidesBeyondTheLimitAreRefused) {
    // The limit itself is allowed and one pixel more is not, for width and height alike. The JPEG
    // rows check the width in a step of 8.
    struct Case {
        int width;
        int height;
        bool png;
        bool accepted;
    } cases[] = {{Image::kMaxSide, 1, true, true},
                 {Image::kMaxSide + 1, 1, true, false},
                 {1, Image::kMaxSide + 1, true, false},
                 {Image::kMaxSide, 8, false, true},
                 {Image::kMaxSide + 8, 8, false, false}};
    for (const Case& c : cases) {
        Picture p(c.width, c.height, {9, 9, 9});
        auto bytes = c.png ? testsupport::writePng(p, {.kind = PngKind::kGray})
                           : testsupport::writeJpeg(p, JpegKind::kGray);
        Image image;
        EXPECT_EQ(c.png ? decodePng(image, bytes) : decodeJpeg(image, bytes), c.accepted)
            << c.width << "x" << c.height;
        // A refused picture leaves the width at 0 instead of the size read from the header.
        EXPECT_EQ(image.getWidth(), c.accepted ? c.width : 0);
    }
}

TEST(ImageRaw, ThreeAndFourBytePixelsAreCopiedAsGiven) {
    const std::vector<uint8_t> rgb = {1, 2, 3, 4, 5, 6};
    Image image;
    // The size must cover width * height * bytes per pixel, here 2 * 1 * 3 = 6. Unlike
    // initWithRawData, this call keeps three-byte pixels as they are and adds no alpha.
    ASSERT_TRUE(image.initWithRawPixels(rgb.data(), rgb.size(), 2, 1, 3));
    EXPECT_FALSE(image.hasAlpha());
    EXPECT_EQ(std::vector<uint8_t>(image.getData(), image.getData() + image.getDataLen()), rgb);

    const std::vector<uint8_t> rgba = {10, 20, 30, 40, 50, 60, 70, 80};
    // Through this entry the pixels are taken as four bytes each, so 1 x 2 pixels use all 8 bytes.
    // The colours are copied without being multiplied by alpha, hence the false flag below.
    ASSERT_TRUE(image.initWithImageData(rgba.data(), rgba.size(), Image::kFmtRawData, 1, 2));
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_FALSE(image.isPremultipliedAlpha());
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_EQ(std::vector<uint8_t>(image.getData(), image.getData() + image.getDataLen()), rgba);
}

TEST(ImageRaw, BadArgumentsAreRefusedAndLeaveThePictureEmpty) {
    const std::vector<uint8_t> bytes(64, 7);
    // Each row breaks one rule. The short buffer needs 2 * 2 * 3 = 12 bytes and is said to have
    // 11.
    struct Case {
        const char* what;
        size_t size;
        int width;
        int height;
        int bytesPerPixel;
    } cases[] = {{"two bytes a pixel", 64, 2, 2, 2},
                 {"short buffer", 11, 2, 2, 3},
                 {"zero width", 64, 0, 2, 4},
                 {"negative height", 64, 2, -1, 4},
                 {"too wide", 64, Image::kMaxSide + 1, 1, 3}};
    for (const Case& c : cases) {
        Image image;
        // A 4 x 4 picture uses all 64 bytes and gives the refused call something to clear.
        ASSERT_TRUE(image.initWithRawPixels(bytes.data(), bytes.size(), 4, 4, 4));
        EXPECT_FALSE(
            image.initWithRawPixels(bytes.data(), c.size, c.width, c.height, c.bytesPerPixel))
            << c.what;
        expectEmpty(image);
    }
    Image image;
    // The buffer is large enough for 2 x 2 pixels, so it is the last argument that causes the
    // refusal. The next call is refused for its format number.
    EXPECT_FALSE(image.initWithImageData(bytes.data(), bytes.size(), Image::kFmtRawData, 2, 2, 16));
    EXPECT_FALSE(image.initWithImageData(bytes.data(), bytes.size(), 3, 2, 2));
    EXPECT_FALSE(image.initWithImageData(nullptr, 0, Image::kFmtPng));
}

}  // namespace
