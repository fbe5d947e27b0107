/*
 * Exercises three sound engines behind one interface: a real mixer on generated audio, a recorder
 * that turns calls into text, and a silent one used as the neutral shared engine. The mixer tests
 * never listen to output; they judge by returned ids, the playing state and the number of times
 * each file was read. Those read counts show what the engine caches and when it lets go of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/MixerSoundEngine.h"
#include "engine/sound/RecordingSoundEngine.h"
#include "engine/sound/SilentSoundEngine.h"
#include "support/MemoryResources.h"

namespace {

// A mono 16-bit PCM WAV file of a short tone.
std::vector<unsigned char> toneWav(int milliseconds, double hertz) {
    const int rate = 22050;
    const int samples = rate * milliseconds / 1000;
    std::vector<unsigned char> out;
    // A 44-byte header is followed by 2 bytes per sample. For 100 ms that is 2205 samples, 4410
    // data bytes and 4454 bytes in all.
    out.reserve(44 + size_t(samples) * 2);
    // Writes the lowest byte first by shifting, so the little-endian order that WAV needs does not
    // depend on the host.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out the tag and the size field themselves: 44 - 8 = 36, plus the data.
    put32(uint32_t(36 + samples * 2));
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample; the three must agree
    // for mono 16-bit sound.
    put32(rate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(uint32_t(samples * 2));
    for (int i = 0; i < samples; ++i) {
        // Going through the signed type first keeps the bit pattern of negative samples. The peak
        // of 8000 stays far inside the 16-bit range, so nothing wraps.
        put16(uint16_t(int16_t(8000 * std::sin(2 * M_PI * hertz * i / rate))));
    }
    return out;
}

// Serves sound files from memory through the engine's resource hook and counts the reads.
class MixerSoundEngineTest : public testing::Test {
protected:
    void SetUp() override {
        // The dummy driver opens on any machine, with or without a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The files are registered and the driver is chosen before the engine opens. The two music
        // tracks last 2 s, much longer than a test needs between calls.
        m_files.add("click.wav", toneWav(100, 880));
        m_files.add("theme.wav", toneWav(2000, 220));
        m_files.add("other.wav", toneWav(2000, 330));
        m_sound = engine::MixerSoundEngine::open();
        // A fatal failure here keeps the test body from running with a null engine.
        ASSERT_NE(m_sound, nullptr);
    }

    // Closes the engine while the in-memory files are still there.
    void TearDown() override { m_sound.reset(); }

    testsupport::MemoryResources m_files;
    std::unique_ptr<engine::MixerSoundEngine> m_sound;
};

TEST_F(MixerSoundEngineTest, EffectsAreReadOnceAndPlayWithNonZeroIds) {
    m_sound->preloadEffect("click.wav");
    // The preload accounts for the one read; both plays below must be served from what it loaded.
    EXPECT_EQ(m_files.reads("click.wav"), 1);
    unsigned first = m_sound->playEffect("click.wav", false);
    unsigned second = m_sound->playEffect("click.wav", false);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);  // both play at once, on two channels
    EXPECT_EQ(m_files.reads("click.wav"), 1);
}

TEST_F(MixerSoundEngineTest, AMissingOrUndecodableEffectPlaysNothingAndIsNotReadAgain) {
    // The bytes begin with the right tag but break off after it, so this file is found and fails
    // in decoding, while the other name fails in the lookup.
    m_files.add("broken.wav", std::vector<uint8_t>{'R', 'I', 'F', 'F', 1, 2, 3});
    for (const char* name : {"missing.wav", "broken.wav"}) {
        EXPECT_EQ(m_sound->playEffect(name, false), 0u) << name;
        EXPECT_EQ(m_sound->playEffect(name, false), 0u) << name;
        // The count covers attempts, so even the missing file shows 1. A second would mean that
        // the failure was not remembered.
        EXPECT_EQ(m_files.reads(name), 1) << name;
    }
}

TEST_F(MixerSoundEngineTest, MusicPausesResumesAndKeepsItsDataWhenStopped) {
    m_sound->playBackgroundMusic("theme.wav", true);
    EXPECT_TRUE(m_sound->isBackgroundMusicPlaying());
    m_sound->pauseBackgroundMusic();
    EXPECT_FALSE(m_sound->isBackgroundMusicPlaying());
    m_sound->resumeBackgroundMusic();
    EXPECT_TRUE(m_sound->isBackgroundMusicPlaying());

    // The argument decides whether the track's data is dropped: after false the replay needs no
    // new read, after true it makes the count 2.
    m_sound->stopBackgroundMusic(false);
    EXPECT_FALSE(m_sound->isBackgroundMusicPlaying());
    m_sound->playBackgroundMusic("theme.wav", true);
    EXPECT_TRUE(m_sound->isBackgroundMusicPlaying());
    EXPECT_EQ(m_files.reads("theme.wav"), 1);

    m_sound->stopBackgroundMusic(true);
    m_sound->playBackgroundMusic("theme.wav", true);
    EXPECT_EQ(m_files.reads("theme.wav"), 2);
}

TEST_F(MixerSoundEngineTest, AnotherTrackReplacesTheCurrentOne) {
    m_sound->playBackgroundMusic("theme.wav", true);
    m_sound->playBackgroundMusic("other.wav", false);
    EXPECT_TRUE(m_sound->isBackgroundMusicPlaying());
    EXPECT_EQ(m_files.reads("other.wav"), 1);
    // A track that cannot be loaded still ends the one that was playing, so the result is silence
    // and not the old music.
    m_sound->playBackgroundMusic("missing.wav", true);
    EXPECT_FALSE(m_sound->isBackgroundMusicPlaying());
}

TEST_F(MixerSoundEngineTest, AfterEndEveryCallDoesNothing) {
    m_sound->playBackgroundMusic("theme.wav", true);
    m_sound->end();
    EXPECT_FALSE(m_sound->isBackgroundMusicPlaying());
    // Zero is the id for nothing played. The read counts below stay at 0, which shows that the
    // calls return before they look for a file.
    EXPECT_EQ(m_sound->playEffect("click.wav", false), 0u);
    m_sound->playBackgroundMusic("other.wav", true);
    m_sound->resumeBackgroundMusic();
    EXPECT_FALSE(m_sound->isBackgroundMusicPlaying());
    EXPECT_EQ(m_files.reads("click.wav"), 0);
    EXPECT_EQ(m_files.reads("other.wav"), 0);
    // Ending twice must be harmless.
    m_sound->end();
}

TEST(SoundEngineShared, TheInstalledEngineIsTheSharedOne) {
    auto recorder = std::make_unique<engine::RecordingSoundEngine>();
    // Taken before the move, because the unique pointer is empty once ownership has passed to the
    // shared slot.
    engine::RecordingSoundEngine* seen = recorder.get();
    engine::SoundEngine::setShared(std::move(recorder));
    EXPECT_EQ(&engine::SoundEngine::shared(), seen);
    engine::SoundEngine::shared().playEffect("a.mp3", false);
    EXPECT_EQ(seen->calls(), std::vector<std::string>{"effect a.mp3"});
    // The slot is global, so a silent engine is left there for later tests. The recorder is no
    // longer used through the raw pointer after this.
    engine::SoundEngine::setShared(std::make_unique<engine::SilentSoundEngine>());
}

TEST(RecordingSoundEngine, WritesEveryCallAndTracksTheMusic) {
    engine::RecordingSoundEngine sound;
    sound.preloadEffect("a.mp3");
    // Ids count up from 1, and the preload before it does not use one up.
    EXPECT_EQ(sound.playEffect("a.mp3", false), 1u);
    EXPECT_EQ(sound.playEffect("b.mp3", true), 2u);
    sound.playBackgroundMusic("m.mp3", true);
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    sound.pauseBackgroundMusic();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    sound.resumeBackgroundMusic();
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    sound.stopBackgroundMusic(false);
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
    sound.playBackgroundMusic("n.mp3", false);
    sound.stopBackgroundMusic(true);
    sound.end();
    // Looping and releasing add a word to the entry, while their false forms add nothing. Queries
    // such as isBackgroundMusicPlaying leave no trace.
    EXPECT_EQ(sound.calls(),
              (std::vector<std::string>{"preload a.mp3", "effect a.mp3", "effect b.mp3 loop",
                                        "music m.mp3 loop", "pause", "resume", "stop",
                                        "music n.mp3", "stop release", "end"}));
}

}  // namespace
