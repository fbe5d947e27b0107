// The art generator's parts: the recipe reader, the sheet packer and the MP3 frames that the
// check walks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/art/Recipe.h"
#include "tools/art/Sheet.h"
#include "tools/art/Sound.h"

namespace {

// The comment line and the sheet line yield no recipe of their own; the sheet name is carried into
// the recipe that follows, which is why a single entry with sheet res3 is expected.
TEST(SampleArtRecipe, QuotedWordsRepeatedKeysAndSheets) {
    std::vector<art::Recipe> recipes;
    std::string error;
    ASSERT_TRUE(
        art::ParseRecipes("# comment\nsheet res3\n"
                          "button start size=170x42 word=\"MORE GAMES\" label=1 label=2\n",
                          "t.txt", recipes, error))
        << error;
    ASSERT_EQ(recipes.size(), 1u);
    const art::Recipe& r = recipes[0];
    EXPECT_EQ(r.sheet, "res3");
    EXPECT_EQ(r.kind, "button");
    EXPECT_EQ(r.name, "start");
    EXPECT_EQ(r.Text("word"), "MORE GAMES");
    // A repeated key keeps each of its values, in the order they stand on the line.
    EXPECT_EQ(r.All("label"), (std::vector<std::string>{"1", "2"}));
    int w = 0, h = 0;
    ASSERT_TRUE(r.Size("size", w, h, error));
    EXPECT_EQ(w, 340);  // design units at the screen scale of 2
    EXPECT_EQ(h, 84);
}

TEST(SampleArtRecipe, MalformedLinesNameTheirPlace) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"button a word=\"open\n", "t.txt:1: a quote is not closed"},
        {"button\n", "t.txt:1: a recipe starts with its kind and its name"},
        {"\nbutton a b\n", "t.txt:2: b is not key=value"},
    };
    for (const Case& c : cases) {
        std::vector<art::Recipe> recipes;
        std::string error;
        EXPECT_FALSE(art::ParseRecipes(c.text, "t.txt", recipes, error)) << c.text;
        EXPECT_EQ(error, c.message);
    }
    std::vector<art::Recipe> recipes;
    std::string error;
    // This line parses because both words have the key=value form; the values are judged only when
    // they are read. A size of 10 gives no height, and red is not in hex form.
    ASSERT_TRUE(art::ParseRecipes("icon a size=10 colour=red\n", "t.txt", recipes, error));
    int w = 0, h = 0;
    EXPECT_FALSE(recipes[0].Size("size", w, h, error));
    // Size has failed just before with the same string, so it is emptied to leave only what Colour
    // reports.
    error.clear();
    recipes[0].Colour("colour", {}, error);
    EXPECT_EQ(error, "t.txt:1: colour is not a colour #rrggbb");
}

TEST(SampleArtSheet, FramesLieInsideApartAndWhereTheyWereDrawn) {
    std::vector<art::Frame> frames;
    for (int i = 0; i < 40; ++i) {
        // The products are taken before the remainder, so widths run from 30 to 79 and heights
        // from 20 to below 90. Frame 10 is 30 + 70 % 50 = 50 wide and 20 + 130 % 70 = 80 high.
        art::Canvas c(30 + i * 7 % 50, 20 + i * 13 % 70);
        // The red channel marks the frame by its index, 10 / 40 = 0.25 for frame 10, so its pixels
        // can be recognised in the packed sheet.
        c.Fill(art::RoundRect(0, 0, c.width(), c.height(), 0), {i / 40.0f, 0.5f, 1, 1});
        frames.push_back({"f" + std::to_string(i) + ".png", std::move(c)});
    }
    art::PackedSheet sheet;
    std::string error;
    ASSERT_TRUE(art::PackSheet(frames, sheet, error)) << error;
    ASSERT_EQ(sheet.frames.size(), frames.size());
    for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
        const art::PlacedFrame& a = sheet.frames[i];
        EXPECT_LE(a.x + a.width, sheet.width);
        EXPECT_LE(a.y + a.height, sheet.height);
        // Starting at i + 1 compares each pair once. Two frames are apart when one ends at or
        // before the start of the other on either axis, so touching edges are allowed.
        for (std::size_t j = i + 1; j < sheet.frames.size(); ++j) {
            const art::PlacedFrame& b = sheet.frames[j];
            bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                         b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
        // The index comes from the name, so the test does not depend on the order in which the
        // packer returns the frames. For f12.png, stoi reads 12 and stops at the dot, and the
        // centre pixel must have red 12 / 40 = 0.3.
        int n = std::stoi(a.name.substr(1));
        EXPECT_NEAR(sheet.picture.At(a.x + a.width / 2, a.y + a.height / 2).r, n / 40.0f, 1e-3)
            << a.name;
    }
    frames.push_back({"f3.png", art::Canvas(4, 4)});
    EXPECT_FALSE(art::PackSheet(frames, sheet, error));
    EXPECT_EQ(error, "the frame f3.png is drawn twice");
}

