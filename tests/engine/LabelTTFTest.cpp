#include "engine/label/LabelTTF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MediaFixture.h"
#include "engine/texture/Texture2D.h"

namespace {

using engine::LabelTTF;
using engine::Point;
using engine::Size;
using Calls = std::vector<std::string>;
using Points = std::vector<Point>;

class LabelTTFTest : public enginetest::MediaFixture {
protected:
    const engine::gl::RecordingBackend::Draw* drawn(LabelTTF* label) {
        gl.clearRecord();
        label->draw();
        return gl.draws().empty() ? nullptr : &gl.draws().back();
    }
};

// "Hi" at 14 points: dots of 2 pixels, two glyphs of 5 dots one dot apart, 7 dots high.
TEST_F(LabelTTFTest, TheTextIsATextureOfItsGlyphsDrawnAsOneQuadAroundTheCentre) {
    gl.clearRecord();
    LabelTTF* label = LabelTTF::create("Hi", "Arial", 14);
    EXPECT_EQ(label->getDotSize(), 2);
    EXPECT_EQ(label->getContentSize(), Size(22, 14));
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    // RGBA (6408) bytes (5121), 22 x 14.
    EXPECT_EQ(gl.callsNamed("texImage2D"), Calls{"texImage2D(3553,0,6408,22,14,0,6408,5121)"});
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_TRUE(label->getTexture()->hasPremultipliedAlpha());

    const auto* d = drawn(label);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->mode, engine::gl::kTriangleStrip);
    EXPECT_EQ(d->texture, label->getTexture()->getName());
    EXPECT_EQ(d->vertices, (Points{{0, 0}, {22, 0}, {0, 14}, {22, 14}}));
    EXPECT_EQ(d->texCoords, (Points{{0, 1}, {1, 1}, {0, 0}, {1, 0}}));
}

TEST_F(LabelTTFTest, ADotIsTheNearestWholePixelToASeventhOfTheFontSize) {
    const std::pair<float, int> cases[] = {
        {14, 2}, {20, 3}, {10, 1}, {11, 2}, {7, 1}, {3, 1}, {0, 1}, {-8, 1}, {NAN, 1}, {1e9f, 64},
    };
    auto even = [](int pixels) { return static_cast<float>(pixels + pixels % 2); };
    for (auto [size, dot] : cases) {
        LabelTTF* label = LabelTTF::create("A", "Arial", size);
        EXPECT_EQ(label->getDotSize(), dot) << size;
        // Rounded up to even pixels, so that the centre is a whole point.
        EXPECT_EQ(label->getContentSize(), Size(even(5 * dot), even(7 * dot))) << size;
    }
}

TEST_F(LabelTTFTest, LinesStackOneDotApartAndASequenceOfUtf8IsOneBlankCharacter) {
    const std::pair<const char*, Size> cases[] = {
        {"AB\nC", Size(22, 30)},           // as wide as the widest line
        {"a\xC3\xA9", Size(22, 14)},       // "é" takes one place
        {"\xE4\xB8\xAD\n", Size(10, 30)},  // one CJK character, then an empty line
        {"  ", Size(22, 14)},              // blanks keep their places
    };
    for (const auto& [text, size] : cases) {
        LabelTTF* label = LabelTTF::create(text, "Arial", 14);
        EXPECT_EQ(label->getContentSize(), size) << text;
        EXPECT_NE(drawn(label), nullptr) << text;
    }
}

TEST_F(LabelTTFTest, SetStringRedrawsTheTextureAndEmptyTextDrawsNothing) {
    LabelTTF* label = LabelTTF::create("Buy", "Arial", 14);
    engine::Texture2D* texture = label->getTexture();
    label->setString("Sold");
    EXPECT_EQ(label->getString(), "Sold");
    EXPECT_EQ(label->getTexture(), texture);  // uploaded again into the same texture
    EXPECT_EQ(label->getContentSize(), Size(46, 14));
    EXPECT_EQ(drawn(label)->vertices[3], Point(46, 14));

    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 14));
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_EQ(drawn(label), nullptr);
    label->setString("OK");
    EXPECT_EQ(label->getContentSize(), Size(22, 14));
    EXPECT_NE(drawn(label), nullptr);
}

TEST_F(LabelTTFTest, TextTooWideForATextureKeepsItsSizeAndDrawsNothing) {
    LabelTTF* label = LabelTTF::create(std::string(2000, 'W'), "Arial", 70);
    EXPECT_EQ(label->getContentSize(), Size(119990, 70));
    EXPECT_EQ(drawn(label), nullptr);
}

TEST_F(LabelTTFTest, TheColourAndOpacityTintTheGlyphs) {
    LabelTTF* label = LabelTTF::create("A", "Arial", 14);
    label->setColor({255, 128, 0});
    EXPECT_EQ(drawn(label)->colors[0], (engine::Color4B{255, 128, 0, 255}));
    label->setOpacity(128);
    // Premultiplied: the colour scaled by the opacity.
    EXPECT_EQ(drawn(label)->colors[0], (engine::Color4B{128, 64, 0, 128}));
}

// A label made without a renderer, or whose context was lost, has no texture name to draw
// with: it uploads its text again when it is drawn, and only then.
TEST_F(LabelTTFTest, ATextureWithoutANameInTheCurrentContextIsUploadedAgainWhenDrawn) {
    director()->detachRenderer();
    LabelTTF* headless = LabelTTF::create("A", "Arial", 14);
    director()->attachRenderer(&gl);
    EXPECT_FALSE(headless->getTexture()->hasCurrentName());
    drawn(headless);
    EXPECT_EQ(gl.count("texImage2D"), 1u);
    EXPECT_TRUE(headless->getTexture()->hasCurrentName());
    drawn(headless);
    EXPECT_EQ(gl.count("texImage2D"), 0u);

    engine::Texture2D::contextLost();
    const auto* d = drawn(headless);
    EXPECT_EQ(gl.count("texImage2D"), 1u);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->texture, headless->getTexture()->getName());
}

}  // namespace
