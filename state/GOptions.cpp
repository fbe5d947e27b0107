#include "state/GOptions.h"

#include <cstdio>

#include "engine/platform/FileUtils.h"
#include "foundation/Audio.h"
#include "state/SafeFile.h"

namespace {

constexpr const char* kOptionsFile = "options.dat";

// A stored byte other than 0 counts as on; keeping it as 1 lets the lowest-bit flip turn it
// off again (a stored 2 would flip between 2 and 3 and never reach 0).
uint8_t normalised(int byte) {
    return byte != 0 ? 1 : 0;
}

int MusicSwitch() {
    return CGOptions::Instance()->GetMusic();
}
int SoundFxSwitch() {
    return CGOptions::Instance()->GetSoundFx();
}

// The sound service reads the switches of the process's options at every request, so that
// the first sound may be what builds them; installed before main in every program that has
// the options.
[[maybe_unused]] const CAudio::Switches kReplacedSwitches =
    CAudio::SetSwitches({&MusicSwitch, &SoundFxSwitch});

}  // namespace

CGOptions* CGOptions::Instance() {
    static CGOptions options;
    return &options;
}

CGOptions::CGOptions() {
    SetFileName(kOptionsFile);
    Load();
}

void CGOptions::SetFileName(const std::string& name) {
    std::string dir = engine::FileUtils::getWriteablePath();
    m_fileName = dir.empty() || name.empty() ? std::string() : dir + name;
}

bool CGOptions::Load() {
    if (m_fileName.empty()) {
        return false;
    }
    std::FILE* file = std::fopen(m_fileName.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    bool both = false;
    int music = std::fgetc(file);
    if (music != EOF) {
        m_music = normalised(music);
        int soundFx = std::fgetc(file);
        if (soundFx != EOF) {
            m_soundFx = normalised(soundFx);
            both = true;
        }
    }
    std::fclose(file);
    return both;
}

bool CGOptions::Save() {
    if (!m_dirty || m_fileName.empty()) {
        return false;
    }
    const std::uint8_t bytes[] = {m_music, m_soundFx};
    return SafeFile::Write(m_fileName, bytes, sizeof bytes);
}

void CGOptions::ToggleMusic() {
    m_music ^= 1;
    m_dirty = true;
    CAudio::Instance()->TurnMusic(m_music != 0);
}

void CGOptions::ToggleSoundFx() {
    m_soundFx ^= 1;
    m_dirty = true;
}
