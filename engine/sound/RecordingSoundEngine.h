#pragma once

#include <string>
#include <vector>

#include "engine/sound/SoundEngine.h"

namespace engine {

// A sound engine for tests: plays nothing and writes down every call, in order, as one line:
//   "preload <file>", "effect <file>" or "effect <file> loop",
//   "music <file>" or "music <file> loop", "stop" or "stop release", "pause", "resume", "end".
// Effect ids count up from 1. It keeps the music state the calls imply.
class RecordingSoundEngine : public SoundEngine {
public:
    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return m_playing && !m_paused; }
    void end() override;

    const std::vector<std::string>& calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

private:
    std::vector<std::string> m_calls;
    unsigned m_lastEffect = 0;
    bool m_playing = false;
    bool m_paused = false;
};

}  // namespace engine
