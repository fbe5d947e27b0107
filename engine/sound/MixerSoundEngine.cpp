/*
 * Plays short effects on mixer channels and one track on the music stream, both from bytes read
 * whole into memory. Effects go through a cache of decoded chunks that lasts until end(); the
 * track is replaced when another file is asked for. m_open guards the public calls, so after end()
 * they do nothing. The destructor runs end() too, and a second run returns at once.
 */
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
        // A missing file and an empty one both give no bytes, and callers test only for that.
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
        // The body runs before the members go, so the decoder is freed while its bytes still
        // exist.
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
        // Undo what has been started so far, since no object exists whose destructor would do it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerSoundEngine>(new MixerSoundEngine());
}

MixerSoundEngine::MixerSoundEngine() : m_open(true) {}

MixerSoundEngine::~MixerSoundEngine() {
    end();
}

Mix_Chunk* MixerSoundEngine::effect(const std::string& file) {
    auto found = m_effects.find(file);
    if (found != m_effects.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = nullptr;
    std::vector<unsigned char> bytes = readResource(file);
    if (!bytes.empty()) {
        // The 1 makes the loader close the source; the chunk holds its own decoded samples, so the
        // bytes may go at return.
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
    }
    m_effects.emplace(file, chunk);
    return chunk;
}

void MixerSoundEngine::preloadEffect(const std::string& file) {
    if (m_open) {
        effect(file);
    }
}

unsigned MixerSoundEngine::playEffect(const std::string& file, bool loop) {
    Mix_Chunk* chunk = m_open ? effect(file) : nullptr;
    if (chunk == nullptr) {
        return 0;
    }
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Channels count from 0, so channel 0 gives id 1 and 15 gives 16; a failure, such as all
    // channels busy, gives -1 and so 0.
    return channel < 0 ? 0 : static_cast<unsigned>(channel) + 1;
}

void MixerSoundEngine::playBackgroundMusic(const std::string& file, bool loop) {
    if (!m_open) {
        return;
    }
    // A loaded track is reused: if paused or finished, it restarts below without a new read. One
    // that failed to load has null music and is read again on the next request.
    if (m_track && m_track->file == file && m_track->music != nullptr) {
        if (isBackgroundMusicPlaying()) {
            return;
        }
    } else {
        releaseTrack();
        m_track = std::make_unique<Track>();
        m_track->file = file;
        m_track->bytes = readResource(file);
        if (!m_track->bytes.empty()) {
            SDL_RWops* source =
                SDL_RWFromConstMem(m_track->bytes.data(), static_cast<int>(m_track->bytes.size()));
            m_track->music = source != nullptr ? Mix_LoadMUS_RW(source, 1) : nullptr;
        }
    }
    if (m_track->music != nullptr) {
        Mix_HaltMusic();
        Mix_PlayMusic(m_track->music, loop ? -1 : 0);
    }
}

void MixerSoundEngine::stopBackgroundMusic(bool releaseData) {
    if (!m_open) {
        return;
    }
    Mix_HaltMusic();
    if (releaseData) {
        releaseTrack();
    }
}

void MixerSoundEngine::pauseBackgroundMusic() {
    if (m_open) {
        Mix_PauseMusic();
    }
}

void MixerSoundEngine::resumeBackgroundMusic() {
    if (m_open) {
        Mix_ResumeMusic();
    }
}

bool MixerSoundEngine::isBackgroundMusicPlaying() const {
    // A paused track still counts as playing to Mix_PlayingMusic, so both answers are needed.
    return m_open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void MixerSoundEngine::releaseTrack() {
    if (m_track) {
        Mix_HaltMusic();
        m_track.reset();
    }
}

void MixerSoundEngine::end() {
    if (!m_open) {
        return;
    }
    // Playback stops before the chunks are freed, and everything loaded is freed before the device
    // closes.
    Mix_HaltChannel(-1);
    releaseTrack();
    for (auto& [file, chunk] : m_effects) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    m_effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
}

}  // namespace engine
