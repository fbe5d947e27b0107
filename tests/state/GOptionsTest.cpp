/*
 * Checks the music and effects switches: how they are read from and written to a two-byte file,
 * and how the music switch drives the sound. Each test gets an empty writable directory and a
 * recording sound engine, set before any options object is used. Tests of the file use local
 * objects, while tests of the music go through the shared options and audio instances, whose state
 * carries over from one test to the next.
 */
#include "state/GOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/sound/RecordingSoundEngine.h"
#include "foundation/Audio.h"
#include "support/TempDir.h"

namespace {

using engine::FileUtils;
using Calls = std::vector<std::string>;

// Options over a fresh writable directory, with the sound recorded.
class GOptionsTest : public testsupport::TempDirTest {
protected:
    void SetUp() override {
        m_previousDir = FileUtils::getWriteablePath();
        FileUtils::setWriteablePath(temp.path() + "/");
        auto recorder = std::make_unique<engine::RecordingSoundEngine>();
        // The plain pointer is taken before ownership moves to the sound engine, and is valid only
        // while this recorder remains the shared one.
        sound = recorder.get();
        engine::SoundEngine::setShared(std::move(recorder));
    }
    // The writable path is global, so it is put back for the tests that follow.
    void TearDown() override { FileUtils::setWriteablePath(m_previousDir); }

    std::string optionsFile() const { return temp.file("options.dat"); }
    void store(const std::string& bytes) const { temp.write("options.dat", bytes); }
    std::string stored() const { return temp.read("options.dat"); }
    bool exists() const { return std::filesystem::exists(optionsFile()); }

