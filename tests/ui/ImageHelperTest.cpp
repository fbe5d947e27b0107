/*
 * Checks the pixel operations of ImageHelper on tiny pictures whose results can be worked out by
 * hand. MakePicture builds a grey picture from a grid of alphas, a helper is laid over it, with or
 * without a window, and the operation changes that picture in place. At, Channel and Alphas then
 * read the result from the same image. Some operations ignore the window, while the others take
 * their coordinates relative to it and are cut at its edges.
 */
#include "ui/ImageHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/image/Image.h"

namespace {

using Grid = std::vector<std::vector<int>>;  // [row][column]

// The comparison is needed by EXPECT_EQ, which checks all four bytes of a pixel at once.
struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// A picture of 4-byte pixels, all (r, g, b) with the alpha of the grid.
std::unique_ptr<engine::Image> MakePicture(const Grid& alpha, int grey = 100) {
    std::vector<uint8_t> bytes;
    for (const auto& row : alpha) {
        for (int a : row) {
            bytes.insert(bytes.end(), {uint8_t(grey), uint8_t(grey), uint8_t(grey), uint8_t(a)});
        }
    }
    auto image = std::make_unique<engine::Image>();
    // The width comes from the first row, so the grid must not be empty and its rows must be
    // equally long; otherwise the byte count would not fit the size given.
    EXPECT_TRUE(image->initWithRawData(bytes.data(), 4, int(alpha[0].size()), int(alpha.size())));
    return image;
}

// Pixels lie row after row, four bytes each: in a picture 3 wide, (1, 0) starts at byte 4 and (0,
// 1) at byte 12. There is no range check, so x and y must lie inside the picture.
Rgba At(const engine::Image& image, int x, int y) {
    const uint8_t* p = image.getData() + (size_t(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Channels count from 0 for red to 3 for alpha. The picture must have four bytes a pixel, as the
// offsets are built on that.
Grid Channel(const engine::Image& image, int channel) {
    Grid grid(image.getHeight(), std::vector<int>(image.getWidth()));
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            grid[y][x] = image.getData()[(size_t(y) * image.getWidth() + x) * 4 + channel];
        }
    }
    return grid;
}

Grid Alphas(const engine::Image& image) {
    return Channel(image, 3);
}

TEST(ImageHelperWhole, AlphaBoostNegAndGrayWorkOnEveryPixelWhateverTheWindow) {
    auto image = MakePicture({{0, 1, 128, 255}});
    // The window covers only the last pixel, yet all four must change. Any alpha above 0 becomes
    // 255, and 0 stays 0.
    ImageHelper(*image, 3, 0, 1, 1).AlphaBoost();
    EXPECT_EQ(Alphas(*image), (Grid{{0, 255, 255, 255}}));
    // Each alpha becomes 255 minus itself, so this also shows that the boost before it was written
    // into the picture.
    ImageHelper(*image, 2, 0, 1, 1).AlphaNeg();
    EXPECT_EQ(Alphas(*image), (Grid{{255, 0, 0, 0}}));

    const std::vector<uint8_t> colours = {255, 0, 0, 9, 255, 255, 255, 7, 10, 200, 30, 0};
    ASSERT_TRUE(image->initWithRawData(colours.data(), 4, 3, 1));
    ImageHelper(*image, 0, 0, 1, 1).Gray();
    // The weights are 30, 59 and 11 out of 100, and the remainder is dropped: 255 * 30 / 100 =
    // 76.5 gives 76. The alpha of 9 is kept.
    EXPECT_EQ(At(*image, 0, 0), (Rgba{76, 76, 76, 9}));
    EXPECT_EQ(At(*image, 1, 0), (Rgba{255, 255, 255, 7}));
    EXPECT_EQ(At(*image, 2, 0), (Rgba{124, 124, 124, 0}));  // (300 + 11800 + 330) / 100
}

// A negative column or first row makes the call do nothing; it is not moved to the window's edge.
// The row case shows this best: rows -1 to 1 are asked for, and even rows 0 and 1 stay opaque.
TEST(ImageHelperAlphaSet, SetsWithinTheLineAndStopsBelowTheWindow) {
    const Grid opaque(4, std::vector<int>(5, 255));
    struct Case {
        const char* what;
        int x0, y0, width, rows;
        Grid want;
    } cases[] = {
        {"negative column", -1, 0, 2, 2, opaque},
        {"wider than the line",
         3,
         1,
         10,
         1,
         {{255, 255, 255, 255, 255},
          {255, 255, 255, 255, 255},
          {255, 255, 255, 255, 7},
          {255, 255, 255, 255, 255}}},
        {"rows past the window",
         0,
         2,
         1,
         9,
         {{255, 255, 255, 255, 255},
          {255, 255, 255, 255, 255},
          {255, 255, 255, 255, 255},
          {255, 7, 255, 255, 255}}},
        {"row above the window", 0, -1, 1, 3, opaque},
    };
    for (const Case& c : cases) {
        auto image = MakePicture(opaque);
        // The window starts at column 1, row 1 and runs to the picture's edges.
        ImageHelper(*image, 1, 1).AlphaSet(c.x0, c.y0, c.width, c.rows, 7);
        EXPECT_EQ(Alphas(*image), c.want) << c.what;
    }
}

// The mask: 3 columns, 2 rows, alphas 10 20 30 / 40 50 60. The target is 4 x 3, opaque but for
// one half-transparent pixel at (2, 1) that no mask may change.
struct MaskCase {
    // Names the case; the operation is a pointer to one of the mask methods, which all take the
    // mask, a column and a row. The row is 0 in all cases, so only the column is stored.
    const char* name;
    void (ImageHelper::*operation)(const engine::Image&, int, int);
    int x0;
    Grid want;
};

class ImageHelperMask : public testing::TestWithParam<MaskCase> {};

// Only pixels with an alpha of 255 take a mask value. The one at (2, 1) has 128 and must come
// through each orientation unchanged.
TEST_P(ImageHelperMask, GivesOpaquePixelsTheMaskAlphaInItsOrientation) {
    const MaskCase& c = GetParam();
    auto mask = MakePicture({{10, 20, 30}, {40, 50, 60}});
    auto image = MakePicture({{255, 255, 255, 255}, {255, 255, 128, 255}, {255, 255, 255, 255}});
    ImageHelper helper(*image);
    (helper.*c.operation)(*mask, c.x0, 0);
    EXPECT_EQ(Alphas(*image), c.want);
}

// Down reverses the mask's rows but keeps its columns. Left turns rows into columns, so 10 20 30
// runs down the first column; Right does the same with the columns in reverse order. The Neg forms
// write 255 minus the alpha, so 10 gives 245. The cut comes before the reversal: Right at column 3
// has room for one mask row, takes the first, and shows 10 20 30 rather than 40 50 60.
INSTANTIATE_TEST_SUITE_P(
    Orientations, ImageHelperMask,
    testing::Values(MaskCase{"Up",
                             &ImageHelper::AlphaMask2U,
                             1,
                             {{255, 10, 20, 30}, {255, 40, 128, 60}, {255, 255, 255, 255}}},
                    MaskCase{"UpCutAtTheRight",
                             &ImageHelper::AlphaMask2U,
                             2,
                             {{255, 255, 10, 20}, {255, 255, 128, 50}, {255, 255, 255, 255}}},
                    MaskCase{"NegUp",
                             &ImageHelper::AlphaMaskNeg2U,
                             1,
                             {{255, 245, 235, 225}, {255, 215, 128, 195}, {255, 255, 255, 255}}},
                    MaskCase{"Down",
                             &ImageHelper::AlphaMask2D,
                             1,
                             {{255, 40, 50, 60}, {255, 10, 128, 30}, {255, 255, 255, 255}}},
                    MaskCase{"NegDown",
                             &ImageHelper::AlphaMaskNeg2D,
                             1,
                             {{255, 215, 205, 195}, {255, 245, 128, 225}, {255, 255, 255, 255}}},
                    MaskCase{"Left",
                             &ImageHelper::AlphaMask2L,
                             1,
                             {{255, 10, 40, 255}, {255, 20, 128, 255}, {255, 30, 60, 255}}},
                    MaskCase{"NegLeft",
                             &ImageHelper::AlphaMaskNeg2L,
                             1,
                             {{255, 245, 215, 255}, {255, 235, 128, 255}, {255, 225, 195, 255}}},
                    MaskCase{"Right",
                             &ImageHelper::AlphaMask2R,
                             1,
                             {{255, 40, 10, 255}, {255, 50, 128, 255}, {255, 60, 30, 255}}},
                    MaskCase{"RightCutAtTheRight",
                             &ImageHelper::AlphaMask2R,
                             3,
                             {{255, 255, 255, 10}, {255, 255, 128, 20}, {255, 255, 255, 30}}},
                    MaskCase{"NegRight",
                             &ImageHelper::AlphaMaskNeg2R,
                             1,
                             {{255, 215, 245, 255}, {255, 205, 128, 255}, {255, 195, 225, 255}}},
                    MaskCase{"NegativeColumn",
                             &ImageHelper::AlphaMask2U,
                             -1,
                             {{255, 255, 255, 255}, {255, 255, 128, 255}, {255, 255, 255, 255}}}),
    [](const testing::TestParamInfo<MaskCase>& info) { return info.param.name; });

// Placed at (1, 1), all three mask rows fit into rows 1 to 3, so they appear as 30, 20, 10.
TEST(ImageHelperMaskSingle, OneColumnMaskUpsideDownReversesItsRows) {
    auto mask = MakePicture({{10}, {20}, {30}});
    auto image = MakePicture({{255, 255}, {255, 255}, {255, 255}, {255, 255}});
    ImageHelper(*image).AlphaMask2D(*mask, 1, 1);
    EXPECT_EQ(Alphas(*image), (Grid{{255, 255}, {255, 30}, {255, 20}, {255, 10}}));
}

// The reverse condition of the mask methods: here a target alpha of 0 is what lets a pixel change.
// The mask's own alpha is not asked, so (5, 6, 7, 0) is copied although it is transparent itself.
// Pixel 0 lies left of the mask and keeps its grey.
TEST(ImageHelperMerge, FillsOnlyTransparentPixelsWithAllFourBytes) {
    const std::vector<uint8_t> maskBytes = {1, 2, 3, 4, 5, 6, 7, 0};
    engine::Image mask;
    ASSERT_TRUE(mask.initWithRawData(maskBytes.data(), 4, 2, 1));
    auto image = MakePicture({{0, 255, 0}});
    ImageHelper(*image).AlphaMerge(mask, 1, 0);
    EXPECT_EQ(At(*image, 0, 0), (Rgba{100, 100, 100, 0}));
    EXPECT_EQ(At(*image, 1, 0), (Rgba{100, 100, 100, 255}));
    EXPECT_EQ(At(*image, 2, 0), (Rgba{5, 6, 7, 0}));
}

TEST(ImageHelperMask, PicturesWithoutFourBytesAPixelAreLeftAlone) {
    const std::vector<uint8_t> rgb = {1, 2, 3, 4, 5, 6};
    engine::Image threeBytes;
    ASSERT_TRUE(threeBytes.initWithRawPixels(rgb.data(), rgb.size(), 2, 1, 3));
    // One opaque and one transparent pixel, so that both the mask and the merge would have
    // something to change if they accepted the three-byte picture.
    auto image = MakePicture({{255, 0}});
    ImageHelper(*image).AlphaMask2U(threeBytes, 0, 0);
    ImageHelper(*image).AlphaMerge(threeBytes, 0, 0);
    EXPECT_EQ(Alphas(*image), (Grid{{255, 0}}));

    // Now the three-byte picture is the target. Its bytes are compared directly at the end,
    // because Alphas and Channel count in steps of four.
    ImageHelper onThree(threeBytes);
    onThree.AlphaBoost();
    onThree.Gray();
    onThree.AlphaSet(0, 0, 2, 1, 9);
    onThree.AlphaMask2U(*image, 0, 0);
    onThree.CreateEdge(3);
    EXPECT_EQ(onThree.GetLine(0), nullptr);
    EXPECT_EQ(std::vector<uint8_t>(threeBytes.getData(), threeBytes.getData() + 6), rgb);
}

TEST(ImageHelperWindow, DefaultsToThePictureEdgesAndIsClampedToThePicture) {
    auto image = MakePicture(Grid(50, std::vector<int>(8, 255)));
    // Starts at a value that no line can have, so the checks show that GetLine wrote the length.
    int length = -1;
    ImageHelper lower(*image, 0, 10);
    EXPECT_EQ(lower.GetLine(0, &length), image->getData() + 10 * 8 * 4);
    EXPECT_EQ(length, 8);
    EXPECT_NE(lower.GetLine(39), nullptr);
    EXPECT_EQ(lower.GetLine(40), nullptr);
    EXPECT_EQ(lower.GetLine(-1), nullptr);

    // The width of 100 is cut to the 5 columns right of column 3, and the height of 60 to the 50
    // rows there are.
    ImageHelper right(*image, 3, 0, 100, 60);
    EXPECT_EQ(right.GetLine(0, &length), image->getData() + 3 * 4);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(right.GetLine(50), nullptr);

    // A window that starts beyond the picture is empty: lines are null with length 0, and the
    // operations leave the picture as it is.
    ImageHelper outside(*image, 20, 60);
    EXPECT_EQ(outside.GetLine(0, &length), nullptr);
    EXPECT_EQ(length, 0);
    outside.AlphaSet(0, 0, 5, 5, 1);
    outside.CreateEdge(2);
    EXPECT_EQ(Alphas(*image), Grid(50, std::vector<int>(8, 255)));
}

// The alphas give the shape, and the colour starts at a grey of 100, far enough from 0 and 255
// that the steps of 20 show uncapped.
struct EdgeCase {
    const char* name;
    Grid alpha;
    int depth;
    Grid red;  // the red channel afterwards (green and blue follow it)
};

class ImageHelperEdge : public testing::TestWithParam<EdgeCase> {};

// The shading changes colours only, so the alpha grid must come back as it went in.
TEST_P(ImageHelperEdge, LightensUpperLeftAndDarkensLowerRightEdges) {
    const EdgeCase& c = GetParam();
    auto image = MakePicture(c.alpha);
    ImageHelper(*image).CreateEdge(c.depth);
    EXPECT_EQ(Channel(*image, 0), c.red);
    EXPECT_EQ(Channel(*image, 2), c.red);
    EXPECT_EQ(Alphas(*image), c.alpha);
}

// In the first case the centre gains 40 as the second step of the run from (0, 0) and loses 20 to
// the run from (2, 2), ending at 120. The corner (2, 2) lies beyond the depth of 2 for the light
// run, so it only loses 20 and ends at 80. A depth of 0 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ImageHelperEdge,
    testing::Values(EdgeCase{"FullyOpaque",
                             {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
                             2,
                             {{120, 100, 120}, {100, 120, 120}, {120, 120, 80}}},
                    EdgeCase{"OpaqueCorner",
                             {{255, 255, 0}, {255, 255, 0}, {0, 0, 0}},
                             1,
                             {{120, 100, 100}, {100, 80, 100}, {100, 100, 100}}},
                    EdgeCase{"DepthZero", {{255, 255}, {255, 255}}, 0, {{100, 100}, {100, 100}}}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

TEST(ImageHelperEdge, RunsAddUpWithEachStepCapped) {
    // The base of 200 makes the third step overflow a byte: 200 + 60 is 260.
    auto image = MakePicture(Grid(4, std::vector<int>(4, 255)), 200);
    ImageHelper(*image).CreateEdge(3);
    // (0, 0) starts a run of +20, +40 at (1, 1), +60 at (2, 2); the run that (3, 3) starts
    // takes 20 from (3, 3), (2, 2) and (1, 1) afterwards.
    EXPECT_EQ(At(*image, 0, 0).r, 220);
    EXPECT_EQ(At(*image, 1, 1).r, 220);
    // The cap applies at once and not to the sum: 255 - 20 = 235, where capping at the end would
    // give 240.
    EXPECT_EQ(At(*image, 2, 2).r, 235);  // capped at 255 before the darkening
}

TEST(ImageHelperEdge, WorksInsideTheWindowOnly) {
    auto image = MakePicture(Grid(4, std::vector<int>(4, 255)));
    // The picture is opaque throughout, so the shading comes from the window's border, which
    // counts as an edge. Pixels outside the window keep their 100.
    ImageHelper(*image, 1, 1, 2, 2).CreateEdge(1);
    EXPECT_EQ(Channel(*image, 1), (Grid{{100, 100, 100, 100},
                                        {100, 120, 120, 100},
                                        {100, 120, 80, 100},
                                        {100, 100, 100, 100}}));
}

}  // namespace
