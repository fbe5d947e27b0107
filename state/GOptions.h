// The player's two settings, background music and sound effects, each on or off, kept in the
// options file "options.dat" in the engine's writable directory: two bytes, music then sound
// effects, without header.
#pragma once

#include <cstdint>
#include <string>

class CGOptions {
public:
    // The one options object, built (and its file read) on first use.
    static CGOptions* Instance();

    // Both switches on, then the file is read. The game uses Instance(); tests build their own
    // over files of their own.
    CGOptions();
    // Writes nothing.
    ~CGOptions() = default;
    CGOptions(const CGOptions&) = delete;
    CGOptions& operator=(const CGOptions&) = delete;

    // File name := the writable directory (ending in "/") followed by name; stays empty for an
    // empty name and while the engine has no writable directory, so that nothing is written
    // elsewhere. Without a file name nothing is read or written.
    void SetFileName(const std::string& name);
    // Reads the two bytes; true when both came. A byte read is normalised to 0 or 1. What could
    // not be read keeps its value.
    bool Load();
    // Writes the two bytes when a switch was flipped since construction (the whole file at
    // once, never half of it); true when both bytes were written. The dirty flag stays set.
    bool Save();

    int GetMusic() const { return m_music; }
    int GetSoundFx() const { return m_soundFx; }
    // Flips the music switch and turns the music off or back on at once.
    void ToggleMusic();
    void ToggleSoundFx();

private:
    uint8_t m_music = 1;
    uint8_t m_soundFx = 1;
    bool m_dirty = false;
    std::string m_fileName;
};
