// The application: the platform runs one, created by the game, and calls its hooks. run()
// calls initInstance() and, when that answers true, applicationDidFinishLaunching(); the
// platform calls the background and foreground hooks when the app leaves and comes back.
#pragma once

namespace engine {

class Application {
public:
    // The application made last, or null.
    static Application* sharedApplication();

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual bool initInstance() = 0;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Answers whether the launch hook ran and answered true.
    bool run();
};

}  // namespace engine
