// Frames drawn through the director's state cache against the same frames drawn straight into
// the recording backend, one call a node: the cache must draw the same triangles (place,
// texture coordinates, colours, texture, blending and state) in the same order, in as few calls
// as runs of one texture and state allow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MediaFixture.h"
#include "engine/gl/Gl.h"
#include "engine/label/LabelAtlas.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/texture/Texture2D.h"
#include "support/GlCalls.h"

namespace {

namespace gl = engine::gl;
using engine::Point;
using engine::Sprite;
using Draw = gl::RecordingBackend::Draw;

using testsupport::Triangles;

// One row of the table. Inside this namespace the name hides the engine's class, which is why the
// scenes passed around are written engine::Scene.
struct Scene {
    const char* what;
    std::function<void(engine::Scene*, engine::Texture2D* a, engine::Texture2D* b)> build;
    std::size_t draws;  // with the cache; without it, one a drawing node
};

// Adds a sprite that shows only a part of the texture, so that wrong texture coordinates would
// show up in the comparison. The sprite is returned for further changes.
Sprite* Add(engine::Node* parent, engine::Texture2D* texture, Point at, int z = 0) {
    Sprite* sprite = Sprite::createWithTexture(texture, engine::Rect(2, 3, 9, 7));
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

// In every row the nodes that draw outnumber the expected calls, so a cache that joined nothing
// would fail each of them.
const Scene kScenes[] = {
    {"sprites of one texture, moved, turned, scaled, tinted, one hidden",
     [](engine::Scene* s, engine::Texture2D* a, engine::Texture2D*) {
         Add(s, a, {10.25f, 20});
         // Its children inherit the turn and the scale, so sprites under different transforms have
         // to end up in one call with their corners in the right places.
         Sprite* turned = Add(s, a, {100, 50});
         turned->setRotation(33);
         turned->setScaleX(1.5f);
         turned->setColor({200, 100, 50});
         turned->setOpacity(128);
         Add(turned, a, {3, 4}, -1);  // drawn before its parent
         Add(turned, a, {-3, 4});
         Add(s, a, {300, 30})->setVisible(false);
     },
     1},
    {"textures in turn: no reordering",
     [](engine::Scene* s, engine::Texture2D* a, engine::Texture2D* b) {
         // The runs are a, b, a a: three calls for four sprites. Joining the first a with the
         // later ones would draw them in another order than the nodes stand.
         Add(s, a, {10, 10});
         Add(s, b, {20, 10});
         Add(s, a, {30, 10});
         Add(s, a, {40, 10});
     },
     3},
    {"a colour layer ends the batch",
     [](engine::Scene* s, engine::Texture2D* a, engine::Texture2D*) {
         Add(s, a, {10, 10});
         // The layer is drawn without a texture, so it needs a call of its own and the sprites on
         // either side of it cannot share one.
         auto* layer = engine::LayerColor::create({10, 20, 30, 100}, 50, 40);
         layer->setPosition(5, 5);
         s->addChild(layer);
         Add(s, a, {30, 10});
         Add(s, a, {50, 10});
     },
     3},
    {"a label and sprites on its font picture",
     [](engine::Scene* s, engine::Texture2D* a, engine::Texture2D*) {
         Add(s, a, {10, 10});
         // Names the same picture that the fixture loads as a, so the label and the sprites share
         // one texture and can share one call.
         auto* label = engine::LabelAtlas::create("0123", "a.png", 4, 4, '0');
         label->setPosition(40, 60);
         label->setScale(2);
         s->addChild(label);
         Add(label, a, {1, 1});
     },
     1},
    {"a sprite batch node among sprites of its texture",
     [](engine::Scene* s, engine::Texture2D* a, engine::Texture2D*) {
         Add(s, a, {10, 10});
         // The batch node's own position and rotation apply to its two sprites but not to those
         // beside it, and still all four go out together.
         auto* batch = engine::SpriteBatchNode::createWithTexture(a);
         batch->setPosition(200, 100);
         batch->setRotation(-20);
         s->addChild(batch);
         Add(batch, a, {5, 5});
         Add(batch, a, {25, 5})->setOpacity(90);
         Add(s, a, {60, 10});
     },
     1},
    {"straight-alpha sprites blend by source alpha, their neighbours as before",
     [](engine::Scene* s, engine::Texture2D* a, engine::Texture2D* b) {
         // b and a blend differently, which gives the runs b, a a, b. The opacity of 200 does not
         // split the middle run.
         Add(s, b, {10, 10});
         Add(s, a, {20, 10})->setOpacity(200);
         Add(s, a, {30, 10});
         Add(s, b, {40, 10});
     },
     3},
};

// Provides two textures that differ in blending: a is loaded from a picture, b is made from raw
// pixels. The inherited member gl is the recording backend that every comparison reads.
class Batching : public enginetest::MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        director()->setProjection(engine::Projection::k2D);
        addPng("a.png", testsupport::Picture(16, 16, {200, 100, 50, 255}));
        a = engine::TextureCache::sharedTextureCache()->addImage("a.png");
        ASSERT_NE(a, nullptr);
        // Made with new, so the fixture owns this reference and gives it up in TearDown; a is left
        // to the texture cache.
        b = new engine::Texture2D();  // straight alpha
        const std::vector<unsigned char> pixels(8 * 8 * 4, 128);
        ASSERT_TRUE(b->initWithData(pixels.data(), engine::Texture2D::PixelFormat::kRGBA8888, 8, 8,
                                    {8, 8}));
    }
    void TearDown() override {
        b->release();
        MediaFixture::TearDown();
    }

