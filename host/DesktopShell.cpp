/*
 * Runs the game in an SDL window and owns the loop around it. Start checks the package, prepares
 * storage, hands the game its environment and paths, opens the window and then calls Native::Init.
 * After that Run repeats Frame until m_quit is set, and pauses the game once more before returning
 * m_status. Mouse and script events go through the same finger, pause and resume methods, so their
 * flags hold for both sources. Commands receives the game's messages through the message box sink
 * and gives its answers back inside Frame.
 */
#include "host/DesktopShell.h"

#include <SDL.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>

#include "IbSettings.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MessageBox.h"
#include "engine/sound/SilentSoundEngine.h"
#include "host/Storage.h"
#include "platform/KeyDispatch.h"
#include "platform/Native.h"
#include "platform/ResourceLookup.h"

namespace desktop {

namespace {

// The one finger of the mouse.
constexpr int kFinger = 0;

// The game's package name: the package of the shell class.
std::string PackageName() {
    // Cuts at the last dot, so a class a.b.Shell gives the package a.b.
    const std::string shellClass = ibsettings::kShellClass;
    return shellClass.substr(0, shellClass.rfind('.'));
}

void Report(const std::string& text) {
    std::cerr << "ironbulwark-desktop: " << text << '\n';
}

// The signal that asked the shell to end (SIGTERM or SIGINT), 0 while none has.
volatile std::sig_atomic_t g_endSignal = 0;

void OnEndSignal(int signal) {
    // Storing a sig_atomic_t is among the few things a signal handler may do; Frame reads it later
    // and does the logging and the ending.
    g_endSignal = signal;
}

// SIGTERM and SIGINT end the shell after the frame under way, as a quit does. The handlers
// reset themselves, so a second signal ends the process at once. SDL leaves handlers that are
// already set alone.
void CatchEndSignals() {
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// Why the file at path cannot be the package, or "" when it can.
std::string PackageProblem(const std::string& path) {
    // The checks go from readable to zip to name, so the message names the first thing that is
    // wrong.
    if (!std::ifstream(path, std::ios::binary)) {
        return "cannot read the package " + path;
    }
    if (!IsZipArchive(path.c_str())) {
        return "the package " + path + " is not a zip archive";
    }
    if (!IsPackageName(path.c_str())) {
        return "the package " + path + " is not named as one: its name must contain .apk";
    }
    return "";
}

}  // namespace

DesktopShell::DesktopShell(const Options& options)
    : m_options(options), m_commands(options.approvePurchases, options.logReports, std::cerr) {}

DesktopShell::~DesktopShell() {
    // A destructor's body runs before the members are destroyed, so the window and m_renderer
    // still exist while the engine is detached from them.
    engine::Director::sharedDirector()->detachRenderer();
    // The sink holds this, so it has to be gone before the shell is.
    engine::setMessageBoxSink({});
}

int DesktopShell::Run() {
    std::string error;
    // Set before Start opens the window, so that SDL finds these handlers in place.
    CatchEndSignals();
    if (!Start(error)) {
        Report(error);
        return 1;
    }
    while (!m_quit) {
        Frame();
    }
    // Leaving is the activity's last pause: play time and save reach the files.
    Pause();
    return m_status;
}

bool DesktopShell::Start(std::string& error) {
    // A script that cannot be loaded ends the start before storage or a window is touched.
    if (!m_options.scriptPath.empty()) {
        auto script = Script::Load(m_options.scriptPath, error);
        if (!script) {
            return false;
        }
        m_script = std::move(*script);
    }
    error = PackageProblem(m_options.packagePath);
    if (!error.empty()) {
        return false;
    }
    const auto storage =
        PrepareStorage(m_options.dataDir.empty() ? DefaultDataDir() : m_options.dataDir, error);
    if (!storage) {
        return false;
    }
    if (m_options.silent) {
        engine::SoundEngine::setShared(std::make_unique<engine::SilentSoundEngine>());
    }
    // Installed ahead of the first Native call, so a message sent during start reaches m_commands
    // too.
    engine::setMessageBoxSink([this](const std::string& title, const std::string& text) {
        m_commands.OnMessage(title, text);
    });

    // What the activity hands over before the first surface.
    Native::SetEnviroment(storage->storageDir.c_str(), PackageName().c_str(),
                          storage->userId.c_str());
    Native::SetPaths(m_options.packagePath.c_str());
    engine::FileUtils::setWriteablePath(storage->writableDir);

    if (!m_window.Open(m_options.width, m_options.height, !m_options.fixedStep, error)) {
        return false;
    }
    // Comes after Open, because the sizes passed are those of the window and the renderer needs
    // its GL context.
    Native::Init(m_window.Width(), m_window.Height(), &m_renderer);
    return true;
}

void DesktopShell::Frame() {
    const Uint64 start = SDL_GetTicks64();
    // Frames count from 1, which is also the number the script's first frame is looked up by.
    ++m_frame;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event);
    }
    // Scripted events follow the real ones of the same frame and, like them, come before the
    // game's step.
    for (const ScriptEvent& scripted : m_script.At(m_frame)) {
        Play(scripted);
    }
    m_commands.Deliver();
    if (!m_paused) {
        // A fixed step makes the game's time independent of how fast the frames run; otherwise the
        // clock supplies the measured time.
        Native::Render(m_options.fixedStep ? *m_options.fixedStep : m_clock.Tick());
        m_drawn = true;
    }
    // m_frame also grows while paused, so a hidden game still reaches its frame limit.
    if (m_commands.ExitRequested() || (m_options.frames && m_frame >= *m_options.frames)) {
        m_quit = true;
    }
    // Skipped when the shell is ending anyway, so the notice names the signal just when it is the
    // cause.
    if (g_endSignal != 0 && !m_quit) {
        Report(std::string("ending on ") + (g_endSignal == SIGINT ? "SIGINT" : "SIGTERM"));
        m_quit = true;
    }
    // Pictures are taken before Swap, because a swap leaves the contents of GL's back buffer
    // undefined.
    for (const std::string& path : m_screenshots) {
        Screenshot(path);
    }
    m_screenshots.clear();
    if (m_quit && !m_options.screenshotPath.empty()) {
        Screenshot(m_options.screenshotPath);
    }
    // While paused nothing was drawn, so there is nothing to show and the swap is left out.
    if (m_drawn) {
        m_window.Swap();
        m_drawn = false;
    }
    // Without a fixed step the frames keep the game's frame interval, also where the display
    // does not pace them or the game is paused.
    if (!m_options.fixedStep) {
        const double interval = engine::Director::sharedDirector()->getAnimationInterval();
        const Uint64 spent = SDL_GetTicks64() - start;
        const auto wanted = static_cast<Uint64>(interval * 1000);
        // The values are unsigned, so the comparison must come before the subtraction. An interval
        // of 1/60 s is cut to 16 ms; after 5 ms of work the delay is 11.
        if (spent < wanted) {
            SDL_Delay(static_cast<Uint32>(wanted - spent));
        }
    }
}

