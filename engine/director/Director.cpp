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
    if (!scene || running_ || !stack_.empty()) {
        return;
    }
    stack_.push_back(scene);
    running_ = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    stack_.back() = scene;
    next_ = scene;
    cleanupLeaving_ = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (stack_.empty()) {
        runWithScene(scene);
        return;
    }
    stack_.push_back(scene);
    next_ = scene;
    cleanupLeaving_ = false;
}

bool Director::popScene() {
    if (stack_.size() <= 1) {
        return false;
    }
    stack_.pop_back();
    next_ = stack_.back();
    cleanupLeaving_ = true;
    return true;
}

void Director::switchScene() {
    if (!next_) {
        return;
    }
    RefPtr<Scene> leaving = running_;
    running_ = next_;
    next_ = RefPtr<Scene>();
    if (leaving.get() == running_.get()) {
        return;
    }
    if (leaving) {
        if (leaving->isRunning()) {
            leaving->onExit();
        }
        if (cleanupLeaving_) {
            leaving->cleanup();
        }
    }
    if (running_ && !running_->isRunning()) {
        running_->onEnter();
    }
}

void Director::step(float dt) {
    update(dt);
    if (renderer_) {
        drawScene();
    }
}

void Director::update(float dt) {
    if (!paused_) {
        actionManager_.update(dt);
        scheduler_.update(dt);
    }
    switchScene();
    AutoreleasePool::sharedPool()->clear();
    ++frames_;
}

void Director::drawScene() {
    if (!renderer_) {
        return;
    }
    gl::Backend& gl = gl::current();
    gl::beginFrame();
    gl.clear(gl::kColorBufferBit | gl::kDepthBufferBit);
    if (running_) {
        gl.pushMatrix();
        running_->visit();
        gl.popMatrix();
    }
    gl::endFrame();
}

void Director::setOpenGLView(View* view) {
    if (view_) {
        view_->setTouchesReceiver(nullptr);
    }
    view_ = view;
    if (view_) {
        view_->setTouchesReceiver(&touchDispatcher_);
        if (renderer_) {
            setGLDefaultValues();
        }
    }
}

Size Director::getWinSize() const {
    return view_ ? view_->getSize() : Size();
}

Point Director::convertToGL(const Point& viewPoint) const {
    return {viewPoint.x, getWinSize().height - viewPoint.y};
}

Point Director::convertToUI(const Point& glPoint) const {
    return {glPoint.x, getWinSize().height - glPoint.y};
}

void Director::setProjection(Projection projection) {
    projection_ = projection;
    if (renderer_) {
        applyProjection();
    }
}

void Director::applyProjection() {
    gl::Backend& gl = gl::current();
    const Size size = getWinSize();
    if (view_) {
        view_->setViewPortInPoints(0, 0, size.width, size.height);
    } else {
        gl.viewport(0, 0, int(size.width), int(size.height));
    }
    gl.matrixMode(gl::kProjection);
    gl.loadIdentity();
    if (projection_ == Projection::k2D || size.height <= 0) {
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
    const float eye = size.height / 2 * f;
    const float zNear = 0.5f;
    const float zFar = 1500.0f;
    const float aspect = size.width / size.height;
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
    depthTest_ = on;
    if (!renderer_) {
        return;
    }
    gl::Backend& gl = gl::current();
    if (on) {
        gl.clearDepthf(1);
        gl.enable(gl::kDepthTest);
        gl.depthFunc(gl::kLequal);
    } else {
        gl.disable(gl::kDepthTest);
    }
}

void Director::setGLDefaultValues() {
    depthTest_ = true;
    if (!renderer_) {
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
    renderer_ = renderer;
    gl::setRenderer(renderer);
    if (renderer_) {
        setGLDefaultValues();
    }
}

void Director::detachRenderer() {
    renderer_ = nullptr;
    gl::setRenderer(nullptr);
}

void Director::end() {
    next_ = RefPtr<Scene>();
    if (running_ && running_->isRunning()) {
        running_->onExit();
    }
    std::vector<RefPtr<Scene>> scenes;
    scenes.swap(stack_);
    if (running_) {
        running_->cleanup();
    }
    for (auto& scene : scenes) {
        scene->cleanup();
    }
    running_ = RefPtr<Scene>();
    scenes.clear();
    touchDispatcher_.removeAllDelegates();
    keypadDispatcher_.removeAllDelegates();
    paused_ = false;
    frames_ = 0;
    AutoreleasePool::sharedPool()->clear();
}

}  // namespace engine