    // The draws of one frame, through the cache or straight into the backend.
    std::vector<Draw> Frame(bool cached) {
        if (!cached) {
            // Makes the recorder the current backend, past the director's cache. In gl::setCurrent
            // the name before the :: can only be the namespace, while &gl is the member.
            gl::setCurrent(&gl);
        }
        gl.clearRecord();
        step();
        if (!cached) {
            // Puts the cache back in place, so that the next frame is batched again.
            director()->attachRenderer(&gl);
        }
        // Returned as a copy, because the next call clears the record.
        return gl.draws();
    }

    engine::Texture2D* a = nullptr;
    engine::Texture2D* b = nullptr;
};

TEST_F(Batching, AFrameDrawsTheSameTrianglesInOrderInOneCallARunOfOneTextureAndState) {
    for (const Scene& scene : kScenes) {
        // Ends the scene of the row before, so that each row is drawn alone.
        director()->end();
        engine::Scene* root = runScene();
        scene.build(root, a, b);
        step();
        const std::vector<Draw> cached = Frame(true);
        const std::vector<Draw> straight = Frame(false);
        EXPECT_EQ(cached.size(), scene.draws) << scene.what;
        // Proves that the second frame really went past the cache; otherwise the triangles would
        // match trivially.
        EXPECT_GT(straight.size(), scene.draws) << scene.what;
        // The two lists of calls are cut up differently, so the triangles inside them are compared
        // and not the calls.
        EXPECT_EQ(Triangles(cached), Triangles(straight)) << scene.what;
    }
}

TEST_F(Batching, TheDefaultStateIsBackAfterAFrame) {
    engine::Scene* root = runScene();
    // The straight-alpha sprite changes the blending and the layer turns texturing off, so there
    // is state to be put back.
    Add(root, b, {10, 10});
    auto* layer = engine::LayerColor::create({10, 20, 30, 100}, 50, 40);
    root->addChild(layer);
    step();
    EXPECT_TRUE(gl.isEnabled(gl::kTexture2D));
    EXPECT_TRUE(gl.isClientStateEnabled(gl::kColorArray));
    EXPECT_TRUE(gl.isClientStateEnabled(gl::kTextureCoordArray));
    EXPECT_EQ(gl.callsNamed("blendFunc").back(), "blendFunc(1,771)");
    EXPECT_EQ(gl.modelView(), gl::kIdentityMatrix);
    // A depth of 1 means that each matrix pushed while drawing was popped again.
    EXPECT_EQ(gl.modelViewDepth(), 1u);
}

// With the switch off the frame reaches the backend a call a node, every state call as made.
TEST_F(Batching, SwitchedOffEachDrawGoesOutOnItsOwnWithTheSameTriangles) {
    engine::Scene* root = runScene();
    // The row with the textures a, b, a, a: its last two sprites make three calls with batching
    // and four without.
    kScenes[1].build(root, a, b);
    step();
    const std::vector<Draw> cached = Frame(true);
    gl::setBatching(false);
    const std::vector<Draw> off = Frame(true);
    // Read right after the frame, whose record holds nothing older.
    const std::size_t binds = gl.count("bindTexture");
    // The switch outlives this test, so it is set back before the checks.
    gl::setBatching(true);
    EXPECT_EQ(off.size(), 4u);
    EXPECT_EQ(binds, 4u) << "the same texture bound again";
    EXPECT_EQ(Triangles(off), Triangles(cached));
}

}  // namespace
