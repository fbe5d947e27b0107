/*
 * Exercises CImage, which loads a picture by name from an enciphered ".cpt" file or, when that is
 * missing or empty, from the plain one. Other tests read only the size, copy deciphered bytes to
 * disk, and follow the texture that is made on first use and shared by sprites. The loaded pixels
 * are kept, so flipping the GL restore flag in CGData uploads them again without reading the file.
 * Read counts and recorded GL calls show which source was used and how often an upload took place.
 */
#include "ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "state/GData.h"
#include "support/TempDir.h"

namespace {

using testsupport::JpegKind;
using testsupport::Picture;
using testsupport::Rgba;
using uitest::UiFixture;

constexpr Rgba kRed{255, 0, 0};
constexpr Rgba kGreen{0, 255, 0};

// PNG is lossless, so tests can compare the decoded colour exactly and tell by it which of two
// files was loaded.
std::vector<uint8_t> Png(Rgba colour, int w = 4, int h = 2) {
    return testsupport::writePng(Picture(w, h, colour), {.kind = testsupport::PngKind::kRgb});
}

// Needs a loaded picture, since it reads straight from the pixel data. The length follows the
// format, so a picture decoded with an alpha channel would not equal a three-byte colour.
std::vector<uint8_t> FirstPixel(const CImage& image) {
    return {image.getData(), image.getData() + image.getBytesPerPixel()};
}

class ImageLoad : public UiFixture {};

TEST_F(ImageLoad, PrefersTheEncipheredFileAndNeverReadsThePlainOne) {
    // Both files are valid and differ only in colour, so a red pixel proves the source. The read
    // count also shows that the plain file is not even opened.
    AddEnciphered("pic.png", Png(kRed));
    files.add("pic.png", Png(kGreen));
    CImage image;
    ASSERT_TRUE(image.Load("pic.png", engine::Image::kFmtPng));
    EXPECT_EQ(FirstPixel(image), (std::vector<uint8_t>{255, 0, 0}));
    EXPECT_EQ(image.getWidth(), 4);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_EQ(files.reads("pic.png.cpt"), 1);
    EXPECT_EQ(files.reads("pic.png"), 0);
}

TEST_F(ImageLoad, FallsBackToThePlainFileWhenTheEncipheredOneIsMissing) {
    files.add("pic.png", Png(kGreen));
    CImage image;
    ASSERT_TRUE(image.Load("pic.png", engine::Image::kFmtPng));
    EXPECT_EQ(FirstPixel(image), (std::vector<uint8_t>{0, 255, 0}));
    // Looking for the enciphered name counts as a read even when it is missing, so one attempt on
    // each name is expected.
    EXPECT_EQ(files.reads("pic.png.cpt"), 1);
    EXPECT_EQ(files.reads("pic.png"), 1);
}

TEST_F(ImageLoad, AnEmptyEncipheredFileCountsAsMissing) {
    testsupport::TestPackage package;
    const std::vector<uint8_t> png = Png(kGreen);
    package.addFile("pic.png.cpt", "").addFile("pic.png", std::string(png.begin(), png.end()));
    ASSERT_TRUE(package.install());
    CImage image;
    ASSERT_TRUE(image.Load("pic.png", engine::Image::kFmtPng));
    EXPECT_EQ(FirstPixel(image), (std::vector<uint8_t>{0, 255, 0}));
}

TEST_F(ImageLoad, FailuresLeaveThePictureEmptyWithoutTextureOrSprite) {
    struct Case {
        const char* what;
        std::vector<uint8_t> cpt;    // none when empty
        std::vector<uint8_t> plain;  // none when empty
        int format;
        // Whether the plain file should be tried. Once an enciphered file with content is found,
        // its failure is final: a valid plain file beside it must not hide the damage.
        bool plainRead;
    };
    const std::vector<uint8_t> damaged = {1, 2, 3, 4, 5, 6, 7};  // not a whole block
    std::vector<uint8_t> badCrc = Bytes(testsupport::EncipherWithDataKey("not a picture at all"));
    // Flips one bit and leaves the length alone, so this case gets past the length problem of the
    // damaged one and fails on the check sum.
    badCrc[3] ^= 0x40;
    // One pixel past the largest allowed side, in a picture only one row high to keep the test
    // small.
    const std::vector<uint8_t> wide = testsupport::writePng(Picture(engine::Image::kMaxSide + 1, 1),
                                                            {.kind = testsupport::PngKind::kGray});
    const Case cases[] = {
        {"both missing", {}, {}, engine::Image::kFmtPng, true},
        {"damaged container", damaged, Png(kGreen), engine::Image::kFmtPng, false},
        {"bad check sum", badCrc, Png(kGreen), engine::Image::kFmtPng, false},
        {"not a picture", {}, Bytes("plain text"), engine::Image::kFmtPng, true},
        {"wrong format", {}, Png(kGreen), engine::Image::kFmtJpg, true},
        {"JPEG stored as RGB",
         {},
         testsupport::writeJpeg(Picture(8, 8, kRed), JpegKind::kStoredRgb),
         engine::Image::kFmtJpg,
         true},
        {"too wide", {}, wide, engine::Image::kFmtPng, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own resources, so neither files nor read counts carry over from the
        // case before.
        testsupport::MemoryResources own;
        if (!c.cpt.empty()) {
            own.add("x.png.cpt", c.cpt);
        }
        if (!c.plain.empty()) {
            own.add("x.png", c.plain);
        }
        CImage image;
        EXPECT_FALSE(image.Load("x.png", c.format)) << c.what;
        EXPECT_TRUE(image.isEmpty()) << c.what;
        EXPECT_EQ(own.reads("x.png") > 0, c.plainRead) << c.what;
        // A failed load leaves nothing to upload, so asking for a texture or a sprite gives null.
        EXPECT_EQ(image.GetTexture(), nullptr) << c.what;
        EXPECT_EQ(image.CreateSprite(), nullptr) << c.what;
    }
}

TEST_F(ImageLoad, DecodesEncipheredJpegsAndCutsJpegsWithAlpha) {
    AddEnciphered("board.jpg", testsupport::writeJpeg(Picture(120, 16, kRed)));
    CImage rgb;
    // Zero for both limits keeps the picture whole, and the plain JPEG format yields three bytes
    // per pixel.
    ASSERT_TRUE(rgb.Load("board.jpg", engine::Image::kFmtJpg, 0, 0));
    EXPECT_EQ(rgb.getBytesPerPixel(), 3);
    CImage cut;
    // The width is cut from 120 to 100, while the 0 leaves the height at 16. This format has a
    // fourth byte per pixel, which is 255, fully opaque, in the first pixel.
    ASSERT_TRUE(cut.Load("board.jpg", engine::Image::kFmtJpgWithAlpha, 100, 0));
    EXPECT_EQ(cut.getWidth(), 100);
    EXPECT_EQ(cut.getHeight(), 16);
    EXPECT_EQ(cut.getData()[3], 255);
}

// The size comes from the header alone: a picture too large to decode still tells it.
TEST_F(ImageLoad, ReadSizeTellsTheSizeThatLoadWouldDecode) {
    AddEnciphered("board.jpg", testsupport::writeJpeg(Picture(120, 16, kRed)));
    files.add("icon.jpg", testsupport::writeJpeg(Picture(7, 9, kGreen)));
    files.add("pic.png", Png(kRed, 6, 4));
    files.add("wide.png", testsupport::writePng(Picture(engine::Image::kMaxSide + 1, 1),
                                                {.kind = testsupport::PngKind::kGray}));
    files.add("damaged.jpg.cpt", std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7});
    files.add("text.jpg", Bytes("plain text"));
    struct Case {
        const char* name;
        int format;
        bool known;
        int width;
        int height;
    };
    // The size is found in enciphered and plain files alike, and also for the too wide picture
    // that Load refuses. It is not found when the format differs from the file's content, for raw
    // data, or when the file is damaged, no picture or missing.
    const Case cases[] = {
        {"board.jpg", engine::Image::kFmtJpg, true, 120, 16},
        {"board.jpg", engine::Image::kFmtJpgWithAlpha, true, 120, 16},
        {"icon.jpg", engine::Image::kFmtJpg, true, 7, 9},
        {"pic.png", engine::Image::kFmtPng, true, 6, 4},
        {"wide.png", engine::Image::kFmtPng, true, engine::Image::kMaxSide + 1, 1},
        {"pic.png", engine::Image::kFmtJpg, false, 0, 0},
        {"icon.jpg", engine::Image::kFmtRawData, false, 0, 0},
        {"damaged.jpg", engine::Image::kFmtJpg, false, 0, 0},
        {"text.jpg", engine::Image::kFmtJpg, false, 0, 0},
        {"missing.jpg", engine::Image::kFmtJpg, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " as " + std::to_string(c.format));
        int width = 0;
        int height = 0;
        EXPECT_EQ(CImage::ReadSize(c.name, c.format, width, height), c.known);
        // The two sizes are compared only after a success; what they hold after a failure is left
        // open here.
        if (c.known) {
            EXPECT_EQ(width, c.width);
            EXPECT_EQ(height, c.height);
        }
    }
}

class ImageTexture : public UiFixture {
protected:
    void SetUp() override {
        // The base must be set up first, because the lines after it use the fixture's files.
        UiFixture::SetUp();
        files.add("pic.png", Png(kRed, 6, 4));
        ASSERT_TRUE(image.Load("pic.png", engine::Image::kFmtPng));
    }
    // As a member of the derived fixture it is destroyed before the base fixture's members, so it
    // can still leave the restore hub while those exist.
    CImage image;
};

TEST_F(ImageTexture, MakesOneTextureThatEverySpriteShares) {
    engine::Sprite* first = image.CreateSprite();
    engine::Sprite* second = image.CreateSprite();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each call makes a separate sprite, but the pixels are uploaded once, on the first request.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getTexture(), image.GetTexture());
    EXPECT_EQ(second->getTexture(), image.GetTexture());
    EXPECT_EQ(gl.count("texImage2D"), 1u);
    EXPECT_EQ(first->getTextureRect(), engine::Rect(0, 0, 6, 4));
    EXPECT_EQ(first->getContentSize(), engine::Size(6, 4));
}