    engine::RecordingSoundEngine* sound = nullptr;

private:
    std::string m_previousDir;
};

// The first byte is music, the second effects. Both start at 1, and a missing byte leaves its
// switch alone: a single zero byte gives music 0 and effects 1, and Load still answers false
// because the pair is incomplete.
TEST_F(GOptionsTest, LoadReadsTheTwoBytesAndKeepsWhatIsMissing) {
    struct Case {
        const char* what;
        bool file;
        std::string bytes;
        int music;
        int soundFx;
        bool loaded;
    } cases[] = {
        {"no file", false, "", 1, 1, false},
        {"empty file", true, "", 1, 1, false},
        {"one byte", true, std::string(1, '\0'), 0, 1, false},
        {"music off", true, std::string("\0\1", 2), 0, 1, true},
        {"effects off", true, std::string("\1\0", 2), 1, 0, true},
        {"both off", true, std::string("\0\0", 2), 0, 0, true},
        {"further bytes ignored", true, std::string("\0\1\7\7", 4), 0, 1, true},
        {"non-zero bytes count as on", true, std::string("\2\x80", 2), 1, 1, true},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(optionsFile());
        if (c.file) {
            store(c.bytes);
        }
        // Made after the case's file is in place, since the getters must give the stored values
        // before Load is called explicitly.
        CGOptions options;
        EXPECT_EQ(options.GetMusic(), c.music) << c.what;
        EXPECT_EQ(options.GetSoundFx(), c.soundFx) << c.what;
        EXPECT_EQ(options.Load(), c.loaded) << c.what;
    }
}

TEST_F(GOptionsTest, FirstStartWithoutTouchingASwitchWritesNoFile) {
    CGOptions options;
    EXPECT_EQ(options.GetMusic(), 1);
    EXPECT_EQ(options.GetSoundFx(), 1);
    EXPECT_FALSE(options.Save());
    EXPECT_FALSE(exists());
}

// Two flips bring music back to 1, yet Save still writes: a flip marks the options as changed,
// whatever value results. The mark outlasts a successful save, so the removed file is written
// again.
TEST_F(GOptionsTest, AFlipMakesEverySaveWriteTheFile) {
    CGOptions options;
    options.ToggleMusic();
    options.ToggleMusic();
    EXPECT_TRUE(options.Save());
    EXPECT_EQ(stored(), std::string("\1\1", 2));
    std::filesystem::remove(optionsFile());
    EXPECT_TRUE(options.Save());
    EXPECT_EQ(stored(), std::string("\1\1", 2));
}

// The stored music 0 is kept and effects go from 1 to 0. The two extra bytes must not survive the
// write.
TEST_F(GOptionsTest, SavingAfterAFlipShortensALongFileToTwoBytes) {
    store(std::string("\0\1\7\7", 4));
    CGOptions options;
    options.ToggleSoundFx();
    EXPECT_TRUE(options.Save());
    EXPECT_EQ(stored(), std::string("\0\0", 2));
}

// A stored 2 counts as on, so one flip has to give 0. Flipping just the lowest bit would give 3,
// which is still on.
TEST_F(GOptionsTest, AStoredTwoCanBeSwitchedOff) {
    store(std::string("\2\2", 2));
    CGOptions options;
    options.ToggleMusic();
    options.ToggleSoundFx();
    EXPECT_EQ(options.GetMusic(), 0);
    EXPECT_EQ(options.GetSoundFx(), 0);
    EXPECT_TRUE(options.Save());
    EXPECT_EQ(stored(), std::string("\0\0", 2));
}

TEST_F(GOptionsTest, LoadingDoesNotMarkTheOptionsChanged) {
    store(std::string("\0\0", 2));
    CGOptions options;
    EXPECT_TRUE(options.Load());
    EXPECT_FALSE(options.Save());
}

// The directory does not exist yet, so the write fails. The change stays pending, and the same
// object can save it once the directory is there.
TEST_F(GOptionsTest, AFailedSaveKeepsTheSwitchesAndTheNextSaveTriesAgain) {
    FileUtils::setWriteablePath(temp.path() + "/later/");
    CGOptions options;
    options.ToggleSoundFx();
    EXPECT_FALSE(options.Save());
    EXPECT_EQ(options.GetSoundFx(), 0);
    std::filesystem::create_directory(temp.file("later"));
    EXPECT_TRUE(options.Save());
    EXPECT_EQ(temp.read("later/options.dat"), std::string("\1\0", 2));
}

TEST_F(GOptionsTest, WithoutAWritableDirectoryNothingIsReadOrWritten) {
    FileUtils::setWriteablePath("");
    CGOptions options;
    options.ToggleMusic();
    EXPECT_FALSE(options.Load());
    EXPECT_FALSE(options.Save());
}

TEST_F(GOptionsTest, TheMusicSwitchStopsAndRestartsTheLastRequestedTrack) {
    CGOptions* options = CGOptions::Instance();
    // The shared options may come from an earlier test in either position, so the switch is first
    // brought to on.
    if (options->GetMusic() == 0) {
        options->ToggleMusic();
    }
    CAudio::Instance()->LevelMusic(1);
    // Drops the calls made while setting up, so the log starts with the flip.
    sound->clear();
    options->ToggleMusic();
    EXPECT_EQ(options->GetMusic(), 0);
    EXPECT_EQ(sound->calls(), Calls{"stop"});
    // Requested while music is off, this track makes no sound call but replaces level 1 as the one
    // to resume.
    CAudio::Instance()->StartMusic();
    options->ToggleMusic();
    EXPECT_EQ(sound->calls(), (Calls{"stop", "music startmusic.mp3 loop"}));
}

TEST_F(GOptionsTest, SwitchingMusicOnPlaysTheTrackRequestedWhileItWasOff) {
    CGOptions* options = CGOptions::Instance();
    if (options->GetMusic() != 0) {
        options->ToggleMusic();
    }
    sound->clear();
    CAudio::Instance()->LevelMusic(2);
    // The request is silent while music is off. Only the flip below plays it.
    EXPECT_TRUE(sound->calls().empty());
    options->ToggleMusic();
    EXPECT_EQ(sound->calls(), Calls{"music level2.mp3 loop"});
}

TEST_F(GOptionsTest, TheEffectsSwitchOnlyFlips) {
    CGOptions options;
    options.ToggleSoundFx();
    EXPECT_EQ(options.GetSoundFx(), 0);
    EXPECT_EQ(options.GetMusic(), 1);
    // Unlike the music switch, this one makes no call to the sound engine.
    EXPECT_TRUE(sound->calls().empty());
}

}  // namespace
