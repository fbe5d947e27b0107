// The application object the engine runs: its four hooks bring up the game on the first
// surface and carry it to the background and back. It holds no state of its own.
#pragma once

#include "engine/director/Application.h"

class CGameApp : public engine::Application {
public:
    // Nothing to set up before the launch.
    bool initInstance() override;
    // Sets the two-dimensional projection without depth test and the 1/60 s frame interval,
    // clears the hub's background flag, then builds the scene manager (the game's start-up
    // work) and shows the first scene.
    bool applicationDidFinishLaunching() override;
    // Pauses the music, sets the hub's background flag, then pauses the game (which counts the
    // play time and writes the save files).
    void applicationDidEnterBackground() override;
    // Resumes the music and the game, then clears the hub's background flag.
    void applicationWillEnterForeground() override;
};
