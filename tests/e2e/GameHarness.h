// The game started for real, headless: the shell's hand-overs, the first surface and the
// frames go through the same native entries the JNI glue and the desktop shell call, on the
// sample pack, with storage in a temporary folder. Frames advance by the fixed 1/64 s step;
// touches and keys are injected as the shell reports them; every command the game sends the
// shell is recorded, and the sounds it asks for.
//
// The game's state belongs to the process (its services are built once and live to the end),
// so a process starts the game once: ctest runs every case in a process of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sound/RecordingSoundEngine.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempDir.h"

namespace engine {
class Node;
class Scene;
namespace gl {
class Backend;
}
}  // namespace engine

namespace e2e {

inline constexpr float kFrame = 1.0f / 64;
inline constexpr const char* kPackageName = "com.quarn.ironbulwark2";

class GameHarness {
public:
    // Installs the recorders and the writable directory; nothing of the game starts yet.
    GameHarness();
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // The package the hand-overs give instead of the sample pack; before Start.
    void UsePackage(std::string path) { m_package = std::move(path); }
    // The activity's two hand-overs (the package, storage under the temporary folder).
    void HandOver();
    // The surface: the first one starts the game. renderer null runs without drawing.
    void Surface(int width = 960, int height = 640, engine::gl::Backend* renderer = nullptr);
    // Both hand-overs and the first surface; fails the test when this process started before.
    void Start(int width = 960, int height = 640, engine::gl::Backend* renderer = nullptr);

    // Start, the steps to the main menu, then the scene manager asked for the battle (campaign,
    // battle, difficulty) as level select asks for it; fails the test when a scene does not
    // come.
    void StartBattle(int campaign, int battle, int level);

    void Step(int frames = 1);
    // Steps until the running scene is a T, at most `limit` frames; the frames taken, or -1.
    template <class T>
    int StepUntil(int limit);

    // A finger down and up at a surface pixel (y downwards), in one frame's time.
    void Tap(float x, float y);
    // A tap on the centre of a node, wherever it stands on the screen.
    void Tap(const engine::Node* node);
    bool Key(int key);
    void Pause();
    void Resume();

    // Commands (title and text) since the start, or since the last Take.
    const std::vector<testsupport::ShownMessage>& Commands() const { return m_commands.messages(); }
    std::vector<testsupport::ShownMessage> TakeCommands();
    const std::vector<std::string>& Sounds() const { return m_sound->calls(); }

    engine::Scene* Scene() const;
    template <class T>
    T* SceneAs() const {
        return dynamic_cast<T*>(Scene());
    }

    // Paths of the game's files: in its own storage folder, and in the writable directory.
    std::string AppFile(const std::string& name) const;
    std::string WritableFile(const std::string& name) const;
    const std::string& PackagePath() const { return m_package; }

private:
    testsupport::TempDir m_temp;
    testsupport::MessageBoxRecorder m_commands;
    engine::RecordingSoundEngine* m_sound;  // owned by the engine
    std::string m_package;
    std::size_t m_taken = 0;
};

template <class T>
int GameHarness::StepUntil(int limit) {
    for (int frames = 1; frames <= limit; ++frames) {
        Step();
        if (SceneAs<T>() != nullptr) {
            return frames;
        }
    }
    return -1;
}

}  // namespace e2e
