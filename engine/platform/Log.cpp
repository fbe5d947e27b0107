/*
 * Sends each log call to the installed sink, else to stderr; null texts become empty first, so
 * neither receives a null pointer.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

}  // namespace

void logPrint(const char* tag, const char* text) {
    tag = tag ? tag : "";
    text = text ? text : "";
    if (Sink()) {
        Sink()(tag, text);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", tag, text);
}

LogSink setLogSink(LogSink sink) {
    // Handing back the old sink lets a caller restore it later.
    return std::exchange(Sink(), std::move(sink));
}

}  // namespace engine
