// The desktop shell's window: an SDL2 window with a desktop OpenGL context (compatibility
// profile, which keeps the fixed-function calls the engine makes), current on this thread.
#pragma once

#include <string>

struct SDL_Window;

namespace desktop {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and makes its context current; false, with error set, when it cannot.
    // With vsync the display paces the frames.
    bool Open(int width, int height, bool vsync, std::string& error);
    // Drops the GL context and makes a new one, as a phone does when it loses the surface's
    // context; every texture name is gone with it.
    bool RecreateContext(std::string& error);
    // Shows the frame drawn.
    void Swap();
    // Writes the frame drawn, not yet shown, as a PNG; false with error set on failure.
    bool SaveFrame(const std::string& path, std::string& error) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    unsigned Id() const;

private:
    bool MakeContext(std::string& error);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_vsync = false;
};

}  // namespace desktop
