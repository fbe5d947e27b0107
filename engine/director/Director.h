// The director: the scene stack, the frame loop and the services every node uses (scheduler,
// action manager, touch and keypad dispatch). There is one, reached by sharedDirector().
//
// One clock: nothing advances but step(dt). A step runs, in this order:
//   1. the actions (ActionManager),
//   2. the scheduled updates by priority, then the interval selectors (Scheduler),
//   3. a scene change asked for since the last step (replace, push, pop),
//   4. the autorelease pool's drain,
//   5. the draw pass, only while a renderer is attached.
// While the director is paused, steps 1 and 2 are skipped and no time passes for them.
//
// Scene changes other than the first scene (runWithScene) take effect in step 3: the scene
// that leaves gets onExit (and, for replace and pop, cleanup) and the new one onEnter.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Scheduler.h"
#include "engine/touch/KeypadDispatcher.h"
#include "engine/touch/TouchDispatcher.h"

namespace engine {

class Scene;
class View;
namespace gl {
class Backend;
}

enum class Projection { k2D, k3D };

class Director {
public:
    static Director* sharedDirector();

    // Scenes. runWithScene starts the first scene at once; it does nothing while a scene runs.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Refused (false) when only one scene is on the stack.
    bool popScene();
    Scene* getRunningScene() const { return m_running.get(); }
    std::size_t getSceneCount() const { return m_stack.size(); }

    // The frame loop: step is update, then drawScene.
    void step(float dt);
    // Steps 1 to 4 of a step.
    void update(float dt);
    // The draw pass alone (step 5), while a renderer is attached.
    void drawScene();
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    unsigned getTotalFrames() const { return m_frames; }
    // The interval between frames the platform should keep, in seconds.
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }

    // The view: the window size is the view's size (0 by 0 without a view).
    void setOpenGLView(View* view);
    View* getOpenGLView() const { return m_view; }
    Size getWinSize() const;
    // Points per pixel stay 1 here: the views of this platform have no high-resolution mode,
    // so asking for one is refused (false) and nothing changes.
    bool enableRetinaDisplay(bool enabled) { return !enabled; }
    float getContentScaleFactor() const { return 1.0f; }
    // View coordinates (y downwards) to scene coordinates (y upwards), and back.
    Point convertToGL(const Point& viewPoint) const;
    Point convertToUI(const Point& glPoint) const;

    // GL settings, applied through the attached renderer (kept until one is attached).
    void setProjection(Projection projection);
    Projection getProjection() const { return m_projection; }
    void setDepthTest(bool on);
    bool isDepthTest() const { return m_depthTest; }
    // Blending for premultiplied alpha, depth test on, the projection, clear colour black,
    // texturing and the vertex, colour and texture-coordinate arrays on.
    void setGLDefaultValues();
    // The draw pass runs only while a renderer is attached; attaching applies the defaults.
    void attachRenderer(gl::Backend* renderer);
    void detachRenderer();
    gl::Backend* getRenderer() const { return m_renderer; }

    Scheduler* getScheduler() { return &m_scheduler; }
    ActionManager* getActionManager() { return &m_actionManager; }
    TouchDispatcher* getTouchDispatcher() { return &m_touchDispatcher; }
    KeypadDispatcher* getKeypadDispatcher() { return &m_keypadDispatcher; }

    // Ends every scene (onExit and cleanup), removes every touch and keypad delegate, resumes
    // the loop, sets the frame count back to 0 and drains the pool. Scheduled objects that are not
    // nodes stay scheduled.
    void end();

private:
    Director() = default;
    void switchScene();
    void applyProjection();

    Scheduler m_scheduler;
    ActionManager m_actionManager;
    TouchDispatcher m_touchDispatcher;
    KeypadDispatcher m_keypadDispatcher;
    std::vector<RefPtr<Scene>> m_stack;
    RefPtr<Scene> m_running;
    RefPtr<Scene> m_next;
    bool m_cleanupLeaving = false;
    bool m_paused = false;
    unsigned m_frames = 0;
    double m_animationInterval = 1.0 / 60;
    View* m_view = nullptr;
    gl::Backend* m_renderer = nullptr;
    Projection m_projection = Projection::k3D;
    bool m_depthTest = true;
};

}  // namespace engine
