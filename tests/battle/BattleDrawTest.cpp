// The draw calls of a busy battle (the sample's battle 1-4, 24 towers firing at 60 enemies, the
// magics) through the recording backend: frame after frame, the engine binds a texture only
// when it changes, draws in fewer calls than it has drawing nodes, and its triangles are those
// the same frame makes drawn a node at a time with the cache switched off.
#include <gtest/gtest.h>

#include <vector>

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

    engine::Director* director = engine::Director::sharedDirector();
    engine::FixedView view{{960, 640}};
    engine::gl::RecordingBackend gl;
};

TEST_F(BattleDraw, EachFrameBindsATextureOnlyWhenItChangesAndDrawsWhatItDrewOneByOne) {
    testsupport::SamplePack pack;
    ASSERT_TRUE(pack.installed());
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

}  // namespace