TEST_F(ImageTexture, SpritesOfARectangleShowThatPart) {
    // The part ends at column 4 of 6 and exactly at the last row, 2 + 2 = 4.
    engine::Sprite* part = image.CreateSprite(engine::Rect(1, 2, 3, 2));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getTexture(), image.GetTexture());
    EXPECT_EQ(part->getTextureRect(), engine::Rect(1, 2, 3, 2));
}

TEST_F(ImageTexture, AGlRestoreUploadsThePixelsAgainIntoTheSameTexture) {
    engine::Sprite* sprite = image.CreateSprite();
    engine::Texture2D* texture = image.GetTexture();
    ASSERT_NE(texture, nullptr);
    const unsigned before = texture->getName();
    // The context is lost before the flip, as on a real restore, so the old texture name is no
    // longer valid. The upload has to create a new name inside the same texture object, because
    // sprites keep pointing at that object.
    engine::Texture2D::contextLost();
    gl.clearRecord();

    CGData::Instance().ToggleGlRestore();
    EXPECT_EQ(files.reads("pic.png"), 1);  // the kept pixels, not the file again
    EXPECT_EQ(image.GetTexture(), texture);
    EXPECT_EQ(sprite->getTexture(), texture);
    ASSERT_EQ(gl.callsNamed("texImage2D").size(), 1u);
    // The arguments are target, level, internal format, width, height, border, format and type.
    // The picture must go up again at its full 6 x 4 size as RGB.
    EXPECT_EQ(gl.callsNamed("texImage2D")[0],
              "texImage2D(" + std::to_string(engine::gl::kTexture2D) + ",0," +
                  std::to_string(engine::gl::kRgb) + ",6,4,0," + std::to_string(engine::gl::kRgb) +
                  "," + std::to_string(engine::gl::kUnsignedByte) + ")");
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_NE(texture->getName(), before);  // a fresh name in the new context

    CGData::Instance().ToggleGlRestore();  // every flip uploads, whatever the flag says
    EXPECT_EQ(gl.count("texImage2D"), 2u);
}

