/*
 * Keeps a global pointer to the application constructed last and runs its launch hooks.
 */
#include "engine/director/Application.h"

namespace engine {

namespace {
Application* gApplication = nullptr;
}  // namespace

Application* Application::sharedApplication() {
    return gApplication;
}

Application::Application() {
    gApplication = this;
}

Application::~Application() {
    // A later application may have taken the pointer over, so only its holder clears it.
    if (gApplication == this) {
        gApplication = nullptr;
    }
}

bool Application::run() {
    return initInstance() && applicationDidFinishLaunching();
}

}  // namespace engine
