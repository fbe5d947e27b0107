// The draw calls of a busy battle (the sample's battle 1-4, 24 towers firing at 60 enemies, the
// magics) through the recording backend: frame after frame, the engine binds a texture only
// when it changes, draws in fewer calls than it has drawing nodes, and its triangles are those
// the same frame makes drawn a node at a time with the cache switched off; more units take no
// more calls. The battle itself is checked first: all its units on the board and every magic
// taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/BattleScene.h"
#include "battle/Enemy.h"
#include "battle/Wave.h"
#include "engine/director/Director.h"
#include "engine/director/FixedView.h"
#include "engine/gl/Gl.h"
#include "engine/gl/RecordingBackend.h"
#include "support/BusyBattle.h"
#include "support/GlCalls.h"
#include "support/SamplePack.h"

namespace {

class BattleDraw : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pack.installed());
        director->end();
        director->setOpenGLView(&view);
        director->attachRenderer(&gl);
    }
    void TearDown() override {
        engine::gl::setBatching(true);
        director->end();
        director->detachRenderer();
        director->setOpenGLView(nullptr);
    }

    // The draw calls of each of the busy battle's next frames, batched.
    std::vector<int> DrawsPerFrame(int enemies, int towers, int frames) {
        testsupport::BusyBattle battle(enemies, towers);
        std::vector<int> draws;
        for (int frame = 0; frame < frames; ++frame) {
            battle.update();
            gl.clearRecord();
            director->drawScene();
            draws.push_back(int(gl.draws().size()));
        }
        director->end();
        return draws;
    }

    testsupport::SamplePack pack;
    engine::Director* director = engine::Director::sharedDirector();
    engine::FixedView view{{960, 640}};
    engine::gl::RecordingBackend gl;
};

// What the draw tests and the benchmark count on: the battle has all its towers and enemies
// and goes on, and every magic it casts is taken, so that their effects and the frozen enemies
// are drawn too.
TEST_F(BattleDraw, TheBusyBattleHasItsTowersAndEnemiesAndTakesEveryMagicItCasts) {
    testsupport::BusyBattle battle(60, 24);
    EXPECT_EQ(battle.towers(), 24);
    int mostFrozen = 0;
    for (int frame = 0; frame < 4 * 64; ++frame) {
        battle.update();
        std::vector<CEnemy*> enemies;
        ASSERT_EQ(battle.scene()->GetWave()->GetEnemies(enemies), 60) << "frame " << frame;
        int frozen = 0;
        for (const CEnemy* enemy : enemies) {
            frozen += enemy->GetFreeze().IsActive() ? 1 : 0;
        }
        mostFrozen = std::max(mostFrozen, frozen);
    }
    EXPECT_EQ(battle.scene()->GetResult(), nullptr);
    EXPECT_GE(battle.magicsCast(), 12) << "one a second, from the first enemy on";
    EXPECT_EQ(battle.magicsTaken(), battle.magicsCast());
    EXPECT_GT(mostFrozen, 0) << "the laser struck";
}

TEST_F(BattleDraw, EachFrameBindsATextureOnlyWhenItChangesAndDrawsWhatItDrewOneByOne) {
    testsupport::BusyBattle battle(60, 24);
    testsupport::CallTally batched;
    testsupport::CallTally reference;
    for (int frame = 0; frame < 32; ++frame) {
        battle.update();
        gl.clearRecord();
        batched.bound = gl.boundTexture();
        director->drawScene();
        batched.add(gl);
        const auto triangles = testsupport::Triangles(gl.draws());

        engine::gl::setBatching(false);
        gl.clearRecord();
        reference.bound = gl.boundTexture();
        director->drawScene();
        engine::gl::setBatching(true);
        reference.add(gl);
        ASSERT_EQ(triangles, testsupport::Triangles(gl.draws())) << "frame " << frame;
    }
    EXPECT_EQ(batched.redundantBinds, 0);
    EXPECT_GT(reference.redundantBinds, 0) << "the sheets come back one sprite after another";
    EXPECT_LT(batched.draws, reference.draws * 0.7);
    EXPECT_LT(batched.calls, reference.calls * 0.7);
}

// A tower's marks come from its sheet and an enemy's from its own, so that the units of each
// kind go in one call whatever their number: ten times the units take no more calls.
TEST_F(BattleDraw, TenTimesTheUnitsDrawInNoMoreCalls) {
    const std::vector<int> few = DrawsPerFrame(6, 3, 16);
    const std::vector<int> many = DrawsPerFrame(60, 24, 16);
    const int most = *std::max_element(few.begin(), few.end());
    for (std::size_t frame = 0; frame < many.size(); ++frame) {
        EXPECT_LE(many[frame], most) << "frame " << frame;
    }
}

}  // namespace