// A sheet wider or taller than the older phones load is refused, whichever way it would grow.
class SampleArtSheetTooLarge : public testing::TestWithParam<std::pair<int, int>> {};

// Both large frames are below 2048 on their long side and are still refused, so a frame takes up
// more of the sheet than its own pixels. A width of 2040 fits, and the sheet is then exactly 2048
// wide.
TEST_P(SampleArtSheetTooLarge, IsRefusedWithTheLargestSide) {
    std::vector<art::Frame> frames;
    frames.push_back({"small.png", art::Canvas(8, 8)});
    frames.push_back({"large.png", art::Canvas(GetParam().first, GetParam().second)});
    art::PackedSheet sheet;
    std::string error;
    EXPECT_FALSE(art::PackSheet(frames, sheet, error));
    EXPECT_EQ(error, "the frames do not fit a sheet of 2048 pixels");
    frames.back() = {"large.png", art::Canvas(2040, 8)};
    ASSERT_TRUE(art::PackSheet(frames, sheet, error)) << error;
    EXPECT_EQ(sheet.width, 2048);
}

INSTANTIATE_TEST_SUITE_P(WideOrTall, SampleArtSheetTooLarge,
                         testing::Values(std::make_pair(2046, 4), std::make_pair(4, 2046)));

TEST(SampleArtSound, EncodedSoundsAreWholeMpegFramesAndOtherBytesAreNot) {
    std::vector<art::Recipe> recipes;
    std::string error;
    ASSERT_TRUE(
        art::ParseRecipes("sound a.mp3 seconds=0.3 wave=square from=800 to=200 noise=0.3\n"
                          "music b.mp3 bpm=120 bass=\"C2 - G1\" lead=\"E4 G4 -\"\n",
                          "t.txt", recipes, error));
    for (const art::Recipe& r : recipes) {
        std::vector<std::int16_t> samples;
        std::vector<std::uint8_t> mp3;
        ASSERT_TRUE(art::Synthesise(r, samples, error)) << error;
        ASSERT_TRUE(art::EncodeMp3(samples, mp3, error)) << error;
        // The count is 0 for bytes that are not whole frames, which would fail the next check too.
        // At 22050 Hz, 0.3 seconds are 6615 samples and need 12 frames, as 11 hold only 6336.
        int frames = art::CountMp3Frames(mp3);
        // An MPEG-2 layer III frame (22050 Hz) holds 576 samples.
        EXPECT_GE(frames * 576, static_cast<int>(samples.size())) << r.name;
        std::vector<std::int16_t> again;
        std::vector<std::uint8_t> mp3Again;
        ASSERT_TRUE(art::Synthesise(r, again, error) && art::EncodeMp3(again, mp3Again, error));
        EXPECT_EQ(mp3, mp3Again) << "the same recipe gives the same bytes";
        // This spoils the buffer, so it has to follow the comparison with the second encoding. One
        // lost byte brings the count to 0, not to the number of frames still whole.
        mp3.pop_back();
        EXPECT_EQ(art::CountMp3Frames(mp3), 0) << "a cut last frame";
    }
    EXPECT_EQ(art::CountMp3Frames({'I', 'D', '3', 4, 0, 0, 0, 0}), 0);
    EXPECT_EQ(art::CountMp3Frames({}), 0);
}

}  // namespace
