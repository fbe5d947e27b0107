#include "engine/sound/MixerSoundEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>

#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

constexpr int kChannels = 16;

std::vector<unsigned char> readResource(const std::string& file) {
    std::size_t size = 0;
    std::unique_ptr<unsigned char[]> data = FileUtils::getFileData(file.c_str(), "rb", &size);
    if (!data) {
        return {};
    }
    return std::vector<unsigned char>(data.get(), data.get() + size);
}

}  // namespace

// The current background track. SDL2_mixer streams from the bytes while it plays, so they
// live exactly as long as the decoder that reads them.
struct MixerSoundEngine::Track {
    std::string file;
    std::vector<unsigned char> bytes;
    Mix_Music* music = nullptr;

    ~Track() {
        if (music != nullptr) {
            Mix_FreeMusic(music);
        }
    }
};

std::unique_ptr<MixerSoundEngine> MixerSoundEngine::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerSoundEngine>(new MixerSoundEngine());
}

MixerSoundEngine::MixerSoundEngine() : open_(true) {}

MixerSoundEngine::~MixerSoundEngine() {
    end();
}

Mix_Chunk* MixerSoundEngine::effect(const std::string& file) {
    auto found = effects_.find(file);
    if (found != effects_.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = nullptr;
    std::vector<unsigned char> bytes = readResource(file);
    if (!bytes.empty()) {
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
    }
    effects_.emplace(file, chunk);
    return chunk;
}

void MixerSoundEngine::preloadEffect(const std::string& file) {
    if (open_) {
        effect(file);
    }
}

unsigned MixerSoundEngine::playEffect(const std::string& file, bool loop) {
    Mix_Chunk* chunk = open_ ? effect(file) : nullptr;
    if (chunk == nullptr) {
        return 0;
    }
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    return channel < 0 ? 0 : static_cast<unsigned>(channel) + 1;
}

void MixerSoundEngine::playBackgroundMusic(const std::string& file, bool loop) {
    if (!open_) {
        return;
    }
    if (track_ && track_->file == file && track_->music != nullptr) {
        if (isBackgroundMusicPlaying()) {
            return;
        }
    } else {
        releaseTrack();
        track_ = std::make_unique<Track>();
        track_->file = file;
        track_->bytes = readResource(file);
        if (!track_->bytes.empty()) {
            SDL_RWops* source =
                SDL_RWFromConstMem(track_->bytes.data(), static_cast<int>(track_->bytes.size()));
            track_->music = source != nullptr ? Mix_LoadMUS_RW(source, 1) : nullptr;
        }
    }
    if (track_->music != nullptr) {
        Mix_HaltMusic();
        Mix_PlayMusic(track_->music, loop ? -1 : 0);
    }
}

void MixerSoundEngine::stopBackgroundMusic(bool releaseData) {
    if (!open_) {
        return;
    }
    Mix_HaltMusic();
    if (releaseData) {
        releaseTrack();
    }
}

void MixerSoundEngine::pauseBackgroundMusic() {
    if (open_) {
        Mix_PauseMusic();
    }
}

void MixerSoundEngine::resumeBackgroundMusic() {
    if (open_) {
        Mix_ResumeMusic();
    }
}

bool MixerSoundEngine::isBackgroundMusicPlaying() const {
    return open_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void MixerSoundEngine::releaseTrack() {
    if (track_) {
        Mix_HaltMusic();
        track_.reset();
    }
}

void MixerSoundEngine::end() {
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    releaseTrack();
    for (auto& [file, chunk] : effects_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

}  // namespace engine
