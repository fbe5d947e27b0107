/*
 * Builds character-map labels from a small font picture held in memory and checks the geometry
 * they send to a recording GL backend. SetUp registers the picture, the tests create labels from
 * it, and drawn() draws a label and hands back the recorded call with its vertices, texture
 * coordinates and colours. Sizes are read straight from the label, without drawing.
 */
#include "engine/label/LabelAtlas.h"

#include <gtest/gtest.h>

#include <vector>

#include "MediaFixture.h"

namespace {

using engine::LabelAtlas;
using engine::Point;
using engine::Size;
using Points = std::vector<Point>;

// A font of 10 x 14 cells, four a row and two rows: the characters '0' to '7'.
class LabelAtlasTest : public enginetest::MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        addPng("font.png", testsupport::Picture(40, 28));
    }

    // Clearing the record first leaves only this label's own calls, so null means that it drew
    // nothing. The pointer looks into the record, so it must not be used after the next call of
    // drawn().
    const engine::gl::RecordingBackend::Draw* drawn(LabelAtlas* label) {
        gl.clearRecord();
        label->draw();
        return gl.draws().empty() ? nullptr : &gl.draws().back();
    }
};

TEST_F(LabelAtlasTest, EachCharacterIsACellFromItsCodeMinusTheFirstCharacter) {
    LabelAtlas* label = LabelAtlas::create("05", "font.png", 10, 14, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "05");
    EXPECT_EQ(label->getContentSize(), Size(20, 14));
    const auto* d = drawn(label);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->mode, engine::gl::kTriangles);
    // Two glyphs of two triangles, three vertices each: 2 x 2 x 3 = 12, so the second glyph starts
    // at index 6.
    ASSERT_EQ(d->vertices.size(), 12u);
    EXPECT_EQ(Points(d->vertices.begin(), d->vertices.begin() + 3),
              (Points{{0, 0}, {10, 0}, {0, 14}}));
    EXPECT_EQ(Points(d->vertices.begin() + 6, d->vertices.begin() + 9),
              (Points{{10, 0}, {20, 0}, {10, 14}}));
    // '0' is the first cell of the top row, '5' the second cell of the second row.
    EXPECT_EQ(Points(d->texCoords.begin(), d->texCoords.begin() + 3),
              (Points{{0, 0.5f}, {0.25f, 0.5f}, {0, 0}}));
    EXPECT_EQ(Points(d->texCoords.begin() + 6, d->texCoords.begin() + 9),
              (Points{{0.25f, 1}, {0.5f, 1}, {0.25f, 0.5f}}));
}

TEST_F(LabelAtlasTest, CharactersOutsideTheFontTakeTheirPlaceBlank) {
    // '/' is the code just before '0', and '8' the one just after '7', the last cell. The literal
    // is split because a hex escape takes in every hex digit that follows, and '7' would become
    // part of it.
    LabelAtlas* label = LabelAtlas::create(
        "/8\xff"
        "7",
        "font.png", 10, 14, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(40, 14));
    const auto* d = drawn(label);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->vertices.size(), 6u);  // only '7', in the fourth place
    EXPECT_EQ(d->vertices[0], Point(30, 0));
}

TEST_F(LabelAtlasTest, SetStringReplacesTheTextAndAnEmptyOneDrawsNothing) {
    LabelAtlas* label = LabelAtlas::create("0", "font.png", 10, 14, '0');
    label->setString("123");
    EXPECT_EQ(label->getContentSize(), Size(30, 14));
    EXPECT_EQ(drawn(label)->vertices.size(), 18u);
    label->setString("");
    // Empty text has no width but keeps the height of one cell.
    EXPECT_EQ(label->getContentSize(), Size(0, 14));
    EXPECT_EQ(drawn(label), nullptr);
}

TEST_F(LabelAtlasTest, TheColourTintsTheGlyphs) {
    LabelAtlas* label = LabelAtlas::create("0", "font.png", 10, 14, '0');
    label->setColor({255, 128, 0});
    EXPECT_EQ(drawn(label)->colors[0], (engine::Color4B{255, 128, 0, 255}));
}

TEST_F(LabelAtlasTest, AMissingFontOrAnEmptyCellMakesNoLabel) {
    EXPECT_EQ(LabelAtlas::create("0", "missing.png", 10, 14, '0'), nullptr);
    EXPECT_EQ(LabelAtlas::create("0", "font.png", 0, 14, '0'), nullptr);
    EXPECT_EQ(LabelAtlas::create("0", "font.png", 10, -1, '0'), nullptr);
}

}  // namespace
