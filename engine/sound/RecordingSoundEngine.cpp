/*
 * Logs each command as a line and keeps two flags for the music. Paused is only ever set while
 * playing is, because a pause copies the playing flag and start, stop and end clear it.
 */
#include "engine/sound/RecordingSoundEngine.h"

namespace engine {

void RecordingSoundEngine::preloadEffect(const std::string& file) {
    m_calls.push_back("preload " + file);
}

unsigned RecordingSoundEngine::playEffect(const std::string& file, bool loop) {
    m_calls.push_back("effect " + file + (loop ? " loop" : ""));
    // clear() empties the log alone, so ids go on counting after it.
    return ++m_lastEffect;
}

void RecordingSoundEngine::playBackgroundMusic(const std::string& file, bool loop) {
    m_calls.push_back("music " + file + (loop ? " loop" : ""));
    m_playing = true;
    m_paused = false;
}

void RecordingSoundEngine::stopBackgroundMusic(bool releaseData) {
    m_calls.push_back(releaseData ? "stop release" : "stop");
    m_playing = false;
    m_paused = false;
}

void RecordingSoundEngine::pauseBackgroundMusic() {
    m_calls.push_back("pause");
    m_paused = m_playing;
}

void RecordingSoundEngine::resumeBackgroundMusic() {
    m_calls.push_back("resume");
    m_paused = false;
}

void RecordingSoundEngine::end() {
    m_calls.push_back("end");
    m_playing = false;
    m_paused = false;
}

}  // namespace engine
