/*
 * Covers the path from a property list describing a sprite sheet to named frames in the shared
 * cache. The first half feeds text straight to the parser, which skips single bad entries but
 * refuses input without the expected outer structure. The second half serves description and
 * picture from memory and checks which frames the cache hands out, how it settles name clashes and
 * when it lets frames go.
 */
#include "engine/sprite/SheetDescription.h"

#include <gtest/gtest.h>

#include <string>

#include "MediaFixture.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "support/SheetWriter.h"

namespace {

using engine::Point;
using engine::Rect;
using engine::SheetDescription;
using engine::SheetFrame;
using engine::Size;
using engine::SpriteFrameCache;

// Supplies only the outer levels that the parser insists on, so a test can put well-formed or
// broken entries inside them.
std::string plistWithFrames(const std::string& entries) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + entries +
           "</dict></dict></plist>";
}

std::string entry(const std::string& name, const std::string& body) {
    return "<key>" + name + "</key><dict>" + body + "</dict>";
}

bool parse(SheetDescription& sheet, const std::string& text) {
    // Callers often pass a temporary string and read the frames afterwards, so the parsed result
    // must not point into the text.
    return sheet.parse(text.data(), text.size());
}

TEST(SheetDescription, ReadsRectangleOffsetRotationAndSourceSizeInFileOrder) {
    // Every optional value differs from its default here, and b.png stands before a.png so that
    // sorting by name would be noticed.
    SheetFrame trimmed{"b.png", Rect(2, 3, 10, 6), true, Point(-1.5f, 2), Size(14, 12)};
    SheetFrame plain{"a.png", Rect(0, 0, 4, 4), false, Point(), Size(4, 4)};
    SheetDescription sheet;
    ASSERT_TRUE(parse(sheet, testsupport::writeSheetDescription({trimmed, plain}, "s.png")));
    ASSERT_EQ(sheet.frames().size(), 2u);
    const SheetFrame& f = sheet.frames()[0];
    EXPECT_EQ(f.name, "b.png");
    EXPECT_EQ(f.rect, Rect(2, 3, 10, 6));
    EXPECT_TRUE(f.rotated);
    EXPECT_EQ(f.offset, Point(-1.5f, 2));
    EXPECT_EQ(f.sourceSize, Size(14, 12));
    EXPECT_EQ(sheet.frames()[1].name, "a.png");
    EXPECT_FALSE(sheet.frames()[1].rotated);
}

TEST(SheetDescription, MissingOptionalKeysTakeTheirDefaults) {
    SheetDescription sheet;
    ASSERT_TRUE(parse(
        sheet,
        plistWithFrames(entry("x.png", "<key>frame</key><string>{{ 1, 2 },{ 3, 4 }}</string>"))));
    ASSERT_EQ(sheet.frames().size(), 1u);
    // The blanks inside the braces are accepted, unlike the stray characters tried in the next
    // test.
    EXPECT_EQ(sheet.frames()[0].rect, Rect(1, 2, 3, 4));
    EXPECT_FALSE(sheet.frames()[0].rotated);
    EXPECT_EQ(sheet.frames()[0].offset, Point());
    // Without a source size the frame counts as untrimmed and takes the size of its rectangle.
    EXPECT_EQ(sheet.frames()[0].sourceSize, Size(3, 4));
}

TEST(SheetDescription, FramesWithUnreadableRectanglesAndRepeatedNamesAreLeftOut) {
    // In turn: a size with one number, letters, a negative width, trailing text, a value too large
    // for a float, a third group, a value that is not a number, and no text at all.
    const char* bad[] = {
        "{{1,2},{3}}",      "{{a,b},{c,d}}",     "{{1,2},{-3,4}}",  "{{1,2},{3,4}}x",
        "{{1e40,0},{1,1}}", "{{1,2},{3,4},{5}}", "{{nan,0},{1,1}}", ""};
    std::string entries;
    for (const char* rect : bad) {
        entries += entry("bad.png", std::string("<key>frame</key><string>") + rect + "</string>");
    }
    // An entry may have other keys, but without a rectangle there is nothing to cut out.
    entries += entry("nokey.png", "<key>offset</key><string>{0,0}</string>");
    entries += entry("ok.png", "<key>frame</key><string>{{5,5},{1,1}}</string>");
    // Same name with another rectangle; the surviving 5,5 shows that the first one wins.
    entries += entry("ok.png", "<key>frame</key><string>{{9,9},{2,2}}</string>");
    entries += "<key>notadict.png</key><string>{{0,0},{1,1}}</string>";
    SheetDescription sheet;
    // Bad entries cost only themselves: the parse still succeeds and keeps the one good frame.
    ASSERT_TRUE(parse(sheet, plistWithFrames(entries)));
    ASSERT_EQ(sheet.frames().size(), 1u);
    EXPECT_EQ(sheet.frames()[0].name, "ok.png");
    EXPECT_EQ(sheet.frames()[0].rect, Rect(5, 5, 1, 1));
}

