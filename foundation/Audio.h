// The game's one sound service: every effect and background track goes through it. Effects
// play only while the sound-effects option is on, music only while the music option is on;
// the last requested track is remembered so that switching music back on restarts it. The
// options live above this layer: they install the readers of their two switches.
#pragma once

#include <string>

class CAudio {
public:
    // The readers of the player's two switches (non-zero is on), called at every request so
    // that the first sound may be what builds the options. A missing reader counts as on.
    struct Switches {
        int (*music)() = nullptr;
        int (*soundFx)() = nullptr;
    };
    // Installs the readers for every service of the process; returns the ones replaced.
    static Switches SetSwitches(const Switches& switches);

    // The one service of the process, built on first use and destroyed at exit.
    static CAudio* Instance();

    // The game uses Instance(); tests build their own to watch construction and destruction.
    // Preloads the eleven effects in the order of the table in Audio.cpp.
    CAudio();
    // Ends the sound engine.
    ~CAudio();
    CAudio(const CAudio&) = delete;
    CAudio& operator=(const CAudio&) = delete;

    // Plays an effect once while sound effects are on; the engine's effect id, 0 when nothing
    // played.
    unsigned int PlaySoundFx(const std::string& file);
    unsigned int ButtonClick();
    unsigned int JetPassBy();
    unsigned int Victory();
    unsigned int Buy();
    unsigned int Missile();
    unsigned int Tank();
    unsigned int Bomb();
    unsigned int Gun1();
    unsigned int Gun2();
    unsigned int Gun3();
    unsigned int Wave();

    // Remembers the track as the current music, then plays it while music is on.
    void PlayMusic(const std::string& file, bool loop);
    void StartMusic();
    // "level" + n + ".mp3", looped.
    void LevelMusic(int n);
    // Off stops the music (the engine keeps the track loaded); on replays the current music,
    // looped, when there is one.
    void TurnMusic(bool on);
    void StopMusic();
    // Reach the engine whatever the options say.
    void Pause();
    void Resume();

    // Hooks of an enemy's death and of a coin drop; they play nothing.
    void Die() {}
    void Coin() {}

private:
    std::string m_currentMusic;
};