void DesktopShell::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                FingerDown(float(event.button.x), float(event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Sent for every motion, pressed or not; FingerMove drops those without a finger down.
            FingerMove(float(event.motion.x), float(event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                FingerUp(float(event.button.x), float(event.button.y));
            }
            break;
        case SDL_KEYDOWN:
            // Holding a key makes SDL repeat the event; just the first press is passed on.
            if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_ESCAPE) {
                Native::KeyDown(KeyDispatch::kBackKey);
            } else if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_F10) {
                Native::KeyDown(KeyDispatch::kMenuKey);
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_HIDDEN ||
                event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                Pause();
            } else if (event.window.event == SDL_WINDOWEVENT_SHOWN ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                Resume();
            }
            break;
        default:
            break;
    }
}

void DesktopShell::Play(const ScriptEvent& event) {
    switch (event.kind) {
        case ScriptEvent::kDown:
            FingerDown(event.x, event.y);
            break;
        case ScriptEvent::kMove:
            FingerMove(event.x, event.y);
            break;
        case ScriptEvent::kUp:
            FingerUp(event.x, event.y);
            break;
        case ScriptEvent::kTap:
            // Both halves reach the game within one frame, with no step between them.
            FingerDown(event.x, event.y);
            FingerUp(event.x, event.y);
            break;
        case ScriptEvent::kKey:
            Native::KeyDown(event.key);
            break;
        case ScriptEvent::kHide:
            Pause();
            break;
        case ScriptEvent::kShow:
            Resume();
            break;
        case ScriptEvent::kNewContext:
            NewContext();
            break;
        case ScriptEvent::kScreenshot:
            // Put off until the frame is drawn, so the picture includes the effect of this frame's
            // events.
            m_screenshots.push_back(event.file);
            break;
        case ScriptEvent::kQuit:
            m_quit = true;
            break;
    }
}

void DesktopShell::FingerDown(float x, float y) {
    // Mouse and script share the one finger: a second press before the release is dropped, so the
    // game gets begins and ends in pairs.
    if (!m_fingerDown) {
        m_fingerDown = true;
        Native::TouchesBegin(kFinger, x, y);
    }
}

void DesktopShell::FingerMove(float x, float y) {
    if (m_fingerDown) {
        const int id = kFinger;
        // The call takes arrays of ids and coordinates; with one finger the addresses of single
        // values serve as arrays of length 1.
        Native::TouchesMove(1, &id, &x, &y);
    }
}

void DesktopShell::FingerUp(float x, float y) {
    if (m_fingerDown) {
        m_fingerDown = false;
        Native::TouchesEnd(kFinger, x, y);
    }
}

void DesktopShell::Pause() {
    // Hiding and minimizing may both be reported for one action, and Run pauses again at the end;
    // the flag lets the game hear of it once.
    if (!m_paused) {
        m_paused = true;
        Native::OnPause();
    }
}

void DesktopShell::Resume() {
    if (m_paused) {
        m_paused = false;
        // Restarted before play goes on, so the next measured step does not include the time spent
        // paused.
        m_clock.Restart();
        Native::OnResume();
    }
}

void DesktopShell::NewContext() {
    std::string error;
    // Without a context the game cannot draw, so a failure ends the loop with status 1; on success
    // Init is called again for the new surface.
    if (!m_window.RecreateContext(error)) {
        Report(error);
        m_status = 1;
        m_quit = true;
        return;
    }
    m_clock.Restart();
    Native::Init(m_window.Width(), m_window.Height(), &m_renderer);
}

void DesktopShell::Screenshot(const std::string& path) {
    std::string error;
    if (!m_window.SaveFrame(path, error)) {
        Report(error);
        // A failed picture does not stop the run, but the exit status stays 1.
        m_status = 1;
    }
}

}  // namespace desktop
