/*
 * The effect methods all end in PlaySoundFx and the methods that start a track in PlayMusic; both
 * ask the installed switch reader at the moment of the call and then go to the shared SoundEngine.
 * The readers sit in one process-wide variable and so apply to every CAudio, while the remembered
 * track belongs to the object.
 */
#include "foundation/Audio.h"

#include "engine/sound/SoundEngine.h"

namespace {

// The effects, in the order they are preloaded.
constexpr const char* kClick = "click.mp3";
constexpr const char* kJetPassBy = "jetpassby.mp3";
constexpr const char* kVictory = "victory.mp3";
constexpr const char* kBuy = "buy.mp3";
constexpr const char* kMissile = "rocket_launch.mp3";
constexpr const char* kTank = "tank.mp3";
constexpr const char* kBomb = "bomb.mp3";
constexpr const char* kGun1 = "gun1.mp3";
constexpr const char* kGun2 = "gun2.mp3";
constexpr const char* kGun3 = "gun3.mp3";
constexpr const char* kWave = "wave.mp3";
// An effect has to be listed here to be preloaded; PlaySoundFx itself takes any file name.
constexpr const char* kEffects[] = {kClick, kJetPassBy, kVictory, kBuy,  kMissile, kTank,
                                    kBomb,  kGun1,      kGun2,    kGun3, kWave};

constexpr const char* kStartMusic = "startmusic.mp3";

engine::SoundEngine& sound() {
    return engine::SoundEngine::shared();
}

// Set before main by the options, which may be built later than any service.
constinit CAudio::Switches installedSwitches;

bool IsOn(int (*reader)()) {
    return reader == nullptr || reader() != 0;
}

}  // namespace

CAudio::Switches CAudio::SetSwitches(const Switches& switches) {
    // The old pair is handed back so that a caller can reinstall it later.
    const Switches replaced = installedSwitches;
    installedSwitches = switches;
    return replaced;
}

CAudio* CAudio::Instance() {
    static CAudio audio;
    return &audio;
}

CAudio::CAudio() {
    for (const char* file : kEffects) {
        sound().preloadEffect(file);
    }
}

CAudio::~CAudio() {
    // This reaches the shared engine, not one private to this object.
    sound().end();
}

unsigned int CAudio::PlaySoundFx(const std::string& file) {
    if (!IsOn(installedSwitches.soundFx)) {
        return 0;
    }
    return sound().playEffect(file, false);
}

unsigned int CAudio::ButtonClick() {
    return PlaySoundFx(kClick);
}
unsigned int CAudio::JetPassBy() {
    return PlaySoundFx(kJetPassBy);
}
unsigned int CAudio::Victory() {
    return PlaySoundFx(kVictory);
}
unsigned int CAudio::Buy() {
    return PlaySoundFx(kBuy);
}
unsigned int CAudio::Missile() {
    return PlaySoundFx(kMissile);
}
unsigned int CAudio::Tank() {
    return PlaySoundFx(kTank);
}
unsigned int CAudio::Bomb() {
    return PlaySoundFx(kBomb);
}
unsigned int CAudio::Gun1() {
    return PlaySoundFx(kGun1);
}
unsigned int CAudio::Gun2() {
    return PlaySoundFx(kGun2);
}
unsigned int CAudio::Gun3() {
    return PlaySoundFx(kGun3);
}
unsigned int CAudio::Wave() {
    return PlaySoundFx(kWave);
}

void CAudio::PlayMusic(const std::string& file, bool loop) {
    // Stored before the switch is asked, so a track requested while music is off is the one
    // TurnMusic starts later.
    m_currentMusic = file;
    if (IsOn(installedSwitches.music)) {
        sound().playBackgroundMusic(file, loop);
    }
}

void CAudio::StartMusic() {
    PlayMusic(kStartMusic, true);
}

void CAudio::LevelMusic(int n) {
    // Level 3 plays "level3.mp3".
    PlayMusic("level" + std::to_string(n) + ".mp3", true);
}

void CAudio::TurnMusic(bool on) {
    if (!on) {
        StopMusic();
    } else if (!m_currentMusic.empty()) {
        // PlayMusic asks the music switch again, so the option must already read as on when this
        // is called, or nothing starts.
        PlayMusic(m_currentMusic, true);
    }
}

void CAudio::StopMusic() {
    // m_currentMusic is left as it is, which is what lets TurnMusic(true) restart the track.
    sound().stopBackgroundMusic(false);
}

void CAudio::Pause() {
    sound().pauseBackgroundMusic();
}

void CAudio::Resume() {
    sound().resumeBackgroundMusic();
}
