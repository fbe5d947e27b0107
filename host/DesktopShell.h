// The desktop shell: plays the Java shell's part so the game runs in a window on a PC. It hands
// over the environment and the package path, reports the surface, feeds the mouse as one
// finger and Escape and F10 as the back and menu keys, pauses the game while the window is
// hidden, answers the game's commands (see Commands) and draws a frame per display refresh,
// or per fixed step for automation.
#pragma once

#include <string>
#include <vector>

#include "engine/gl/OpenGLBackend.h"
#include "host/Commands.h"
#include "host/Options.h"
#include "host/Script.h"
#include "host/Window.h"
#include "platform/FrameClock.h"

union SDL_Event;

namespace desktop {

class DesktopShell {
public:
    explicit DesktopShell(const Options& options);
    // Lets the engine go on without the window's context, which goes with the shell.
    ~DesktopShell();
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    // Runs the game until it exits, the window closes, the frames are done or SIGTERM or SIGINT
    // arrives (each ends it after the frame under way, saving as on quit); answers the exit
    // status (0, or 1 when the shell could not start or a screenshot failed).
    int Run();

private:
    bool Start(std::string& error);
    // One frame: input, the shell's answers, the game's frame, screenshots, then the display.
    void Frame();
    void Handle(const SDL_Event& event);
    void Play(const ScriptEvent& event);
    void FingerDown(float x, float y);
    void FingerMove(float x, float y);
    void FingerUp(float x, float y);
    void Pause();
    void Resume();
    void NewContext();
    void Screenshot(const std::string& path);

    Options m_options;
    Script m_script;
    Window m_window;
    engine::gl::OpenGLBackend m_renderer;
    Commands m_commands;
    FrameClock m_clock;
    long m_frame = 0;
    bool m_paused = false;
    bool m_quit = false;
    bool m_fingerDown = false;
    bool m_drawn = false;                    // a frame was drawn since the last display
    std::vector<std::string> m_screenshots;  // asked for by the script in this frame
    int m_status = 0;
};

}  // namespace desktop
