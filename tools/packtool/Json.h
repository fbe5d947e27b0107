// Helpers for the verbs that print JSON.
#pragma once

#include <string>
#include <string_view>

namespace packtool {

// text as a JSON string literal, quotes included. Bytes that form no valid UTF-8 sequence are
// written as U+FFFD.
std::string JsonString(std::string_view text);

}  // namespace packtool
