// The company splash: the picture fades in over white while the title music starts, then it
// asks for the main menu; without its picture it asks on the first frame.
#include "menus/CompanyScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/sound/RecordingSoundEngine.h"
#include "engine/sprite/Sprite.h"
#include "foundation/Audio.h"
#include "platform/Enviroment.h"
#include "platform/KeyDispatch.h"
#include "support/EngineFixture.h"
#include "support/PictureWriter.h"
#include "support/TestPackage.h"
#include "ui/Rect.h"
#include "ui/SceneCallBack.h"
#include "ui/SceneCode.h"

namespace {

// One OnSceneEnd call, stamped with the frame count at which it arrived. The defaulted equality
// lets a test compare the whole list at once, so an extra or repeated request fails as well as a
// missing one.
struct Request {
    int code;
    int param;
    int frame;
    bool operator==(const Request&) const = default;
};

class CompanySceneTest : public enginetest::EngineFixture, public CSceneCallBack {
protected:
    // The recording engine has to be the shared one before CAudio::Instance() runs, and the
    // clear() after it drops whatever building CAudio recorded. m_sound is a plain pointer, since
    // setShared() takes over the ownership.
    void SetUp() override {
        EngineFixture::SetUp();
        CEnviroment::Instance()->SetScreenSize(960, 640);  // scale 2, as every device
        auto sound = std::make_unique<engine::RecordingSoundEngine>();
        m_sound = sound.get();
        engine::SoundEngine::setShared(std::move(sound));
        CAudio::Instance();  // built over the recording engine
        m_sound->clear();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::SoundEngine::setShared(nullptr);
    }

    // m_splash is assigned only once the constructor has returned, so a request made during
    // construction would fail this comparison as well.
    void OnSceneEnd(engine::Scene* scene, int code, int param) override {
        EXPECT_EQ(scene, m_splash);
        requests.push_back({code, param, m_frame});
    }

    // Installs the package, with the company picture when asked, and runs the splash.
    void Show(bool withPicture) {
        if (withPicture) {
            const auto png = testsupport::writePng(testsupport::Picture(64, 32, {20, 40, 60, 255}));
            package.addFile("company.png", std::string(png.begin(), png.end()));
        }
        ASSERT_TRUE(package.install());
        // The release gives up the reference that came with new. The director's own reference
        // keeps the scene alive for the rest of the test.
        m_splash = new CCompanyScene(this);
        director()->runWithScene(m_splash);
        m_splash->release();
    }

    // The counter goes up before the step, so a request made within the first step is stamped 1,
    // and 0 would mean before any frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++m_frame;
            step();
        }
    }

    // Only direct children are searched. Null means that the splash was built without its picture.
    engine::Sprite* Picture() const {
        for (engine::Node* child : m_splash->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
                return sprite;
            }
        }
        return nullptr;
    }

    testsupport::TestPackage package;
    std::vector<Request> requests;
    engine::RecordingSoundEngine* m_sound = nullptr;
    CCompanyScene* m_splash = nullptr;
    int m_frame = 0;
};

TEST_F(CompanySceneTest, ThePictureFadesInOverWhiteForOneSecond) {
    Show(true);
    EXPECT_EQ(m_sound->calls(), std::vector<std::string>{"music startmusic.mp3 loop"})
        << "the music starts with the fade, not after it";
    ASSERT_FALSE(m_splash->getChildren().empty());
    const auto* white = dynamic_cast<CRect*>(m_splash->getChildren().front());
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->GetColor(), (engine::Color4B{255, 255, 255, 255}));
    // Half of the 960 x 640 set in SetUp.
    EXPECT_EQ(white->getPosition(), engine::Point(480, 320)) << "centred, in view units";

    engine::Sprite* picture = Picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getOpacity(), 0);
    EXPECT_EQ(picture->getPosition(), engine::Point(480, 320));
    // Halfway through the 64 frames the opacity should be near 255 / 2, about 127. The bounds of
    // 100 and 155 leave room for rounding and for the frame on which the fade starts.
    Frames(32);
    EXPECT_GT(picture->getOpacity(), 100);
    EXPECT_LT(picture->getOpacity(), 155);
    Frames(31);
    // 32 + 31 = 63 frames have passed without a request, so the next step pins the end to frame 64
    // exactly.
    EXPECT_TRUE(requests.empty());
    Frames(1);
    EXPECT_EQ(requests, (std::vector<Request>{{SCENE_MAIN_MENU, 0, 64}}));
    EXPECT_EQ(picture->getOpacity(), 255);
}

TEST_F(CompanySceneTest, WithoutThePictureTheMenuFollowsOnTheFirstFrame) {
    Show(false);
    EXPECT_EQ(Picture(), nullptr);
    EXPECT_EQ(m_sound->calls(), std::vector<std::string>{"music startmusic.mp3 loop"});
    EXPECT_TRUE(requests.empty()) << "not during the construction";
    Frames(1);
    EXPECT_EQ(requests, (std::vector<Request>{{SCENE_MAIN_MENU, 0, 1}}));
}

TEST_F(CompanySceneTest, TheBackKeyDoesNotShortenIt) {
    Show(true);
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
    // 63 is the last quiet frame of an undisturbed splash, so a key press that cut the fade at any
    // earlier point would show up here.
    Frames(63);
    EXPECT_TRUE(requests.empty());
}

}  // namespace
