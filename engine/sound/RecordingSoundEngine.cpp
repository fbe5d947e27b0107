#include "engine/sound/RecordingSoundEngine.h"

namespace engine {

void RecordingSoundEngine::preloadEffect(const std::string& file) {
    calls_.push_back("preload " + file);
}

unsigned RecordingSoundEngine::playEffect(const std::string& file, bool loop) {
    calls_.push_back("effect " + file + (loop ? " loop" : ""));
    return ++lastEffect_;
}

void RecordingSoundEngine::playBackgroundMusic(const std::string& file, bool loop) {
    calls_.push_back("music " + file + (loop ? " loop" : ""));
    playing_ = true;
    paused_ = false;
}

void RecordingSoundEngine::stopBackgroundMusic(bool releaseData) {
    calls_.push_back(releaseData ? "stop release" : "stop");
    playing_ = false;
    paused_ = false;
}

void RecordingSoundEngine::pauseBackgroundMusic() {
    calls_.push_back("pause");
    paused_ = playing_;
}

void RecordingSoundEngine::resumeBackgroundMusic() {
    calls_.push_back("resume");
    paused_ = false;
}

void RecordingSoundEngine::end() {
    calls_.push_back("end");
    playing_ = false;
    paused_ = false;
}

}  // namespace engine
