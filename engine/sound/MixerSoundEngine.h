#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sound/SoundEngine.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer. Files are read whole through the engine's resource hook
// (FileUtils::getFileData) and decoded from memory: effects once, into memory; the background
// track is streamed from its bytes, which stay loaded while it is the current track.
class MixerSoundEngine : public SoundEngine {
public:
    // Opens the default audio device; null when none opens.
    static std::unique_ptr<MixerSoundEngine> open();
    ~MixerSoundEngine() override;
    MixerSoundEngine(const MixerSoundEngine&) = delete;
    MixerSoundEngine& operator=(const MixerSoundEngine&) = delete;

    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void end() override;

private:
    struct Track;

    MixerSoundEngine();
    Mix_Chunk* effect(const std::string& file);
    void releaseTrack();

    bool m_open = false;
    // A file that failed to load maps to null, so it is not read again on every play.
    std::unordered_map<std::string, Mix_Chunk*> m_effects;
    std::unique_ptr<Track> m_track;
};

}  // namespace engine
