// The platform log. On this platform it writes one line, "tag: text", to stderr.
#pragma once

namespace engine {

void logPrint(const char* tag, const char* text);

}  // namespace engine
