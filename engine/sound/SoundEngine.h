#pragma once

#include <memory>
#include <string>

namespace engine {

// The engine's sound: short effects played over each other and one background track. Names
// are resource names; backends read the files through the engine's resource hook.
class SoundEngine {
public:
    virtual ~SoundEngine() = default;

    // Loads an effect ahead of its first play.
    virtual void preloadEffect(const std::string& file) = 0;
    // Plays an effect (loaded on first use); returns an id that is never 0, or 0 when nothing
    // plays.
    virtual unsigned playEffect(const std::string& file, bool loop = false) = 0;

    // Starts a background track from its beginning. A request for the track that is playing
    // right now (not paused) leaves it playing undisturbed.
    virtual void playBackgroundMusic(const std::string& file, bool loop = true) = 0;
    // Stops the track; with releaseData false the track stays loaded for its next play.
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;

    // Releases every sound and the device; afterwards every call does nothing.
    virtual void end() = 0;

    // The engine's shared instance, made on first use: the SDL2_mixer backend when an audio
    // device opens, the silent one otherwise.
    static SoundEngine& shared();
    // Replaces the shared instance (tests install a RecordingSoundEngine); null makes the next
    // shared() open the default again.
    static void setShared(std::unique_ptr<SoundEngine> engine);
};

}  // namespace engine