TEST_F(ImageTexture, APictureWithoutTextureIgnoresGlRestores) {
    // SetUp has loaded the pixels, but nothing has asked for a texture yet, so there is nothing to
    // restore.
    CGData::Instance().ToggleGlRestore();
    EXPECT_EQ(gl.count("texImage2D"), 0u);
}

TEST_F(ImageTexture, LeavesTheHubWhenDestroyed) {
    {
        CImage local;
        ASSERT_TRUE(local.Load("pic.png", engine::Image::kFmtPng));
        ASSERT_NE(local.GetTexture(), nullptr);
    }
    gl.clearRecord();
    CGData::Instance().ToggleGlRestore();  // would reach a dead observer under ASan otherwise
    EXPECT_EQ(gl.count("texImage2D"), 0u);
}

class ImageCopy : public UiFixture {
protected:
    testsupport::TempDir temp;
};

TEST_F(ImageCopy, WritesTheDecipheredBytes) {
    const std::vector<uint8_t> plain = Png(kGreen);
    AddEnciphered("more/icon.png", plain);
    const std::string target = temp.file("icon.png");
    ASSERT_TRUE(CImage::CopyImage("more/icon.png", target));
    // The copy is the deciphered file itself, still encoded as PNG, not its decoded pixels.
    EXPECT_EQ(temp.read("icon.png"), std::string(plain.begin(), plain.end()));
}

TEST_F(ImageCopy, MissingOrDamagedSourcesAndBadTargetsFail) {
    files.add("damaged.png.cpt", std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8});
    files.add("plain.png", Png(kGreen));
    EXPECT_FALSE(CImage::CopyImage("none.png", temp.file("a")));
    EXPECT_FALSE(CImage::CopyImage("damaged.png", temp.file("b")));
    EXPECT_FALSE(CImage::CopyImage("plain.png", temp.file("c")));  // only ".cpt" files are copied
    // A refused copy must not leave an empty or partial target behind.
    for (const char* name : {"a", "b", "c"}) {
        EXPECT_FALSE(std::filesystem::exists(temp.file(name))) << name;
    }
    AddEnciphered("good.png", Png(kRed));
    // The source is good, so only the target can fail: folders missing from its path are not
    // created.
    EXPECT_FALSE(CImage::CopyImage("good.png", temp.file("no/such/folder/x")));
}

}  // namespace
