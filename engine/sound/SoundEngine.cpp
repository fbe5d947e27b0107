#include "engine/sound/SoundEngine.h"

#include <utility>

#include "engine/sound/MixerSoundEngine.h"
#include "engine/sound/SilentSoundEngine.h"

namespace engine {
namespace {

// Built inside the first shared() call, so it outlives every static that uses the sound.
std::unique_ptr<SoundEngine>& slot() {
    static std::unique_ptr<SoundEngine> engine;
    return engine;
}

}  // namespace

SoundEngine& SoundEngine::shared() {
    std::unique_ptr<SoundEngine>& engine = slot();
    if (!engine) {
        engine = MixerSoundEngine::open();
    }
    if (!engine) {
        engine = std::make_unique<SilentSoundEngine>();
    }
    return *engine;
}

void SoundEngine::setShared(std::unique_ptr<SoundEngine> engine) {
    slot() = std::move(engine);
}

}  // namespace engine