TEST(SheetDescription, BytesThatAreNotASheetAreRefused) {
    // The cases fail at different depths: no XML, an unclosed document, a root that is not a
    // plist, a plist without a dictionary, a dictionary without frames, and frames that are not a
    // dictionary.
    const char* cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>frames</key><dict>",  // cut short
        "<dict><key>frames</key><dict></dict></dict>",
        "<plist><array/></plist>",
        "<plist><dict><key>metadata</key><dict/></dict></plist>",
        "<plist><dict><key>frames</key><array/></dict></plist>",
    };
    for (const char* text : cases) {
        SheetDescription sheet;
        EXPECT_FALSE(parse(sheet, text)) << text;
        EXPECT_TRUE(sheet.frames().empty());
    }
    SheetDescription sheet;
    // The null pointer comes with length 0, so there is nothing to read and the answer must be a
    // plain refusal.
    EXPECT_FALSE(sheet.parse(nullptr, 0));
}

class SpriteFrameCacheTest : public enginetest::MediaFixture {
protected:
    // Registers a picture and a description under one stem. Nothing is loaded yet; the tests name
    // both files when they call the cache.
    void addSheet(const std::string& name, const std::vector<SheetFrame>& frames) {
        addPng(name + ".png", testsupport::Picture(32, 32));
        files.add(name + ".plist", testsupport::writeSheetDescription(frames));
    }

    SpriteFrameCache* cache() const { return SpriteFrameCache::sharedSpriteFrameCache(); }
};

TEST_F(SpriteFrameCacheTest, ANameSharedByTwoSheetsKeepsTheFrameOfTheFirst) {
    addSheet("one", {{"shared.png", Rect(0, 0, 4, 4), false, Point(), Size(4, 4)},
                     {"first.png", Rect(4, 0, 4, 4), false, Point(), Size(4, 4)}});
    // The repeated name has another rectangle and is rotated, so a replacement would show in the
    // checks below.
    addSheet("two", {{"shared.png", Rect(8, 8, 2, 2), true, Point(), Size(2, 2)},
                     {"second.png", Rect(0, 8, 8, 8), false, Point(1, 1), Size(10, 10)}});
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("one.plist", "one.png"));
    // The clash is no error: the second sheet still reports success and its other frame is added.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("two.plist", "two.png"));

    engine::SpriteFrame* shared = cache()->spriteFrameByName("shared.png");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->getRect(), Rect(0, 0, 4, 4));
    EXPECT_FALSE(shared->isRotated());
    EXPECT_EQ(shared->getTexture(),
              engine::TextureCache::sharedTextureCache()->textureForKey("one.png"));
    engine::SpriteFrame* second = cache()->spriteFrameByName("second.png");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getTexture(),
              engine::TextureCache::sharedTextureCache()->textureForKey("two.png"));
    EXPECT_EQ(second->getOffset(), Point(1, 1));
    EXPECT_EQ(second->getOriginalSize(), Size(10, 10));
    EXPECT_EQ(cache()->spriteFrameByName("third.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, ASheetWhoseDescriptionOrPictureIsMissingAddsNothing) {
    addSheet("one", {{"a.png", Rect(0, 0, 4, 4), false, Point(), Size(4, 4)}});
    files.add("broken.plist", std::string("<plist>"));
    EXPECT_FALSE(cache()->addSpriteFramesWithFile("missing.plist", "one.png"));
    EXPECT_FALSE(cache()->addSpriteFramesWithFile("broken.plist", "one.png"));
    // Here the description itself is good, so a.png would appear in the cache if frames were
    // stored before the picture was known to load.
    EXPECT_FALSE(cache()->addSpriteFramesWithFile("one.plist", "missing.png"));
    EXPECT_EQ(cache()->spriteFrameByName("a.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, UnusedFramesGoAndHeldOnesStay) {
    addSheet("one", {{"held.png", Rect(0, 0, 4, 4), false, Point(), Size(4, 4)},
                     {"free.png", Rect(4, 0, 4, 4), false, Point(), Size(4, 4)}});
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("one.plist", "one.png"));
    engine::SpriteFrame* held = cache()->spriteFrameByName("held.png");
    // The lookup gives a borrowed pointer, so this reference is what marks the frame as in use.
    held->retain();
    // Without this step the pool's references would make free.png look used, and the cleanup would
    // keep it.
    step();  // the autorelease pool lets go of the new frames
    cache()->removeUnusedSpriteFrames();
    EXPECT_EQ(cache()->spriteFrameByName("held.png"), held);
    EXPECT_EQ(cache()->spriteFrameByName("free.png"), nullptr);
    held->release();
}

}  // namespace
