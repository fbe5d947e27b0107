/*
 * Opens a hidden SDL window with an OpenGL 2.1 context, connects it to the shared director and
 * copies finished frames back for checking or saving. The constructor stops at the first step that
 * fails and leaves the reason in m_error. A null m_context then marks the window as not open, and
 * the destructor undoes only the steps that were reached. Pixels come back from GL bottom row
 * first and are turned over on the way into a Picture.
 */
#include "support/GlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/director/Director.h"

namespace testsupport {

GlWindow::GlWindow(int width, int height, engine::View* view)
    : m_width(width), m_height(height), m_view(engine::Size(float(width), float(height))) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_error =
            std::string("no display (run the render tests under xvfb-run): ") + SDL_GetError();
        return;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    m_window = SDL_CreateWindow("render test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (m_window == nullptr) {
        m_error = std::string("no window: ") + SDL_GetError();
        return;
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (m_context == nullptr) {
        m_error = std::string("no GL context: ") + SDL_GetError();
        return;
    }
    // GL calls act on the current context, so it is made current before the director gets the
    // backend.
    SDL_GL_MakeCurrent(m_window, m_context);
    engine::Director* director = engine::Director::sharedDirector();
    director->setOpenGLView(view != nullptr ? view : &m_view);
    director->attachRenderer(&m_backend);
}

GlWindow::~GlWindow() {
    engine::Director* director = engine::Director::sharedDirector();
    if (m_context != nullptr) {
        // The director ends its scenes and lets go of the backend while the context still exists,
        // so GL calls made on the way have a context to act on.
        director->end();
        director->detachRenderer();
        director->setOpenGLView(nullptr);
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
    // SDL's video stays up until the program ends: quitting it would unload the GL driver,
    // and the leak checker could no longer name (and so not suppress) the driver's own
    // allocations that it never frees.
}

bool GlWindow::recreateContext() {
    SDL_GL_MakeCurrent(m_window, nullptr);
    SDL_GL_DeleteContext(m_context);
    // The window, the backend and the view stay as they were; only the context is replaced. GL
    // objects made in the old one are gone unless another context shares them.
    m_context = SDL_GL_CreateContext(m_window);
    if (m_context == nullptr) {
        m_error = std::string("no new GL context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    return true;
}

Picture GlWindow::readPixels() {
    std::vector<unsigned char> rgba(size_t(m_width) * m_height * 4);
    // Rows must follow each other without padding for the offsets below to hold: a row of 3 pixels
    // is 12 bytes, which an alignment of 8 would stretch to 16.
    m_backend.pixelStorei(engine::gl::kPackAlignment, 1);
    m_backend.readPixels(0, 0, m_width, m_height, engine::gl::kRgba, engine::gl::kUnsignedByte,
                         rgba.data());
    Picture frame(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        // With a height of 480, picture row 0 is taken from GL row 479.
        const unsigned char* row = &rgba[size_t(m_height - 1 - y) * m_width * 4];
        for (int x = 0; x < m_width; ++x) {
            frame.at(x, y) = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255};
        }
    }
    return frame;
}

std::string GlWindow::save(const Picture& frame, const std::string& name) const {
    // Without the variable the pictures go to render/ under the working directory.
    const char* build = std::getenv("IB_BINARY_DIR");
    std::filesystem::path dir = std::filesystem::path(build != nullptr ? build : ".") / "render";
    // A folder that is already there is no error.
    std::filesystem::create_directories(dir);
    std::string path = (dir / name).string();
    writeFile(path, writePng(frame, {.kind = PngKind::kRgb}));
    return path;
}

}  // namespace testsupport
