/*
 * Drives the whole game in one process through its native entries, with storage in a temporary
 * folder and a recording engine in place of real sound. Construction only prepares these; Start
 * then hands over the paths and gives the first surface, in that order, and after it Step renders
 * frames of a fixed length. StartBattle builds on this to reach a battle scene. Touches, keys and
 * pauses go straight to the native side, while commands come back through a recorder that
 * TakeCommands reads in portions.
 */
#include "GameHarness.h"

#include <filesystem>
#include <memory>

#include "battle/BattleScene.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "menus/MainScene.h"
#include "menus/SceneMgr.h"
#include "platform/GlView.h"
#include "platform/Native.h"
#include "state/GData.h"
#include "support/SamplePack.h"
#include "ui/SceneCode.h"

namespace e2e {

GameHarness::GameHarness() : m_package(testsupport::SamplePack::ArchivePath()) {
    auto sound = std::make_unique<engine::RecordingSoundEngine>();
    // The pointer is taken before the move, since the engine owns the recorder from the next line
    // on and Sounds() still reads it.
    m_sound = sound.get();
    engine::SoundEngine::setShared(std::move(sound));
    std::filesystem::create_directories(m_temp.file("sdcard"));
    std::filesystem::create_directories(m_temp.file("files"));
    engine::FileUtils::setWriteablePath(m_temp.file("files/"));
}

GameHarness::~GameHarness() {
    // The game keeps running to the end of the process, as on the phone, without the test's
    // renderer and files.
    engine::Director::sharedDirector()->detachRenderer();
    engine::FileUtils::setWriteablePath("");
}

void GameHarness::HandOver() {
    Native::SetEnviroment(m_temp.file("sdcard").c_str(), kPackageName, "e2e-user");
    Native::SetPaths(m_package.c_str());
}

void GameHarness::Surface(int width, int height, engine::gl::Backend* renderer) {
    Native::Init(width, height, renderer);
}

void GameHarness::Start(int width, int height, engine::gl::Backend* renderer) {
    ASSERT_EQ(engine::Director::sharedDirector()->getOpenGLView(), nullptr)
        << "the game starts once per process: run one case per process (ctest does)";
    ASSERT_TRUE(std::filesystem::is_regular_file(m_package)) << "no sample pack at " << m_package;
    HandOver();
    Surface(width, height, renderer);
}

void GameHarness::StartBattle(int campaign, int battle, int level) {
    constexpr int kSplashFrames = 64;
    Start();
    // At most 128 frames, two seconds of game time; StepUntil gives -1 when the menu does not
    // come, which fails the check.
    ASSERT_GT(StepUntil<CMainScene>(2 * kSplashFrames), 0);
    CGData& hub = CGData::Instance();
    hub.SetCampaign(campaign);
    hub.SetBattle(battle);
    hub.SetLevel(level);
    CSceneMgr::Instance()->OnSceneEnd(Scene(), SCENE_BATTLE, 0);
    ASSERT_GT(StepUntil<CBattleScene>(4), 0);
}

void GameHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Native::Render(kFrame);
    }
}

void GameHarness::Tap(float x, float y) {
    Native::TouchesBegin(0, x, y);
    Native::TouchesEnd(0, x, y);
}

void GameHarness::Tap(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Node* parent = node->getParent();
    // A node's position is in its parent's space, so the parent converts it; a node without a
    // parent is taken as already in scene points.
    const engine::Point world =
        parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    // Scene points to surface pixels, through the view's factors and its y downwards.
    const GlView* view = GlView::Instance();
    const engine::Rect viewport = view->getViewPort();
    const float height = engine::Director::sharedDirector()->getWinSize().height;
    // With factors of 1, an origin of 0 and a height of 640, the scene point (476, 352) becomes
    // the pixel (476, 288).
    Tap(world.x * view->getScreenScaleFactorX() + viewport.origin.x,
        (height - world.y) * view->getScreenScaleFactorY() + viewport.origin.y);
}

bool GameHarness::Key(int key) {
    return Native::KeyDown(key);
}

void GameHarness::Pause() {
    Native::OnPause();
}

void GameHarness::Resume() {
    Native::OnResume();
}

std::vector<testsupport::ShownMessage> GameHarness::TakeCommands() {
    // Taking removes nothing from the recorder, only the index moves: with five messages and three
    // taken, this returns the last two and sets m_taken to five.
    const auto& all = m_commands.messages();
    std::vector<testsupport::ShownMessage> recent(all.begin() + long(m_taken), all.end());
    m_taken = all.size();
    return recent;
}

engine::Scene* GameHarness::Scene() const {
    return engine::Director::sharedDirector()->getRunningScene();
}

std::string GameHarness::AppFile(const std::string& name) const {
    return m_temp.file("sdcard/") + kPackageName + "/" + name;
}

std::string GameHarness::WritableFile(const std::string& name) const {
    return m_temp.file("files/") + name;
}

}  // namespace e2e
