#pragma once

#include "engine/sound/SoundEngine.h"

namespace engine {

// The sound engine of a machine without an audio device: everything succeeds and nothing
// plays, so the game runs the same without sound.
class SilentSoundEngine : public SoundEngine {
public:
    void preloadEffect(const std::string&) override {}
    unsigned playEffect(const std::string&, bool) override { return 0; }
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic(bool) override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    bool isBackgroundMusicPlaying() const override { return false; }
    void end() override {}
};

}  // namespace engine
