/*
 * Checks the sound service against a recording engine that keeps each call as a line of text, such
 * as "effect click.mp3" or "music level2.mp3 loop". The fixture installs the recorder, switches
 * both options on, builds the service and then clears the list, so a test compares the calls it
 * caused itself. Effects requested while their switch is off are dropped, whereas a music request
 * is remembered until music is turned on. The options and the service's switch readers belong to
 * the process, so tests that change them have to mind what they leave behind.
 */
#include "foundation/Audio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sound/RecordingSoundEngine.h"
#include "state/GOptions.h"

namespace {

using Calls = std::vector<std::string>;

// Each test gets a fresh recording engine and a service of its own; the options are the
// process's one options object, switched to what the test needs.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        auto recorder = std::make_unique<engine::RecordingSoundEngine>();
        // Ownership moves to the shared engine on the next line, so a plain pointer is kept for
        // reading the calls.
        sound = recorder.get();
        engine::SoundEngine::setShared(std::move(recorder));
        setOptions(true, true);
        // Built after the recorder is installed, because the constructor already calls the engine
        // to preload the effects.
        audio = std::make_unique<CAudio>();
        // Drops the preload lines the constructor has just recorded.
        sound->clear();
    }

    // The options are changed by toggles, so each one is flipped only when its present value
    // differs; an unconditional toggle would turn a wanted setting off.
    static void setOptions(bool music, bool soundFx) {
        CGOptions* options = CGOptions::Instance();
        if ((options->GetMusic() != 0) != music) {
            options->ToggleMusic();
        }
        if ((options->GetSoundFx() != 0) != soundFx) {
            options->ToggleSoundFx();
        }
    }

    engine::RecordingSoundEngine* sound = nullptr;
    std::unique_ptr<CAudio> audio;
};

TEST_F(AudioTest, ConstructionPreloadsTheElevenEffectsInOrderAndDestructionEndsTheEngine) {
    // The fixture's service goes first and its "end" line is cleared, so what follows comes from
    // the local object alone.
    audio.reset();
    sound->clear();
    {
        CAudio fresh;
        EXPECT_EQ(sound->calls(),
                  (Calls{"preload click.mp3", "preload jetpassby.mp3", "preload victory.mp3",
                         "preload buy.mp3", "preload rocket_launch.mp3", "preload tank.mp3",
                         "preload bomb.mp3", "preload gun1.mp3", "preload gun2.mp3",
                         "preload gun3.mp3", "preload wave.mp3"}));
        sound->clear();
    }
    // The closing brace above destroyed the local service, and its destructor recorded this call.
    EXPECT_EQ(sound->calls(), Calls{"end"});
}

TEST_F(AudioTest, EachNamedEffectPlaysItsFileOnceAndAnswersTheEngineId) {
    struct Case {
        unsigned (CAudio::*play)();
        const char* file;
    } cases[] = {{&CAudio::ButtonClick, "click.mp3"},
                 {&CAudio::JetPassBy, "jetpassby.mp3"},
                 {&CAudio::Victory, "victory.mp3"},
                 {&CAudio::Buy, "buy.mp3"},
                 {&CAudio::Missile, "rocket_launch.mp3"},
                 {&CAudio::Tank, "tank.mp3"},
                 {&CAudio::Bomb, "bomb.mp3"},
                 {&CAudio::Gun1, "gun1.mp3"},
                 {&CAudio::Gun2, "gun2.mp3"},
                 {&CAudio::Gun3, "gun3.mp3"},
                 {&CAudio::Wave, "wave.mp3"}};
    unsigned id = 0;
    for (const Case& c : cases) {
        sound->clear();
        // The new recorder numbers effects from 1 and clearing its calls does not restart the
        // count, so the eleven cases answer 1 to 11.
        EXPECT_EQ(((*audio).*c.play)(), ++id) << c.file;
        EXPECT_EQ(sound->calls(), Calls{std::string("effect ") + c.file});
    }
}

