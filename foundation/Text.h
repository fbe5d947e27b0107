// Small text functions shared by the record-file reader and the content readers. Text is
// handled as bytes; the space characters are exactly space, tab, line feed and carriage return.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fund {

// False for the four space characters, true for every other byte.
constexpr bool IsNotSpace(char c) {
    return c != ' ' && c != '\t' && c != '\n' && c != '\r';
}

}  // namespace fund

// The text without its leading and trailing space characters.
std::string Trim(std::string_view text);

// Fills pieces with the trimmed parts of text between whole occurrences of separator and
// returns their number. An empty part inside the text (or before a leading separator) is an
// empty piece; a final separator with nothing after it adds none. An empty separator gives the
// whole trimmed text as one piece (none for an empty text).
int Split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);

// Whether name ends with "." followed by extension, byte for byte.
bool HasExtension(std::string_view name, std::string_view extension);

// The integer at the start of text the way atoi reads it (leading white space, an optional
// sign, decimal digits), in the C locale; 0 when no digit leads. Values beyond the int range
// are clamped to it.
int ParseInt(std::string_view text);

// The longest leading decimal number of text (white space, optional sign, digits with an
// optional fraction and exponent) the way strtod reads it, in the C locale; 0 when none. Hex,
// "inf" and "nan" are not numbers here. Overflow gives the largest finite value of that sign,
// underflow gives 0.
double ParseDouble(std::string_view text);
