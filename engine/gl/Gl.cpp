#include "engine/gl/Gl.h"

#include "engine/gl/NullBackend.h"

namespace engine::gl {

namespace {
NullBackend gNullBackend;
Backend* gCurrent = &gNullBackend;
}  // namespace

Backend& current() {
    return *gCurrent;
}

void setCurrent(Backend* backend) {
    gCurrent = backend ? backend : &gNullBackend;
}

}  // namespace engine::gl