TEST_F(AudioTest, EffectsAreSilentWhileSoundEffectsAreOff) {
    setOptions(true, false);
    // An answer of 0 means nothing was played; the engine is not even called.
    EXPECT_EQ(audio->ButtonClick(), 0u);
    EXPECT_EQ(audio->PlaySoundFx("bomb.mp3"), 0u);
    EXPECT_TRUE(sound->calls().empty());
    setOptions(true, true);
    EXPECT_NE(audio->ButtonClick(), 0u);
}

TEST_F(AudioTest, WithoutReadersBothSwitchesCountAsOn) {
    setOptions(false, false);
    // The call hands back the readers it replaced. They are kept because the switches are static
    // and would otherwise stay empty for later tests.
    const CAudio::Switches options = CAudio::SetSwitches({});
    sound->clear();
    EXPECT_NE(audio->ButtonClick(), 0u);
    audio->LevelMusic(3);
    EXPECT_EQ(sound->calls(), (Calls{"effect click.mp3", "music level3.mp3 loop"}));
    // What was replaced are the options' readers: with them back, both are off again.
    CAudio::SetSwitches(options);
    sound->clear();
    EXPECT_EQ(audio->ButtonClick(), 0u);
    audio->LevelMusic(3);
    EXPECT_TRUE(sound->calls().empty());
    setOptions(true, true);
}

TEST_F(AudioTest, MusicRequestedWhileOffIsRememberedAndStartedByTurningMusicOn) {
    setOptions(false, true);
    sound->clear();
    // The request does not reach the engine, but its track name is kept for later.
    audio->LevelMusic(2);
    EXPECT_TRUE(sound->calls().empty());
    // The options' toggle flips the switch before it turns the music on.
    setOptions(true, true);
    sound->clear();
    // No track is named here: level2.mp3 comes from the request made while music was off.
    audio->TurnMusic(true);
    EXPECT_EQ(sound->calls(), Calls{"music level2.mp3 loop"});
}

// The level number goes into the file name without padding, so 1 gives level1.mp3 and 10 gives
// level10.mp3. The last request passes false and its line therefore lacks "loop".
TEST_F(AudioTest, MusicRequestsNameTheirTracks) {
    audio->StartMusic();
    audio->LevelMusic(1);
    audio->LevelMusic(10);
    audio->PlayMusic("once.mp3", false);
    EXPECT_EQ(sound->calls(), (Calls{"music startmusic.mp3 loop", "music level1.mp3 loop",
                                     "music level10.mp3 loop", "music once.mp3"}));
}

TEST_F(AudioTest, TurningMusicOnBeforeAnyRequestPlaysNothing) {
    // With no track remembered there is nothing to start, so the engine gets no call.
    audio->TurnMusic(true);
    EXPECT_TRUE(sound->calls().empty());
}

TEST_F(AudioTest, StoppingKeepsTheTrackSoTurningMusicOnRestartsItLooped) {
    audio->PlayMusic("once.mp3", false);
    audio->TurnMusic(false);
    audio->TurnMusic(true);
    audio->StopMusic();
    audio->TurnMusic(true);
    // The track was first played once, yet both restarts loop it: the name is remembered, not the
    // loop flag. Turning music off and stopping it record the same "stop", and neither forgets the
    // name.
    EXPECT_EQ(sound->calls(), (Calls{"music once.mp3", "stop", "music once.mp3 loop", "stop",
                                     "music once.mp3 loop"}));
}

// Unlike music requests, these two calls are passed on whatever the music switch says.
TEST_F(AudioTest, PauseAndResumeReachTheEngineWhileMusicIsOff) {
    setOptions(false, true);
    sound->clear();
    audio->Pause();
    audio->Resume();
    EXPECT_EQ(sound->calls(), (Calls{"pause", "resume"}));
}

TEST_F(AudioTest, DeathAndCoinHooksMakeNoSound) {
    audio->Die();
    audio->Coin();
    EXPECT_TRUE(sound->calls().empty());
}

// The constructor is public, as the fixture shows, so this promises the same object on every call,
// not that no other service exists.
TEST_F(AudioTest, InstanceIsOneServiceForTheProcess) {
    EXPECT_EQ(CAudio::Instance(), CAudio::Instance());
    EXPECT_NE(CAudio::Instance(), nullptr);
}

}  // namespace
