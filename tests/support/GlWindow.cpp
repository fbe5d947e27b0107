#include "support/GlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/director/Director.h"

namespace testsupport {

GlWindow::GlWindow(int width, int height, engine::View* view)
    : width_(width), height_(height), view_(engine::Size(float(width), float(height))) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display (run the render tests under xvfb-run): ") + SDL_GetError();
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    window_ = SDL_CreateWindow("render test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) {
        error_ = std::string("no window: ") + SDL_GetError();
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error_ = std::string("no GL context: ") + SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    engine::Director* director = engine::Director::sharedDirector();
    director->setOpenGLView(view != nullptr ? view : &view_);
    director->attachRenderer(&backend_);
}

GlWindow::~GlWindow() {
    engine::Director* director = engine::Director::sharedDirector();
    if (context_ != nullptr) {
        director->end();
        director->detachRenderer();
        director->setOpenGLView(nullptr);
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    // SDL's video stays up until the program ends: quitting it would unload the GL driver,
    // and the leak checker could no longer name (and so not suppress) the driver's own
    // allocations that it never frees.
}

bool GlWindow::recreateContext() {
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error_ = std::string("no new GL context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    return true;
}

Picture GlWindow::readPixels() {
    std::vector<unsigned char> rgba(size_t(width_) * height_ * 4);
    backend_.pixelStorei(engine::gl::kPackAlignment, 1);
    backend_.readPixels(0, 0, width_, height_, engine::gl::kRgba, engine::gl::kUnsignedByte,
                        rgba.data());
    Picture frame(width_, height_);
    for (int y = 0; y < height_; ++y) {
        const unsigned char* row = &rgba[size_t(height_ - 1 - y) * width_ * 4];
        for (int x = 0; x < width_; ++x) {
            frame.at(x, y) = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255};
        }
    }
    return frame;
}

std::string GlWindow::save(const Picture& frame, const std::string& name) const {
    const char* build = std::getenv("IB_BINARY_DIR");
    std::filesystem::path dir = std::filesystem::path(build != nullptr ? build : ".") / "render";
    std::filesystem::create_directories(dir);
    std::string path = (dir / name).string();
    writeFile(path, writePng(frame, {.kind = PngKind::kRgb}));
    return path;
}

}  // namespace testsupport
