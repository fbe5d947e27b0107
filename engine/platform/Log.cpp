#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {

void logPrint(const char* tag, const char* text) {
    std::fprintf(stderr, "%s: %s\n", tag ? tag : "", text ? text : "");
}

}  // namespace engine
