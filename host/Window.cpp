/*
 * Opens an SDL window with an OpenGL 2.1 context, replaces that context on request and saves the
 * drawn frame as a PNG. Open has to succeed before the other calls, since they use its window and
 * context. SaveFrame reads the back buffer, whose content is undefined after Swap, so it belongs
 * between drawing and Swap.
 */
#include "host/Window.h"

#include <SDL.h>
#include <png.h>

#include <vector>

#include "engine/gl/Gl.h"

namespace desktop {

// The context goes before the window it was made for; the null tests cover an Open that failed
// part-way.
Window::~Window() {
    if (m_context != nullptr) {
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
}

bool Window::Open(int width, int height, bool vsync, std::string& error) {
    m_vsync = vsync;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    m_window = SDL_CreateWindow("Iron Bulwark 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, SDL_WINDOW_OPENGL);
    if (m_window == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    // The surface is what the GL context draws on; a window manager may give another size.
    SDL_GL_GetDrawableSize(m_window, &m_width, &m_height);
    return MakeContext(error);
}

bool Window::MakeContext(std::string& error) {
    m_context = SDL_GL_CreateContext(m_window);
    if (m_context == nullptr || SDL_GL_MakeCurrent(m_window, m_context) != 0) {
        error = std::string("no GL context: ") + SDL_GetError();
        return false;
    }
    // The swap interval belongs to the current context, so a new one needs it set again from the
    // kept m_vsync.
    SDL_GL_SetSwapInterval(m_vsync ? 1 : 0);
    return true;
}

bool Window::RecreateContext(std::string& error) {
    SDL_GL_MakeCurrent(m_window, nullptr);
    SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    return MakeContext(error);
}

void Window::Swap() {
    SDL_GL_SwapWindow(m_window);
}

unsigned Window::Id() const {
    return SDL_GetWindowID(m_window);
}

bool Window::SaveFrame(const std::string& path, std::string& error) const {
    std::vector<unsigned char> pixels(std::size_t(m_width) * m_height * 3);
    engine::gl::Backend& gl = engine::gl::current();
    // The default alignment of 4 would pad rows: 5 pixels take 15 bytes but would be written as
    // 16, running past the buffer.
    gl.pixelStorei(engine::gl::kPackAlignment, 1);
    gl.readPixels(0, 0, m_width, m_height, engine::gl::kRgb, engine::gl::kUnsignedByte,
                  pixels.data());

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = PNG_FORMAT_RGB;
    // GL rows go upwards; a negative stride writes them top row first.
    const int stride = -m_width * 3;
    // libpng takes the start of the buffer even when the stride is negative, so pixels.data()
    // needs no offset to the last row.
    if (png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), stride, nullptr) == 0) {
        error = "cannot write " + path + ": " + image.message;
        return false;
    }
    return true;
}

}  // namespace desktop
