// A window with a desktop OpenGL context (compatibility profile) for the render tests, which
// run under Xvfb with Mesa's software renderer. While it is open its context is current and
// the director draws into it through the desktop GL backend.
#pragma once

#include <string>

#include "engine/director/FixedView.h"
#include "engine/gl/OpenGLBackend.h"
#include "support/PictureWriter.h"

struct SDL_Window;

namespace testsupport {

class GlWindow {
public:
    // Opens the window and attaches the backend and a view to the director: the given one, or
    // one of the window's size whose points are pixels. See isOpen() and error().
    GlWindow(int width, int height, engine::View* view = nullptr);
    // Ends the director's scenes and detaches the backend and the view.
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool isOpen() const { return m_context != nullptr; }
    const std::string& error() const { return m_error; }

    // Deletes the GL context and makes a new one current, as when a phone loses its context
    // (the engine is not told); false, with error() set, when there is no new one.
    bool recreateContext();

    // The pixels drawn so far (the back buffer), top row first, alpha forced to 255.
    Picture readPixels();
    // Writes the frame as a PNG under the build folder's render/ and answers its path.
    std::string save(const Picture& frame, const std::string& name) const;

private:
    int m_width;
    int m_height;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::string m_error;
    engine::gl::OpenGLBackend m_backend;
    engine::FixedView m_view;
};

}  // namespace testsupport
