/*
 * Trims, splits and converts text byte by byte, without consulting the process locale. Both number
 * parsers start with SkipSpaceAndSign, which moves their index past white space and one sign.
 * ParseInt then accumulates digits itself, while ParseDouble only measures how far the number
 * reaches and leaves its conversion to std::from_chars.
 */
#include "foundation/Text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>

namespace {

bool IsCSpace(char c) {
    // The range from tab to carriage return includes vertical tab and form feed, which Trim does
    // not strip.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips white space and an optional sign; returns whether the sign was "-".
bool SkipSpaceAndSign(std::string_view text, std::size_t& i) {
    while (i < text.size() && IsCSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return negative;
}

}  // namespace

std::string Trim(std::string_view text) {
    auto first = std::find_if(text.begin(), text.end(), fund::IsNotSpace);
    if (first == text.end()) {
        return {};
    }
    // The base of the reverse iterator is one past the last character kept, just the end the
    // string constructor needs.
    auto last = std::find_if(text.rbegin(), text.rend(), fund::IsNotSpace).base();
    return std::string(first, last);
}

int Split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    pieces.clear();
    if (separator.empty()) {
        if (!text.empty()) {
            pieces.push_back(Trim(text));
        }
        return static_cast<int>(pieces.size());
    }
    std::size_t offset = 0;
    for (;;) {
        std::size_t p = text.find(separator, offset);
        if (p == std::string_view::npos) {
            // After a final separator offset equals the size and nothing is added: "a,,b," gives
            // "a", "" and "b".
            if (offset < text.size()) {
                pieces.push_back(Trim(text.substr(offset)));
            }
            break;
        }
        pieces.push_back(Trim(text.substr(offset, p - offset)));
        offset = p + separator.size();
    }
    return static_cast<int>(pieces.size());
}

bool HasExtension(std::string_view name, std::string_view extension) {
    std::string dotted = "." + std::string(extension);
    // The last occurrence is the only one that can end the name; "a.cpt.bak" contains ".cpt" but
    // fails the position test.
    std::size_t p = name.rfind(dotted);
    return p != std::string_view::npos && p + dotted.size() == name.size();
}

int ParseInt(std::string_view text) {
    std::size_t i = 0;
    bool negative = SkipSpaceAndSign(text, i);
    // Accumulate towards the sign's side so that INT_MIN itself is reachable.
    long long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        int digit = text[i] - '0';
        value = negative ? value * 10 - digit : value * 10 + digit;
        // Clamping after each digit keeps value within the int range before the next
        // multiplication, so the long long cannot overflow however many digits follow.
        if (value > INT_MAX) {
            return INT_MAX;
        }
        if (value < INT_MIN) {
            return INT_MIN;
        }
    }
    return static_cast<int>(value);
}

double ParseDouble(std::string_view text) {
    std::size_t i = 0;
    bool negative = SkipSpaceAndSign(text, i);
    // The number starts after the sign because from_chars rejects a leading "+"; the sign is
    // applied on return.
    std::size_t start = i;
    // Decimal exponent of the leading digit, for telling overflow from underflow.
    long long magnitude = 0;
    bool seenNonZero = false;
    std::size_t digits = 0;
    // Leading zeros do not raise the magnitude: "123.4" ends with 3, and "0.001" with -2.
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
        seenNonZero = seenNonZero || text[i] != '0';
        if (seenNonZero) {
            ++magnitude;
        }
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        for (; j < text.size() && IsDigit(text[j]); ++j, ++digits) {
            if (!seenNonZero) {
                if (text[j] == '0') {
                    --magnitude;
                } else {
                    seenNonZero = true;
                }
            }
        }
        if (digits > 0) {
            i = j;
        }
    }
    if (digits == 0) {
        return 0.0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        // The exponent is consumed only if a digit follows, so "2e+" reads as 2.
        if (j < text.size() && IsDigit(text[j])) {
            long long exponent = 0;
            for (; j < text.size() && IsDigit(text[j]); ++j) {
                // The cap keeps a long exponent from overflowing while the loop still passes over
                // all its digits.
                exponent = std::min(exponent * 10 + (text[j] - '0'), 1000000LL);
            }
            magnitude += expNegative ? -exponent : exponent;
            i = j;
        }
    }
    double value = 0.0;
    auto [end, error] =
        std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::general);
    (void)end;
    // from_chars reports overflow and underflow with the same error and leaves value unchanged, so
    // magnitude decides: "1e999" has 1000 and gives DBL_MAX, "1e-999" has -998 and gives 0.
    if (error == std::errc::result_out_of_range) {
        value = magnitude > 0 ? DBL_MAX : 0.0;
    }
    return negative ? -value : value;
}
