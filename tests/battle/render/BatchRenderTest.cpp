// A busy battle of the sample pack (24 towers firing, 60 enemies, the magics) drawn through
// desktop OpenGL (Mesa's software renderer under Xvfb) with the engine's state cache and
// batching, against the same frame drawn with both off, pixel for pixel; and a GL context lost
// in the middle of a batch. The frames are written to <build>/render/ for a person to look at.
#include <gtest/gtest.h>

#include "battle/BattleScene.h"
#include "battle/Map.h"
#include "engine/director/Director.h"
#include "engine/gl/Gl.h"
#include "engine/texture/TextureCache.h"
#include "state/GData.h"
#include "support/BusyBattle.h"
#include "support/FrameProbe.h"
#include "support/GlWindow.h"
#include "support/SamplePack.h"

namespace {

using testsupport::Picture;

class BatchRender : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pack.installed());
        ASSERT_TRUE(window.isOpen()) << window.error();
    }
    void TearDown() override { engine::gl::setBatching(true); }

    // Draws the battle's frame as it stands, without stepping the game.
    Picture Draw() {
        engine::Director::sharedDirector()->drawScene();
        return window.readPixels();
    }

    testsupport::SamplePack pack;
    testsupport::GlWindow window{960, 640};
};

TEST_F(BatchRender, ABusyBattleFrameIsTheSameWithAndWithoutBatching) {
    testsupport::BusyBattle battle(60, 24);
    ASSERT_GE(battle.enemiesOnBoard(), 60);
    ASSERT_EQ(battle.towers(), 24);
    for (int frame = 0; frame < 40; ++frame) {  // shots and magic under way
        battle.update();
    }
    const Picture batched = Draw();
    RecordProperty("frame", window.save(batched, "battle_busy_batched.png"));
    engine::gl::setBatching(false);
    const Picture reference = Draw();
    window.save(reference, "battle_busy_reference.png");
    EXPECT_TRUE(testsupport::SameFrame(batched, reference));
    engine::gl::setBatching(true);
    EXPECT_TRUE(testsupport::SameFrame(Draw(), batched)) << "drawn again";
}

// A node whose drawing loses the GL context while the enemies drawn before it wait in the
// batch, and does what the platform does on a new context: the texture cache and the game's own
// pictures upload again and the GL defaults are applied.
class ContextLoss : public engine::Node {
public:
    explicit ContextLoss(testsupport::GlWindow& window) : m_window(window) {}
    void draw() override {
        if (m_done) {
            return;
        }
        m_done = true;
        ASSERT_TRUE(m_window.recreateContext()) << m_window.error();
        engine::TextureCache::sharedTextureCache()->reloadAllTextures();
        CGData::Instance().ToggleGlRestore();
        engine::Director::sharedDirector()->setGLDefaultValues();
        engine::Director::sharedDirector()->setDepthTest(false);
    }

private:
    testsupport::GlWindow& m_window;
    bool m_done = false;
};

TEST_F(BatchRender, AContextLostInTheMiddleOfABatchDrawsTheNextFrameAsBefore) {
    testsupport::BusyBattle battle(60, 24);
    for (int frame = 0; frame < 40; ++frame) {
        battle.update();
    }
    // Among the enemies, which are drawn in the order they came.
    auto* loss = new ContextLoss(window);
    battle.scene()->GetMap()->addChild(loss, CMap::kEnemyZOrder);
    loss->release();
    loss->setVisible(false);
    const Picture before = Draw();
    loss->setVisible(true);
    Draw();  // lost half way
    const Picture after = Draw();
    RecordProperty("frame", window.save(after, "battle_busy_new_context.png"));
    EXPECT_TRUE(testsupport::SameFrame(after, before));
}

}  // namespace
