/*
 * Checks what the director does in one step and in which order: actions, updates, scheduled
 * selectors, the autorelease pool, then drawing. Logged scenes write their events to a shared log,
 * which the tests compare whole, so a missing, extra or misplaced event fails. The drawing tests
 * attach a RecordingBackend instead and read back the state, matrices and vertices it received.
 * Scene changes, coordinate conversion and the launch of an application are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/gl/RecordingBackend.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using engine::Director;
using engine::Node;
using engine::Scene;
using enginetest::EngineFixture;
namespace gl = engine::gl;

// Points to the running test's log. It must be set for as long as a LoggedScene, Dying or App can
// still write to it, destructors included.
std::vector<std::string>* gLog = nullptr;

// A scene whose update, tick, enter, exit, destruction and drawing go to the log.
struct LoggedScene : Scene {
    // Autoreleased, so the director has to take the scene before the pool is drained, or it dies
    // and logs it.
    static LoggedScene* make(std::string name) {
        auto* s = new LoggedScene;
        s->name = std::move(name);
        return engine::autoreleased(s);
    }
    void update(float) override { gLog->push_back(name + " update"); }
    void tick(float) { gLog->push_back(name + " tick"); }
    void onEnter() override {
        Scene::onEnter();
        gLog->push_back(name + " enter");
    }
    void onExit() override {
        Scene::onExit();
        gLog->push_back(name + " exit");
    }
    void draw() override { gLog->push_back(name + " draw"); }
    ~LoggedScene() override { gLog->push_back(name + " dead"); }
    std::string name;
};

// Autoreleased without another owner, so its destruction marks the moment at which the pool is
// drained.
struct Dying : engine::Ref {
    ~Dying() override { gLog->push_back("pool drained"); }
};

class DirectorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gLog = &log;
    }
    void TearDown() override {
        // The recorder is a member of this fixture, so the director must let go of it before the
        // fixture is destroyed.
        director()->detachRenderer();
        EngineFixture::TearDown();
        // Cleared after the base tear-down, since a scene that dies there still logs.
        gLog = nullptr;
    }
    std::vector<std::string> log;
    gl::RecordingBackend recorder;
};

// The selector, the update and the actions are registered in another order than they must run in,
// so the log shows the step's own order. The endless repeat of two zero-length callbacks plays one
// round a step, hence a single "action".
TEST_F(DirectorTest, OneStepRunsActionsUpdatesSelectorsDrainThenDraw) {
    LoggedScene* scene = LoggedScene::make("s");
    director()->runWithScene(scene);
    scene->schedule(schedule_selector(LoggedScene::tick));
    scene->scheduleUpdateWithPriority(1);
    scene->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::CallFunc::create([] { gLog->push_back("action"); }),
                                 engine::CallFunc::create([] { (new Dying)->autorelease(); }))));
    step();  // no renderer: no draw
    director()->attachRenderer(&recorder);
    // Drops the entering of the scene and the whole first step, leaving one complete step to
    // compare.
    log.clear();
    step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"action", "s update", "s tick", "pool drained", "s draw"}));
}

TEST_F(DirectorTest, PausedDirectorRunsNoActionsOrUpdates) {
    LoggedScene* scene = LoggedScene::make("s");
    director()->runWithScene(scene);
    scene->scheduleUpdate();
    director()->pause();
    step(3);
    // The scene was entered at once by runWithScene; three paused steps add nothing to that.
    EXPECT_TRUE(log == std::vector<std::string>{"s enter"});
    director()->resume();
    step();
    EXPECT_EQ(log.back(), "s update");
}

TEST_F(DirectorTest, SceneChangesTakeEffectInTheNextStep) {
    director()->runWithScene(LoggedScene::make("a"));
    // Only noted here: a is still the running scene until the next step.
    director()->replaceScene(LoggedScene::make("b"));
    EXPECT_EQ(static_cast<LoggedScene*>(director()->getRunningScene())->name, "a");
    step();
    // The old scene exits before the new one enters, and is destroyed only after that.
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a exit", "b enter", "a dead"}));

    log.clear();
    // Unlike a replaced scene, b exits but is not destroyed, because it stays on the stack below
    // c.
    director()->pushScene(LoggedScene::make("c"));
    step();
    EXPECT_EQ(director()->getSceneCount(), 2u);
    // The first pop counts immediately although c leaves only in the next step, so the second
    // already finds b as the last scene and is refused.
    EXPECT_TRUE(director()->popScene());
    EXPECT_FALSE(director()->popScene());  // the last scene stays
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"b exit", "c enter", "c exit", "b enter", "c dead"}));
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(DirectorTest, TheSceneUnderAPushedOneIsHeld) {
    LoggedScene* under = LoggedScene::make("a");
    director()->runWithScene(under);
    // The update stays scheduled while b covers the scene, so the empty log shows that it is held
    // and not that there was nothing to run.
    under->scheduleUpdate();
    director()->pushScene(LoggedScene::make("b"));
    step();
    log.clear();
    step(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(under->isRunning());
}

TEST_F(DirectorTest, AttachingARendererAppliesTheDefaults) {
    // Without a renderer the projection is only remembered; attaching one applies it, which is
    // what the orthof call below shows.
    director()->setProjection(engine::Projection::k2D);
    EXPECT_EQ(recorder.calls().size(), 0u);
    director()->attachRenderer(&recorder);
    EXPECT_TRUE(recorder.isEnabled(gl::kBlend));
    EXPECT_TRUE(recorder.isEnabled(gl::kDepthTest));
    EXPECT_TRUE(recorder.isEnabled(gl::kTexture2D));
    EXPECT_TRUE(recorder.isClientStateEnabled(gl::kVertexArray));
    EXPECT_TRUE(recorder.isClientStateEnabled(gl::kColorArray));
    EXPECT_TRUE(recorder.isClientStateEnabled(gl::kTextureCoordArray));
    EXPECT_EQ(recorder.callsNamed("blendFunc"), (std::vector<std::string>{"blendFunc(1,771)"}));
    EXPECT_EQ(recorder.callsNamed("viewport"), (std::vector<std::string>{"viewport(0,0,960,640)"}));
    EXPECT_EQ(recorder.callsNamed("orthof"),
              (std::vector<std::string>{"orthof(0,960,0,640,-1024,1024)"}));
    director()->setDepthTest(false);
    EXPECT_FALSE(recorder.isEnabled(gl::kDepthTest));
    director()->setGLDefaultValues();  // as after a lost context: depth test on again
    EXPECT_TRUE(recorder.isEnabled(gl::kDepthTest));
}

// The perspective projection must show the plane z = 0 as the window, point for pixel: a
// fraction off and every drawn pixel of a sprite blends its texel with the next one.
TEST_F(DirectorTest, ThePerspectiveShowsThePlaneOfTheSceneAsTheWindow) {
    director()->setProjection(engine::Projection::k3D);
    director()->attachRenderer(&recorder);
    // References, read after the attach has set both matrices. They are stored by column: entry 4
    // * column + row.
    const gl::RecordingBackend::Matrix& p = recorder.projection();
    const gl::RecordingBackend::Matrix& m = recorder.modelView();
    // Does by hand what GL does with a vertex: model-view, projection, division by w, then -1..1
    // mapped to 960 by 640, so that 0 becomes 480 across. The third column of the model-view is
    // left out because z is 0.
    auto window = [&](float x, float y) {
        float eye[4], clip[4];
        for (int row = 0; row < 4; ++row) {
            eye[row] = m[row] * x + m[4 + row] * y + m[12 + row];
        }
        for (int row = 0; row < 4; ++row) {
            clip[row] =
                p[row] * eye[0] + p[4 + row] * eye[1] + p[8 + row] * eye[2] + p[12 + row] * eye[3];
        }
        return engine::Point((clip[0] / clip[3] + 1) / 2 * 960, (clip[1] / clip[3] + 1) / 2 * 640);
    };
    // Opposite corners of the window, and points at pixel centres, where an error of scale or
    // offset would show.
    for (engine::Point at :
         {engine::Point(0, 0), engine::Point(960, 640), engine::Point(0.5f, 639.5f),
          engine::Point(959.5f, 0.5f), engine::Point(123.5f, 456.5f)}) {
        engine::Point got = window(at.x, at.y);
        EXPECT_NEAR(got.x, at.x, 0.01f) << at.x << "," << at.y;
        EXPECT_NEAR(got.y, at.y, 0.01f) << at.x << "," << at.y;
    }
}

TEST_F(DirectorTest, DrawPassAppliesEachNodesTransform) {
    director()->setProjection(engine::Projection::k2D);
    director()->attachRenderer(&recorder);
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    Node* holder = Node::create();
    holder->setPosition(100, 50);
    holder->setScale(2);
    scene->addChild(holder);
    auto* layer = engine::LayerColor::create({10, 20, 30, 128}, 30, 40);
    layer->setPosition(5, 5);
    holder->addChild(layer);
    auto* hidden = engine::LayerColor::create({1, 2, 3, 255}, 10, 10);
    hidden->setVisible(false);
    scene->addChild(hidden);
    // Leaves only the calls of the step that follows, so the draw and blend lists can be compared
    // whole.
    recorder.clearRecord();
    step();
    // The hidden layer must not draw at all.
    ASSERT_EQ(recorder.draws().size(), 1u);
    const auto& draw = recorder.draws()[0];
    EXPECT_EQ(draw.mode, gl::kTriangleStrip);
    EXPECT_FALSE(draw.textured);
    EXPECT_FALSE(draw.texCoordArray);
    ASSERT_EQ(draw.worldVertices.size(), 4u);
    // The holder's position plus twice the layer's: 100 + 2 * 5 = 110 and 50 + 2 * 5 = 60. The
    // opposite corner adds twice the size: 110 + 2 * 30 = 170 and 60 + 2 * 40 = 140.
    EXPECT_EQ(draw.worldVertices[0], engine::Point(110, 60));
    EXPECT_EQ(draw.worldVertices[3], engine::Point(170, 140));
    // The layer restores the default state and blending after its translucent fill.
    EXPECT_TRUE(recorder.isEnabled(gl::kTexture2D));
    EXPECT_TRUE(recorder.isClientStateEnabled(gl::kTextureCoordArray));
    EXPECT_EQ(recorder.callsNamed("blendFunc"),
              (std::vector<std::string>{"blendFunc(770,771)", "blendFunc(1,771)"}));
    EXPECT_EQ(recorder.modelViewDepth(), 1u);
}

TEST_F(DirectorTest, ConvertToGLFlipsTheVerticalAxis) {
    // The window is 640 high, so 640 - 40 = 600, and the same sum leads back.
    EXPECT_EQ(director()->convertToGL({10, 40}), engine::Point(10, 600));
    EXPECT_EQ(director()->convertToUI({10, 600}), engine::Point(10, 40));
}

// An application whose set-up succeeds or fails as told, logging how far run() got.
struct App : engine::Application {
    explicit App(bool init) : init(init) {}
    bool initInstance() override {
        gLog->push_back("init");
        return init;
    }
    bool applicationDidFinishLaunching() override {
        gLog->push_back("launch");
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    bool init;
};

TEST_F(DirectorTest, AnApplicationLaunchesOnlyAfterItsSetUpSucceeded) {
    {
        // The inner block destroys this application, after which sharedApplication() must be null
        // and the next one can take its place.
        App refusing(false);
        EXPECT_EQ(engine::Application::sharedApplication(), &refusing);
        EXPECT_FALSE(refusing.run());
    }
    EXPECT_EQ(engine::Application::sharedApplication(), nullptr);
    App app(true);
    EXPECT_TRUE(app.run());
    // The first "init" is from the refusing application, which got no further; the other two are
    // from the second.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "init", "launch"}));
    EXPECT_FALSE(director()->enableRetinaDisplay(true));
    EXPECT_EQ(director()->getContentScaleFactor(), 1.0f);
}

}  // namespace
