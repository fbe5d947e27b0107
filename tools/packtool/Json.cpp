/*
 * Turns any bytes into a JSON string literal that is itself valid UTF-8. JsonString walks the text
 * one sequence at a time and copies, escapes or replaces each according to the length Utf8Length
 * gives it.
 */
#include "tools/packtool/Json.h"

#include <cstdio>

namespace packtool {
namespace {

// The length of the valid UTF-8 sequence at p (of n bytes), or 0.
std::size_t Utf8Length(const unsigned char* p, std::size_t n) {
    unsigned char c = p[0];
    std::size_t length = c < 0x80             ? 1
                         : (c & 0xE0) == 0xC0 ? 2
                         : (c & 0xF0) == 0xE0 ? 3
                         : (c & 0xF8) == 0xF0 ? 4
                                              : 0;
    if (length == 0 || length > n) {
        return 0;
    }
    // Keeps the lead byte's payload bits: for length 3 the mask 0x7F >> 3 is 0x0F, the low four
    // bits of 1110xxxx.
    unsigned cp = length == 1 ? c : c & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // The smallest code point of each length, indexed by length. C0 80 decodes to 0, below 0x80,
    // and is refused as overlong.
    static constexpr unsigned kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    bool valid = cp >= kMin[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    return valid ? length : 0;
}

}  // namespace

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = p[i];
        std::size_t length = Utf8Length(p + i, text.size() - i);
        if (length == 0) {
            out += "\\ufffd";
            i += 1;
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out + "\"";
}

}  // namespace packtool
