// The platform log. On this platform it writes one line, "tag: text", to stderr, or hands the
// two texts to the sink installed in its place.
#pragma once

#include <functional>

namespace engine {

void logPrint(const char* tag, const char* text);

// Where the log goes instead of stderr, for a tool that reports what it finds itself; an empty
// sink puts stderr back. Answers the sink it replaces.
using LogSink = std::function<void(const char* tag, const char* text)>;
LogSink setLogSink(LogSink sink);

}  // namespace engine
