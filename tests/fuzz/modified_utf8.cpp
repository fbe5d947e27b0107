// Texts the game hands the Java shell (URLs and names from downloaded lists among them) are
// made valid modified UTF-8 first: whatever the bytes, the result must be well formed, and a
// well-formed text must come back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/JniHelper.h"

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Modified UTF-8: no zero byte (U+0000 is C0 80), no four-byte forms, no overlong forms
// other than C0 80; surrogates stand as three-byte forms.
bool IsModifiedUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c >= 0x01 && c <= 0x7F) {
            i += 1;
        } else if (c == 0xC0 && i + 1 < n && p[i + 1] == 0x80) {
            i += 2;
        } else if (c >= 0xC2 && c <= 0xDF && i + 1 < n && IsContinuation(p[i + 1])) {
            i += 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < n && IsContinuation(p[i + 1]) &&
                   IsContinuation(p[i + 2]) && (c != 0xE0 || p[i + 1] >= 0xA0)) {
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string once = engine::JniHelper::toModifiedUtf8(text);
    if (!IsModifiedUtf8(once) || engine::JniHelper::toModifiedUtf8(once) != once) {
        std::abort();
    }
    if (IsModifiedUtf8(text) && once != text) {
        std::abort();
    }
    return 0;
}
