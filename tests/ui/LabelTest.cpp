/*
 * Checks how CLabel cuts a text at its line breaks and shows it as a head line of its own plus one
 * child label for each further line. A table of texts runs through SetString to pin down padding,
 * size and child positions; the other tests make labels with labelWithValue and read back anchor,
 * value, scale and colour. The whole text and the drawn head line are separate state, so a call
 * may change one and leave the other.
 */
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "foundation/ScaleValue.h"

namespace {

using engine::Point;
using engine::Size;

class LabelTest : public uitest::UiFixture {
protected:
    // The font pictures must be in place before a test makes a label, because labelWithValue gives
    // nullptr when its picture is missing.
    void SetUp() override {
        UiFixture::SetUp();
        // Fonts are pictures of cells; only their size matters here.
        files.add("char.png", testsupport::writePng(
                                  testsupport::Picture(16 * ScaleValue(20), 6 * ScaleValue(20))));
        // Twelve cells in one row, each 12 by 20, the cell size that the number label passes in.
        files.add("digit1.png", testsupport::writePng(testsupport::Picture(12 * 12, 20)));
    }

    // The text each line shows: the label's own, then its extra lines'.
    static std::vector<std::string> Shown(const CLabel& label) {
        // getString is the head line as drawn; GetString would give the whole text with its
        // breaks.
        std::vector<std::string> lines = {label.getString()};
        for (const CLabel* line : label.GetLines()) {
            lines.push_back(line->getString());
        }
        return lines;
    }
};

struct LinesCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* text;
    bool centre;
    // The expected lines after padding, head line first; even an empty text has one.
    std::vector<std::string> lines;
    // The length of the longest line, since the widest line sets the width.
    int columns;  // of the content size, in cells
};

class LabelLines : public LabelTest, public testing::WithParamInterface<LinesCase> {};

TEST_P(LabelLines, CutsPadsAndMeasuresTheLines) {
    const LinesCase& c = GetParam();
    // Starts with three lines so that SetString has old extra lines to drop; one left behind would
    // upset the child count below.
    CLabel* label = CLabel::labelWithValue("old\nlines\nhere");
    ASSERT_NE(label, nullptr);
    label->SetString(c.text, c.centre);
    EXPECT_EQ(Shown(*label), c.lines);
    EXPECT_EQ(label->GetString(), c.text);
    const float cell = float(ScaleValue(20));
    // An empty text is zero lines high although its head line still exists. A lone break is not
    // empty, so it counts as one line of zero width.
    const std::size_t count = std::string(c.text).empty() ? 0 : c.lines.size();
    EXPECT_EQ(label->GetContentSize(), Size(cell * c.columns, cell * float(count)));
    // Only the extra lines are children, one cell height apart.
    ASSERT_EQ(label->getChildrenCount(), c.lines.size() - 1);
    for (std::size_t i = 0; i < label->GetLines().size(); ++i) {
        EXPECT_EQ(label->GetLines()[i]->getParent(), label);
        EXPECT_EQ(label->GetLines()[i]->getPosition(), Point(0, -cell * float(i + 1)));
    }
}

// Centring pads shorter lines to the longest, and an odd space goes behind: "a" beside "bcde"
// lacks 3, so it gets 1 before and 2 behind. Without centring the lines stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Texts, LabelLines,
    testing::Values(LinesCase{"Empty", "", true, {""}, 0},
                    LinesCase{"OddDifferenceBehind", "ab\nc", true, {"ab", "c "}, 2},
                    LinesCase{"SplitDifference", "a\nbcde", true, {" a  ", "bcde"}, 4},
                    LinesCase{"FinalBreakAddsNoLine", "ab\n", true, {"ab"}, 2},
                    LinesCase{"LeadingBreakIsAnEmptyLine", "\nab", true, {"  ", "ab"}, 2},
                    LinesCase{"EmptyLineInside", "abc\n\nd", true, {"abc", "   ", " d "}, 3},
                    LinesCase{"NotCentred", "a\nbcd\n", false, {"a", "bcd"}, 3},
                    LinesCase{"OnlyABreak", "\n", false, {""}, 0}),
    [](const testing::TestParamInfo<LinesCase>& info) { return info.param.name; });

TEST_F(LabelTest, TextLabelsUseTheDefaultFontAnchoredAtTheirCorner) {
    CLabel* label = CLabel::labelWithValue(std::string("Hi"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(label->getContentSize(), Size(2.0f * ScaleValue(20), float(ScaleValue(20))));
    EXPECT_EQ(label->GetVal(), 0);
}

// A number label sets only the drawn head line, so its whole text stays empty and its size zero.
TEST_F(LabelTest, NumberLabelsAreCentredAndSetValChangesTheFirstLineOnly) {
    CLabel* number = CLabel::labelWithValue(42, "digit1.png", 12, 20, '.');
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(number->getString(), "42");
    EXPECT_EQ(number->GetVal(), 42);
    EXPECT_EQ(number->GetString(), "");
    EXPECT_EQ(number->GetContentSize(), Size(0, 0));

    CLabel* text = CLabel::labelWithValue(std::string("ab\ncd"));
    // Only the head line changes: the extra line, the whole text and the size still belong to
    // "ab\ncd".
    text->SetVal(-5);
    EXPECT_EQ(Shown(*text), (std::vector<std::string>{"-5", "cd"}));
    EXPECT_EQ(text->GetString(), "ab\ncd");
    EXPECT_EQ(text->GetContentSize(), Size(2.0f * ScaleValue(20), 2.0f * ScaleValue(20)));
    EXPECT_EQ(CLabel::labelWithValue(7)->getString(), "7");
}

// The scale is the wanted size over the cell size: 12 / 20 = 0.6 and 20 / 20 = 1. The content size
// includes it: 3 columns of 12 give 36, 2 lines of 20 give 40.
TEST_F(LabelTest, SetSizeScalesOneCellToTheGivenSize) {
    CLabel* label = CLabel::labelWithValue(std::string("abc\nd"), "char.png", 20, 20, ' ');
    label->SetSize(12, 20);
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.6f);
    EXPECT_FLOAT_EQ(label->getScaleY(), 1.0f);
    EXPECT_EQ(label->GetContentSize(), Size(36, 40));
    EXPECT_FLOAT_EQ(label->GetLines()[0]->getScaleX(), 1.0f);  // children scale with it
}

// setColor paints the head and the extra lines alike, while setHeadColor paints the head alone, so
// whichever is called last decides the head's colour.
TEST_F(LabelTest, TheHeadColourCountsOnlyWhenSetAfterTheBodyColour) {
    const engine::Color3B white{255, 255, 255};
    const engine::Color3B orange{255, 128, 0};
    CLabel* label = CLabel::labelWithValue(std::string("a\nb\nc"));
    label->setColor(white);
    label->setHeadColor(orange);
    EXPECT_EQ(label->getColor(), orange);
    EXPECT_EQ(label->GetLines()[0]->getColor(), white);
    EXPECT_EQ(label->GetLines()[1]->getColor(), white);

    label->setHeadColor(orange);
    label->setColor(white);
    EXPECT_EQ(label->getColor(), white);
}

TEST_F(LabelTest, AMissingFontGivesNoLabel) {
    EXPECT_EQ(CLabel::labelWithValue(1, "none.png", 12, 20, '.'), nullptr);
    EXPECT_EQ(CLabel::labelWithValue(std::string("a"), "none.png", 12, 20, '.'), nullptr);
    // The picture exists here; the cell width of 0 is what makes the call fail.
    EXPECT_EQ(CLabel::labelWithValue(1, "char.png", 0, 20, ' '), nullptr);
}

}  // namespace
