// Hex digits as bytes, for the tools' command-line keys and recipe colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tools {

// The value of one hex digit (either case), or -1.
inline int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads exactly 2 x count hex digits into count bytes, the first digit of a pair the high
// one. False, with out untouched, for any other length or a character that is no hex digit.
inline bool ParseHex(std::string_view hex, std::uint8_t* out, std::size_t count) {
    if (hex.size() != 2 * count) {
        return false;
    }
    for (char c : hex) {
        if (HexDigit(c) < 0) {
            return false;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<std::uint8_t>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]));
    }
    return true;
}

}  // namespace tools
