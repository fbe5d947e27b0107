/*
 * Table-driven checks of the text helpers for trimming, splitting, extension tests and number
 * parsing. Each test walks rows of inputs with their expected results and prints the input when a
 * row fails. The parsers report no errors: bad input gives 0 and a number too large is held at a
 * limit.
 */
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

TEST(TextTest, IsNotSpace) {
    for (char c : {' ', '\t', '\n', '\r'}) {
        EXPECT_FALSE(fund::IsNotSpace(c)) << int(c);
    }
    // 11 and 12 are vertical tab and form feed. They are no spaces here, and Trim keeps "\v", yet
    // ParseInt skips both in front of a number.
    for (int c : {0, 11, 12, 200, int{'a'}}) {
        EXPECT_TRUE(fund::IsNotSpace(static_cast<char>(c))) << c;
    }
}

TEST(TextTest, Trim) {
    const std::pair<std::string, std::string> cases[] = {
        {"  a b \r\n", "a b"}, {"", ""},   {" \t\r\n", ""},
        {"\va\v", "\va\v"},    {"x", "x"}, {"\tin  side\t", "in  side"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(Trim(text), trimmed) << '"' << text << '"';
    }
}

TEST(TextTest, Split) {
    struct Case {
        std::string text;
        std::string separator;
        Pieces pieces;
    };
    // Pieces are trimmed after cutting. What follows the last separator is added only if it has
    // characters before trimming, so "a," gives one piece but "a, " gives "a" and an empty one. An
    // empty separator never cuts, and empty text gives no pieces.
    const Case cases[] = {
        {"a,b", ",", {"a", "b"}},
        {"a,,b", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"a,", ",", {"a"}},
        {"a, ", ",", {"a", ""}},
        {" x , y ", ",", {"x", "y"}},
        {"", ",", {}},
        {" ", ",", {""}},
        {",", ",", {""}},
        {",,", ",", {"", ""}},
        {"a::b", "::", {"a", "b"}},
        {"a:b", "::", {"a:b"}},
        {"l1\r\nl2\r\n", "\n", {"l1", "l2"}},
        {" whole text ", "", {"whole text"}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        // The old entries show that Split replaces the vector's content instead of appending.
        Pieces pieces = {"old", "old", "old"};
        EXPECT_EQ(Split(c.text, c.separator, pieces), static_cast<int>(c.pieces.size()))
            << '"' << c.text << "\" at \"" << c.separator << '"';
        EXPECT_EQ(pieces, c.pieces) << '"' << c.text << "\" at \"" << c.separator << '"';
    }
}

TEST(TextTest, HasExtension) {
    struct Case {
        const char* name;
        const char* extension;
        bool result;
    };
    // The part after the last dot must match exactly, case included. An empty extension therefore
    // needs a final dot: "dot." matches and "nodot" does not.
    const Case cases[] = {
        {"map.png", "png", true}, {"map.PNG", "png", false},   {"mappng", "png", false},
        {".png", "png", true},    {"a.jpg.png", "jpg", false}, {"a.jpg.png", "png", true},
        {"dot.", "", true},       {"nodot", "", false},        {"", "png", false},
        {"x.pngx", "png", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasExtension(c.name, c.extension), c.result) << c.name << " / " << c.extension;
    }
}

TEST(TextTest, ParseIntReadsDecimalPrefixesAndClamps) {
    // The values around INT_MAX and INT_MIN check that the clamp starts exactly one past the limit
    // and leaves the limits themselves intact.
    const std::pair<const char*, int> cases[] = {
        {"12abc", 12},
        {"abc", 0},
        {"-4", -4},
        {"  +7", 7},
        {"\v\f 9", 9},
        {"", 0},
        {"-", 0},
        {"0x1F", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
        {"99999999999999999999", INT_MAX},
        {"1 2", 1},
    };
    for (auto [text, value] : cases) {
        EXPECT_EQ(ParseInt(text), value) << '"' << text << '"';
    }
}

TEST(TextTest, ParseDoubleReadsDecimalNumbersOnly) {
    // An exponent without digits is ignored, so "1e+" is 1. The words inf and nan and hexadecimal
    // forms are not accepted as numbers, and overflow gives DBL_MAX with the sign kept, never
    // infinity.
    const std::pair<const char*, double> cases[] = {
        {"0.5", 0.5},    {"-1.25e2", -125.0}, {" 3.", 3.0},       {".5x", 0.5},
        {"1e", 1.0},     {"1e+", 1.0},        {"2E-1", 0.2},      {"abc", 0.0},
        {"", 0.0},       {".", 0.0},          {"-.e1", 0.0},      {"inf", 0.0},
        {"nan", 0.0},    {"0x10", 0.0},       {"1e999", DBL_MAX}, {"-1e999", -DBL_MAX},
        {"1e-999", 0.0}, {"000.0001e3", 0.1}, {"12,5", 12.0},
    };
    for (auto [text, value] : cases) {
        EXPECT_DOUBLE_EQ(ParseDouble(text), value) << '"' << text << '"';
    }
}

}  // namespace
