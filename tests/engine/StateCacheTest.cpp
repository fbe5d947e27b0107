/*
 * Checks which calls a state cache passes to the GL backend behind it, and when. The cache's
 * target is a recording backend, so a test drives the cache and compares the recorded calls or
 * draws with what it expects. Outside a frame a state call goes out at once unless it repeats what
 * is set. Between beginFrame and endFrame changes are held until a draw needs them, and endFrame
 * sends what is still owed. SetUp fills the cache with known state and then empties the record, so
 * a test sees just its own calls.
 */
#include "engine/gl/StateCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gl/RecordingBackend.h"

namespace {

namespace gl = engine::gl;
using Calls = std::vector<std::string>;

// A cache in front of a recording backend, both starting from the engine's default state.
class StateCacheTest : public testing::Test {
protected:
    void SetUp() override {
        // Set before the state calls below, so that they have a backend to go to.
        cache.setTarget(&recorder);
        cache.enable(gl::kTexture2D);
        cache.enable(gl::kBlend);
        cache.blendFunc(gl::kOne, gl::kOneMinusSrcAlpha);
        for (gl::Enum array : {gl::kVertexArray, gl::kColorArray, gl::kTextureCoordArray}) {
            cache.enableClientState(array);
        }
        recorder.clearRecord();
    }

    // The calls that reached the backend since the last look, as strings.
    Calls Sent() {
        Calls out;
        for (const auto& call : recorder.calls()) {
            out.push_back(call.str());
        }
        // Drops the record but not the recorder's GL state: the frame test still asks isEnabled
        // after its last look.
        recorder.clearRecord();
        return out;
    }

    // One untextured shape as the drawing nodes draw it: state off, colour, draw, state on.
    void Shape(std::uint8_t blue) {
        cache.disable(gl::kTexture2D);
        cache.disableClientState(gl::kColorArray);
        cache.disableClientState(gl::kTextureCoordArray);
        cache.color4ub(0, 0, blue, 255);
        cache.vertexPointer(2, gl::kFloat, 0, square);
        cache.drawArrays(gl::kTriangleFan, 0, 4);
        // Inside a frame these undo the three switches above before the next shape asks for them
        // again, so between two shapes nothing needs to be sent.
        cache.enable(gl::kTexture2D);
        cache.enableClientState(gl::kColorArray);
        cache.enableClientState(gl::kTextureCoordArray);
    }

    gl::TexturedDraw Quad(unsigned texture) const {
        gl::TexturedDraw draw;
        draw.texture = texture;
        draw.vertices = square;
        // The positions double as texture coordinates; the tests look at the texture name and the
        // vertices.
        draw.texCoords = square;
        draw.count = 4;
        return draw;
    }

