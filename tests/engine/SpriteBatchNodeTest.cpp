/*
 * Checks that a batch node accepts only sprites sharing its texture and turns all of them into one
 * draw call. Sprites are built on the texture of the batch, added as children, and the batch is
 * then visited against a recording backend. The recorded vertices are in the space of the batch,
 * with each sprite's own transform already applied, and the world vertices add the batch's
 * transform on top.
 */
#include "engine/sprite/SpriteBatchNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "MediaFixture.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"

namespace {

using engine::Point;
using engine::Rect;
using engine::Sprite;
using engine::SpriteBatchNode;
using Points = std::vector<Point>;

class SpriteBatchNodeTest : public enginetest::MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        addPng("units.png", testsupport::Picture(40, 20));
        addPng("other.png", testsupport::Picture(8, 8));
        batch = SpriteBatchNode::create("units.png");
        ASSERT_NE(batch, nullptr);
    }

    // Draws the batch alone and answers its draw calls.
    const std::vector<engine::gl::RecordingBackend::Draw>& drawn() {
        // Starting from the identity matrix leaves the batch's own transform as the only one in
        // the world vertices. The record is cleared last, so it holds nothing but the visit. The
        // returned reference shows the latest record, which the next call replaces.
        gl.matrixMode(engine::gl::kModelView);
        gl.loadIdentity();
        gl.clearRecord();
        batch->visit();
        return gl.draws();
    }

    SpriteBatchNode* batch = nullptr;
};

TEST_F(SpriteBatchNodeTest, TakesOnlySpritesOfItsTexture) {
    EXPECT_EQ(batch->getTexture(),
              engine::TextureCache::sharedTextureCache()->textureForKey("units.png"));
    batch->addChild(Sprite::create("other.png"));
    batch->addChild(engine::Node::create());
    // This sprite has the right texture itself; it is refused for its child, so the check has to
    // cover the whole subtree before anything is added.
    Sprite* withStranger = Sprite::createWithTexture(batch->getTexture());
    withStranger->addChild(Sprite::create("other.png"));
    batch->addChild(withStranger);
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    batch->addChild(Sprite::createWithTexture(batch->getTexture()), 2, 7);
    ASSERT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(batch->getChildByTag(7)->getZOrder(), 2);
    EXPECT_EQ(SpriteBatchNode::create("missing.png"), nullptr);
}

TEST_F(SpriteBatchNodeTest, DrawsEverySpriteInOneCallWithItsTransformAndTint) {
    Sprite* left = Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 10, 10));
    left->setPosition(5, 5);  // centred, so its quad spans 0..10
    Sprite* right = Sprite::createWithTexture(batch->getTexture(), Rect(10, 0, 4, 2));
    right->setPosition(100, 50);
    right->setScale(2);
    right->setColor({255, 0, 0});
    Sprite* hidden = Sprite::createWithTexture(batch->getTexture());
    hidden->setVisible(false);
    Sprite* child = Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 2, 2));
    // The parent's content is 4 x 2, so this child overhangs it; children are not clipped.
    child->setPosition(1, 1);
    right->addChild(child);
    batch->addChild(left);
    batch->addChild(right);
    batch->addChild(hidden);
    batch->setPosition(1000, 0);

    const auto& draws = drawn();
    ASSERT_EQ(draws.size(), 1u);
    const auto& d = draws[0];
    EXPECT_EQ(d.mode, engine::gl::kTriangles);
    EXPECT_EQ(d.texture, batch->getTexture()->getName());
    // Each quad is two triangles of 3 vertices, so 3 x 6 = 18.
    ASSERT_EQ(d.vertices.size(), 18u);  // three sprites, the hidden one left out
    // Corner order is bottom-left, bottom-right, top-left, then bottom-right, top-right, top-left.
    EXPECT_EQ(Points(d.vertices.begin(), d.vertices.begin() + 6),
              (Points{{0, 0}, {10, 0}, {0, 10}, {10, 0}, {10, 10}, {0, 10}}));
    // Scaled by 2 about its centre (100, 50): 8 x 4.
    EXPECT_EQ(Points(d.vertices.begin() + 6, d.vertices.begin() + 12),
              (Points{{96, 48}, {104, 48}, {96, 52}, {104, 48}, {104, 52}, {96, 52}}));
    // The child sits at (1, 1) in its parent's space, its 2 x 2 quad centred there.
    EXPECT_EQ(d.vertices[12], Point(96, 48));
    // The fifth vertex of the child's six is its top-right corner: (2, 2) in the parent, doubled
    // and added to the parent's corner at (96, 48).
    EXPECT_EQ(d.vertices[16], Point(100, 52));
    EXPECT_EQ(d.worldVertices[0], Point(1000, 0));
    ASSERT_EQ(d.colors.size(), 18u);
    EXPECT_EQ(d.colors[0], (engine::Color4B{255, 255, 255, 255}));
    // Vertex 6 opens the second quad, so tints are kept per sprite within the shared call.
    EXPECT_EQ(d.colors[6], (engine::Color4B{255, 0, 0, 255}));
    // The rectangle ends at 10 of 40 pixels across and 10 of 20 down.
    EXPECT_EQ(d.texCoords[1], Point(0.25f, 0.5f));  // left's bottom-right corner
}

TEST_F(SpriteBatchNodeTest, AnInvisibleBatchDrawsNothing) {
    batch->addChild(Sprite::createWithTexture(batch->getTexture()));
    batch->setVisible(false);
    EXPECT_TRUE(drawn().empty());
    // The children survive being hidden, so showing the batch again is enough to draw them.
    batch->setVisible(true);
    EXPECT_EQ(drawn().size(), 1u);
}

}  // namespace
