#include "engine/gl/Gl.h"

#include "engine/gl/NullBackend.h"
#include "engine/gl/StateCache.h"

namespace engine::gl {

namespace {

// Never destroyed: textures released while the process exits still reach the facade.
NullBackend& idle() {
    static auto* backend = new NullBackend();
    return *backend;
}

StateCache& cache() {
    static auto* cache = new StateCache();
    return *cache;
}

Backend*& currentSlot() {
    static Backend* current = &idle();
    return current;
}

// The cache, while it is the backend the calls go to.
StateCache* activeCache() {
    return currentSlot() == &cache() ? &cache() : nullptr;
}

}  // namespace

Backend& current() {
    return *currentSlot();
}

void setCurrent(Backend* backend) {
    currentSlot() = backend ? backend : &idle();
}

void setRenderer(Backend* renderer) {
    cache().setTarget(renderer);
    currentSlot() = renderer ? static_cast<Backend*>(&cache()) : &idle();
}

void drawTextured(const TexturedDraw& draw) {
    if (StateCache* active = activeCache()) {
        active->drawTextured(draw);
    } else {
        issueTextured(current(), draw);
    }
}

void beginFrame() {
    if (StateCache* active = activeCache()) {
        active->beginFrame();
    }
}

void endFrame() {
    if (StateCache* active = activeCache()) {
        active->endFrame();
    }
}

void contextLost() {
    cache().contextLost();
}

void setBatching(bool on) {
    cache().setEnabled(on);
}

}  // namespace engine::gl
