/*
 * Drives the frame loop, keeps the scene stack and sets up the GL state that scenes are drawn
 * with. Once a scene is on the stack, replace, push and pop only edit the stack and note the
 * target in m_next; switchScene() carries the change out after the actions and scheduled calls, so
 * a scene is not ended in the middle of its own update. View and renderer can be attached in
 * either order, because each step reapplies the GL defaults once a renderer is there.
 */
#include "engine/director/Director.h"

#include <cmath>
#include <numbers>

#include "engine/base/AutoreleasePool.h"
#include "engine/director/View.h"
#include "engine/gl/Gl.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* Director::sharedDirector() {
    // Never destroyed: nodes released during the process's exit still reach it.
    static Director* director = new Director();
    return director;
}

void Director::runWithScene(Scene* scene) {
    if (!scene || m_running || !m_stack.empty()) {
        return;
    }
    m_stack.push_back(scene);
    m_running = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (m_stack.empty()) {
        runWithScene(scene);
        return;
    }
    // The old top scene loses its stack reference here; if it is the running one, m_running keeps
    // it alive until switchScene() has ended it.
    m_stack.back() = scene;
    m_next = scene;
    m_cleanupLeaving = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (m_stack.empty()) {
        runWithScene(scene);
        return;
    }
    m_stack.push_back(scene);
    m_next = scene;
    // The scene underneath will return on a pop, so it gets onExit() but keeps what cleanup()
    // would take away.
    m_cleanupLeaving = false;
}

bool Director::popScene() {
    if (m_stack.size() <= 1) {
        return false;
    }
    m_stack.pop_back();
    m_next = m_stack.back();
    m_cleanupLeaving = true;
    return true;
}

void Director::switchScene() {
    if (!m_next) {
        return;
    }
    // This may be the last reference to the old scene, and it has to last through onExit() and
    // cleanup().
    RefPtr<Scene> leaving = m_running;
    m_running = m_next;
    // Cleared before the hooks run, so that a change asked for inside onExit() or onEnter() is
    // kept for the next step.
    m_next = RefPtr<Scene>();
    // A push followed by a pop within one step ends up here: the running scene carries on
    // undisturbed and the pushed one is never entered.
    if (leaving.get() == m_running.get()) {
        return;
    }
    if (leaving) {
        if (leaving->isRunning()) {
            leaving->onExit();
        }
        if (m_cleanupLeaving) {
            leaving->cleanup();
        }
    }
    if (m_running && !m_running->isRunning()) {
        m_running->onEnter();
    }
}

void Director::step(float dt) {
    update(dt);
    drawScene();
}

void Director::update(float dt) {
    if (!m_paused) {
        m_actionManager.update(dt);
        m_scheduler.update(dt);
    }
    // Done while paused too, so a paused game can still change scenes and autoreleased objects do
    // not pile up.
    switchScene();
    AutoreleasePool::sharedPool()->clear();
    ++m_frames;
}

void Director::drawScene() {
    if (!m_renderer) {
        return;
    }
    gl::Backend& gl = gl::current();
    gl::beginFrame();
    gl.clear(gl::kColorBufferBit | gl::kDepthBufferBit);
    if (m_running) {
        // The model-view matrix is set up in applyProjection() and not per frame, so whatever
        // visit() leaves behind must be undone here.
        gl.pushMatrix();
        m_running->visit();
        gl.popMatrix();
    }
    gl::endFrame();
}

void Director::setOpenGLView(View* view) {
    if (m_view) {
        // The view is not owned, so the previous one must still exist when another is set.
        m_view->setTouchesReceiver(nullptr);
    }
    m_view = view;
    if (m_view) {
        m_view->setTouchesReceiver(&m_touchDispatcher);
        if (m_renderer) {
            setGLDefaultValues();
        }
    }
}

Size Director::getWinSize() const {
    return m_view ? m_view->getSize() : Size();
}

Point Director::convertToGL(const Point& viewPoint) const {
    // In a window 320 high, a view y of 20 becomes 300; convertToUI() applies the same subtraction
    // and turns 300 back into 20.
    return {viewPoint.x, getWinSize().height - viewPoint.y};
}

Point Director::convertToUI(const Point& glPoint) const {
    return {glPoint.x, getWinSize().height - glPoint.y};
}

void Director::setProjection(Projection projection) {
    m_projection = projection;
    if (m_renderer) {
        applyProjection();
    }
}