    const float square[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    // Declared before the cache, so it is destroyed after it and the cache's target outlives the
    // cache.
    gl::RecordingBackend recorder;
    gl::StateCache cache;
};

TEST_F(StateCacheTest, OutsideAFrameACallGoesOutAtOnceUnlessItSetsWhatIsSet) {
    struct Case {
        const char* what;
        // A plain function pointer: the lambdas capture nothing and can reach just the cache they
        // are given.
        void (*call)(gl::StateCache&);
        Calls sent;
    };
    const Case cases[] = {
        {"enabled again", [](gl::StateCache& c) { c.enable(gl::kBlend); }, {}},
        {"disabled", [](gl::StateCache& c) { c.disable(gl::kBlend); }, {"disable(3042)"}},
        {"an array again", [](gl::StateCache& c) { c.enableClientState(gl::kColorArray); }, {}},
        {"the same blending", [](gl::StateCache& c) { c.blendFunc(1, 771); }, {}},
        {"other blending",
         [](gl::StateCache& c) { c.blendFunc(770, 771); },
         {"blendFunc(770,771)"}},
        {"a texture twice",
         [](gl::StateCache& c) {
             c.bindTexture(gl::kTexture2D, 4);
             c.bindTexture(gl::kTexture2D, 4);
         },
         {"bindTexture(3553,4)"}},
        {"a colour twice, then as floats",
         [](gl::StateCache& c) {
             c.color4ub(1, 2, 3, 4);
             c.color4ub(1, 2, 3, 4);
             // The same numbers are another colour as floats, where 1 is full intensity, so this
             // is no repeat.
             c.color4f(1, 2, 3, 4);
         },
         {"color4ub(1,2,3,4)", "color4f(1,2,3,4)"}},
        {"a capability it does not keep, twice",
         [](gl::StateCache& c) {
             c.enable(0x0B50);
             c.enable(0x0B50);
         },
         {"enable(2896)", "enable(2896)"}},
        {"matrices", [](gl::StateCache& c) { c.pushMatrix(); }, {"pushMatrix()"}},
    };
    for (const Case& c : cases) {
        // The cases share one fixture. Without this, the blending that the "disabled" case
        // switches off would still be off for the cases after it.
        SetUp();
        c.call(cache);
        EXPECT_EQ(Sent(), c.sent) << c.what;
    }
}

// The first shape starts with everything on, so its three switches go out right before its draw.
// The switching back on that ends Shape is absent from that list, as no draw has needed it yet.
TEST_F(StateCacheTest, InAFrameChangesWaitForTheDrawThatNeedsThem) {
    cache.beginFrame();
    Shape(200);
    EXPECT_EQ(Sent(),
              (Calls{"disable(3553)", "disableClientState(32886)", "disableClientState(32888)",
                     "color4ub(0,0,200,255)", "vertexPointer(2,5126,0)", "drawArrays(6,0,4)"}));
    // The next shape needs the state the first one left: its switches cost nothing.
    Shape(200);
    // The vertex pointer goes out again though its arguments are unchanged; the colour, still 200,
    // does not.
    EXPECT_EQ(Sent(), (Calls{"vertexPointer(2,5126,0)", "drawArrays(6,0,4)"}));
    Shape(100);
    EXPECT_EQ(Sent(),
              (Calls{"color4ub(0,0,100,255)", "vertexPointer(2,5126,0)", "drawArrays(6,0,4)"}));
    cache.endFrame();
    EXPECT_EQ(Sent(),
              (Calls{"enable(3553)", "enableClientState(32886)", "enableClientState(32888)"}))
        << "the frame ends in the state asked for";
    EXPECT_TRUE(recorder.isEnabled(gl::kTexture2D));
}

// After a draw with the colour array GL leaves the current colour undefined, so the cache has to
// forget it. The second Shape(200) must therefore send its colour again, although it is the value
// last sent.
TEST_F(StateCacheTest, ADrawWithTheColourArrayLeavesTheColourToBeSentAgain) {
    cache.beginFrame();
    Shape(200);
    cache.drawTextured(Quad(3));
    Shape(200);
    cache.endFrame();
    EXPECT_EQ(recorder.callsNamed("color4ub"),
              (Calls{"color4ub(0,0,200,255)", "color4ub(0,0,200,255)"}));
    const auto& draws = recorder.draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[2].color, (engine::Color4F{0, 0, 200 / 255.0f, 1}));
    EXPECT_FALSE(draws[2].textured);
    EXPECT_TRUE(draws[1].textured);
    EXPECT_EQ(draws[1].texture, 3u);
}

// GL drops the binding of a deleted texture and may hand out its number again. If the cache still
// took 5 for bound, the second bind would be swallowed and the new texture never bound.
TEST_F(StateCacheTest, ADeletedTextureIsBoundAnewUnderItsName) {
    cache.bindTexture(gl::kTexture2D, 5);
    const unsigned names[] = {5};
    cache.deleteTextures(1, names);
    cache.bindTexture(gl::kTexture2D, 5);  // a new texture that got the name
    EXPECT_EQ(recorder.callsNamed("bindTexture"),
              (Calls{"bindTexture(3553,5)", "bindTexture(3553,5)"}));
}

TEST_F(StateCacheTest, AfterALostContextEveryStateGoesOutAgainAndTheBatchIsDropped) {
    cache.beginFrame();
    cache.drawTextured(Quad(3));
    cache.contextLost();
    // Both this and the blending below repeat what SetUp set. They go out because the loss made
    // the cache forget its values.
    cache.enable(gl::kTexture2D);
    cache.blendFunc(gl::kOne, gl::kOneMinusSrcAlpha);
    cache.drawTextured(Quad(7));
    cache.endFrame();
    EXPECT_EQ(recorder.callsNamed("bindTexture"), Calls{"bindTexture(3553,7)"})
        << "the old context's texture name is not drawn";
    EXPECT_EQ(recorder.callsNamed("enable"), Calls{"enable(3553)"});
    EXPECT_EQ(recorder.callsNamed("blendFunc"), Calls{"blendFunc(1,771)"});
    ASSERT_EQ(recorder.draws().size(), 1u);
    EXPECT_EQ(recorder.draws()[0].texture, 7u);
}

// The cache keeps the matrix itself. The quad is moved by (10,20) before it is sent, while the
// lines need the matrix in the backend. The scale is pushed and popped with no draw between, so it
// must leave no trace in the second draw.
TEST_F(StateCacheTest, InAFrameTheModelViewMatrixGoesOutOnlyForADrawThatUsesIt) {
    cache.beginFrame();
    cache.pushMatrix();
    cache.translatef(10, 20, 0);
    cache.drawTextured(Quad(3));  // transformed here
    cache.pushMatrix();
    cache.scalef(2, 2, 1);
    cache.popMatrix();
    cache.vertexPointer(2, gl::kFloat, 0, square);
    cache.drawArrays(gl::kLines, 0, 2);
    cache.popMatrix();
    EXPECT_EQ(recorder.count("pushMatrix") + recorder.count("popMatrix"), 0u);
    cache.endFrame();
    const auto& draws = recorder.draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].worldVertices[0], engine::Point(10, 20));
    // The quad's four corners are recorded as six vertices, the last being corner (1,1), moved to
    // (11,21).
    EXPECT_EQ(draws[0].worldVertices[5], engine::Point(11, 21));
    EXPECT_EQ(draws[1].worldVertices[1], engine::Point(11, 20));
    EXPECT_EQ(recorder.modelView(), gl::kIdentityMatrix) << "given back at the frame's end";
}

// Blending is already on, yet the call is sent, and two equal quads give two binds and two draws,
// neither dropped nor joined.
TEST_F(StateCacheTest, SwitchedOffEveryCallGoesOutAsMade) {
    cache.setEnabled(false);
    cache.enable(gl::kBlend);
    cache.beginFrame();
    cache.drawTextured(Quad(3));
    cache.drawTextured(Quad(3));
    cache.endFrame();
    cache.setEnabled(true);
    EXPECT_EQ(recorder.count("enable"), 1u);
    EXPECT_EQ(recorder.count("bindTexture"), 2u);
    EXPECT_EQ(recorder.draws().size(), 2u);
}

}  // namespace