void Director::applyProjection() {
    gl::Backend& gl = gl::current();
    const Size size = getWinSize();
    if (m_view) {
        m_view->setViewPortInPoints(0, 0, size.width, size.height);
    } else {
        gl.viewport(0, 0, int(size.width), int(size.height));
    }
    gl.matrixMode(gl::kProjection);
    gl.loadIdentity();
    // A height of 0, as without a view, also takes this branch, which keeps the aspect ratio below
    // from dividing by zero.
    if (m_projection == Projection::k2D || size.height <= 0) {
        gl.orthof(0, size.width, 0, size.height, -1024, 1024);
        gl.matrixMode(gl::kModelView);
        gl.loadIdentity();
        return;
    }
    // A 60 degree perspective whose plane z = 0 shows exactly the window: the eye stands
    // half the height over tan(30 degrees) away, so that points land on whole pixels and
    // pixel centres on texel centres (a rounded distance scales the picture by a fraction and
    // every drawn pixel blends its neighbours).
    const float f = 1 / std::tan(std::numbers::pi_v<float> / 6);
    // For a height of 320, f is about 1.732 and eye about 277.1. The plane z = 0 lies at this
    // distance, so it has to fall between zNear and zFar to be visible.
    const float eye = size.height / 2 * f;
    const float zNear = 0.5f;
    const float zFar = 1500.0f;
    const float aspect = size.width / size.height;
    // Stored column by column, as GL expects; the -1 makes w the distance from the eye. In a 480
    // by 320 window the right edge, 240 from the centre, becomes 240 * 1.732 / 1.5 = 277.1, and
    // divided by w = 277.1 that is 1, the viewport's edge.
    const float perspective[16] = {f / aspect,
                                   0,
                                   0,
                                   0,
                                   0,
                                   f,
                                   0,
                                   0,
                                   0,
                                   0,
                                   (zFar + zNear) / (zNear - zFar),
                                   -1,
                                   0,
                                   0,
                                   2 * zFar * zNear / (zNear - zFar),
                                   0};
    gl.multMatrixf(perspective);
    gl.matrixMode(gl::kModelView);
    gl.loadIdentity();
    gl.translatef(-size.width / 2, -size.height / 2, -eye);
}

void Director::setDepthTest(bool on) {
    m_depthTest = on;
    if (!m_renderer) {
        return;
    }
    gl::Backend& gl = gl::current();
    if (on) {
        gl.clearDepthf(1);
        gl.enable(gl::kDepthTest);
        // Nodes at equal depth must pass the test, or a later one could not draw over an earlier
        // one.
        gl.depthFunc(gl::kLequal);
    } else {
        gl.disable(gl::kDepthTest);
    }
}

void Director::setGLDefaultValues() {
    m_depthTest = true;
    if (!m_renderer) {
        return;
    }
    gl::Backend& gl = gl::current();
    gl.enable(gl::kBlend);
    gl.blendFunc(gl::kOne, gl::kOneMinusSrcAlpha);
    setDepthTest(true);
    applyProjection();
    gl.clearColor(0, 0, 0, 1);
    gl.enable(gl::kTexture2D);
    gl.enableClientState(gl::kVertexArray);
    gl.enableClientState(gl::kColorArray);
    gl.enableClientState(gl::kTextureCoordArray);
}

void Director::attachRenderer(gl::Backend* renderer) {
    m_renderer = renderer;
    gl::setRenderer(renderer);
    if (m_renderer) {
        setGLDefaultValues();
    }
}

void Director::detachRenderer() {
    m_renderer = nullptr;
    gl::setRenderer(nullptr);
}

void Director::end() {
    // A pending change is dropped, otherwise the next update() would enter that scene after the
    // end.
    m_next = RefPtr<Scene>();
    if (m_running && m_running->isRunning()) {
        m_running->onExit();
    }
    std::vector<RefPtr<Scene>> scenes;
    scenes.swap(m_stack);
    if (m_running) {
        // A running scene that was popped or replaced since the last step is no longer in the
        // stack, hence its own call. When it is still there the loop reaches it again, so
        // cleanup() has to bear a second call.
        m_running->cleanup();
    }
    for (auto& scene : scenes) {
        scene->cleanup();
    }
    m_running = RefPtr<Scene>();
    scenes.clear();
    m_touchDispatcher.removeAllDelegates();
    m_keypadDispatcher.removeAllDelegates();
    m_paused = false;
    m_frames = 0;
    AutoreleasePool::sharedPool()->clear();
}

}  // namespace engine
