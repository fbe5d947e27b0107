/*
 * Sends GL calls to a renderer by way of two records: m_wanted holds what callers asked for and
 * m_applied what the renderer was last given, and while the cache is on only their difference goes
 * out. Textured draws gather in m_batch under a key taken from m_wanted. settle() is the common
 * gate before calls that depend on state: it flushes the batch under the batch's own key, then
 * applies m_wanted. Matrix calls are mirrored in m_matrices, and inside a frame useModelView()
 * brings the renderer's model-view matrix into line before a draw. beginFrame() and endFrame()
 * must enclose the drawing for batching to happen.
 */
#include "engine/gl/StateCache.h"

#include <cstddef>
#include <vector>

namespace engine::gl {
namespace {

// The capabilities and client arrays the cache keeps, one bit each in this order.
constexpr Enum kCaps[] = {kTexture2D, kBlend, kDepthTest, kScissorTest, kLineSmooth, kPointSmooth};
constexpr Enum kArrays[] = {kVertexArray, kColorArray, kTextureCoordArray};
// Must match the place of kColorArray in kArrays: index 1, so 1 << 1 = 2.
constexpr std::uint8_t kColorArrayBit = 2;

void setBit(std::uint8_t& known, std::uint8_t& values, std::uint8_t bit, bool on) {
    // Switching off also makes the bit known; a cleared value bit means "off" only when its known
    // bit is set.
    known |= bit;
    values = static_cast<std::uint8_t>(on ? values | bit : values & ~bit);
}

// The bits of `want` that `have` does not know or holds otherwise.
std::uint8_t missing(std::uint8_t wantKnown, std::uint8_t want, std::uint8_t haveKnown,
                     std::uint8_t have) {
    // With wantKnown 011, want 001, haveKnown 001 and have 001, the result is 010: bit 0 already
    // agrees, bit 1 is wanted off but not yet known, and bit 2 was never asked for.
    return static_cast<std::uint8_t>(wantKnown & (~haveKnown | (want ^ have)));
}

}  // namespace

void issueTextured(Backend& gl, const TexturedDraw& draw) {
    if (draw.count <= 0) {
        return;
    }
    // The colour pointer is read only when drawArrays runs, so this vector has to live until after
    // that call.
    std::vector<Color4B> shared;
    const Color4B* colors = draw.colors;
    if (colors == nullptr) {
        shared.assign(static_cast<std::size_t>(draw.count), draw.color);
        colors = shared.data();
    }
    if (draw.straightAlpha) {
        gl.blendFunc(kSrcAlpha, kOneMinusSrcAlpha);
    }
    gl.bindTexture(kTexture2D, draw.texture);
    gl.vertexPointer(2, kFloat, 0, draw.vertices);
    gl.texCoordPointer(2, kFloat, 0, draw.texCoords);
    gl.colorPointer(4, kUnsignedByte, 0, colors);
    gl.drawArrays(draw.mode, 0, draw.count);
    // The blend function goes back to this fixed pair, not to whatever was set before the draw;
    // leaveAfter() records the same outcome and must change along with it.
    if (draw.straightAlpha) {
        gl.blendFunc(kOne, kOneMinusSrcAlpha);
    }
}

void StateCache::setTarget(Backend* target) {
    // m_target is never null after this, so the other methods use it without a check. Vertices
    // still waiting in the batch are dropped, not drawn.
    m_target = target != nullptr ? target : &m_idle;
    m_inFrame = false;
    m_batch.clear();
    m_wanted = GlState();
    m_applied = GlState();
    m_matrices = MatrixStacks();
    m_rendererModelViewKnown = false;
}

void StateCache::setEnabled(bool on) {
    if (on == m_enabled) {
        return;
    }
    // Has to run before m_enabled changes, since settle() does nothing while the cache is off.
    // Switching off thus leaves no batch waiting, and the renderer has the state asked for.
    settle();
    m_enabled = on;
}

void StateCache::beginFrame() {
    m_inFrame = true;
    // Until now every matrix call went through.
    m_rendererModelView = m_matrices.modelView();
    m_rendererModelViewKnown = true;
}

void StateCache::endFrame() {
    settle();
    // Model-view calls made inside the frame did not reach the renderer, while later ones go
    // through and build on what it holds. Only the top matrix is handed over, not the stack, so a
    // push made inside a frame needs its pop before this point.
    useModelView(m_matrices.modelView());
    m_inFrame = false;
}

void StateCache::contextLost() {
    m_batch.clear();
    // The wanted state is forgotten as well, so callers must ask again for what they need. The
    // matrices in m_matrices stay, and the next draw in the frame sends the model-view matrix
    // anew.
    m_wanted = GlState();
    m_applied = GlState();
    m_rendererModelViewKnown = false;
}

// Two straight-alpha draws in a row with one texture get equal keys: the first leaves kOne,
// kOneMinusSrcAlpha in m_wanted, but the second key again replaces it with kSrcAlpha,
// kOneMinusSrcAlpha. The restore between them therefore does not split the batch.
GlState StateCache::keyOf(const TexturedDraw& draw) const {
    GlState key = m_wanted;
    key.setTexture(draw.texture);
    if (draw.straightAlpha) {
        key.setBlend(kSrcAlpha, kOneMinusSrcAlpha);
    }
    return key;
}

void StateCache::leaveAfter(const TexturedDraw& draw, GlState& state) const {
    state.setTexture(draw.texture);
    if (draw.straightAlpha) {
        state.setBlend(kOne, kOneMinusSrcAlpha);
    }
}

void StateCache::drawTextured(const TexturedDraw& draw) {
    if (draw.count <= 0) {
        return;
    }
    if (!m_inFrame || !QuadBatch::takes(draw.mode, draw.count) || !keepsW(m_matrices.modelView())) {
        // The waiting batch goes out first to keep the drawing order. issueTextured() then runs
        // through this object's own overrides, so both records stay right and drawArrays()
        // supplies the real model-view matrix.
        flush();
        issueTextured(*this, draw);
        return;
    }
    if (!m_enabled) {
        drawAlone(draw);
        return;
    }
    const GlState key = keyOf(draw);
    if (!m_batch.empty() && !(m_batch.state == key)) {
        flush();
    }
    if (m_batch.empty()) {
        m_batch.state = key;
    }
    m_batch.add(m_matrices.modelView(), draw);
    // From here on m_wanted reads as if the draw had been issued alone, although nothing may have
    // been sent. It must follow keyOf(), which needs the state from before the draw.
    leaveAfter(draw, m_wanted);
}

// The calls of issueTextured, with the vertices transformed as a batch has them.
void StateCache::drawAlone(const TexturedDraw& draw) {
    if (draw.straightAlpha) {
        m_target->blendFunc(kSrcAlpha, kOneMinusSrcAlpha);
    }
    m_target->bindTexture(kTexture2D, draw.texture);
    // The vertices added below are already transformed by the model-view matrix, so the renderer
    // must not apply it a second time.
    useModelView(kIdentityMatrix);
    m_alone.clear();
    m_alone.add(m_matrices.modelView(), draw);
    m_alone.issue(*m_target);
    if (draw.straightAlpha) {
        m_target->blendFunc(kOne, kOneMinusSrcAlpha);
    }
    // The calls above went straight to m_target, past the overrides that keep the records, so both
    // are updated by hand.
    leaveAfter(draw, m_applied);
    leaveAfter(draw, m_wanted);
    drawn();
}

// The switches of one kind: their names, where the state keeps them and the calls that set them.
struct StateCache::Switches {
    const Enum* names;
    std::size_t count;
    std::uint8_t GlState::*known;
    std::uint8_t GlState::*values;
    void (Backend::*on)(Enum);
    void (Backend::*off)(Enum);

    // The switch's bit; 0 for one the cache does not keep.
    std::uint8_t bitOf(Enum name) const {
        for (std::size_t i = 0; i < count; ++i) {
            if (names[i] == name) {
                // The position in the table gives the bit: kScissorTest, at index 3 of kCaps, is
                // 8. Eight switches are the limit for a std::uint8_t.
                return static_cast<std::uint8_t>(1u << i);
            }
        }
        return 0;
    }
    void set(GlState& state, std::uint8_t bit, bool on) const {
        setBit(state.*known, state.*values, bit, on);
    }
};

const StateCache::Switches StateCache::kCapSwitches{
    kCaps,          std::size(kCaps), &GlState::capsKnown,
    &GlState::caps, &Backend::enable, &Backend::disable};
const StateCache::Switches StateCache::kArraySwitches{
    kArrays,          std::size(kArrays),          &GlState::arraysKnown,
    &GlState::arrays, &Backend::enableClientState, &Backend::disableClientState};

void StateCache::setSwitch(const Switches& kind, Enum name, bool on) {
    const std::uint8_t bit = kind.bitOf(name);
    if (bit == 0 || !m_enabled) {
        // A switch without a bit is not part of a batch's key, so the waiting draws must go out
        // before it changes.
        settle();
        (m_target->*(on ? kind.on : kind.off))(name);
        if (bit != 0) {
            kind.set(m_applied, bit, on);
            kind.set(m_wanted, bit, on);
        }
        return;
    }
    // The waiting batch can stay, as it carries its own copy of the state. Switching off and on
    // again before the next draw leaves the key as it was.
    kind.set(m_wanted, bit, on);
    asked();
}

void StateCache::applySwitches(const Switches& kind, const GlState& state) {
    const std::uint8_t differ = missing(state.*kind.known, state.*kind.values,
                                        m_applied.*kind.known, m_applied.*kind.values);
    for (std::size_t i = 0; i < kind.count; ++i) {
        const auto bit = static_cast<std::uint8_t>(1u << i);
        if (differ & bit) {
            const bool on = (state.*kind.values & bit) != 0;
            (m_target->*(on ? kind.on : kind.off))(kind.names[i]);
            kind.set(m_applied, bit, on);
        }
    }
}

void StateCache::blendFunc(Enum src, Enum dst) {
    m_wanted.setBlend(src, dst);
    if (!m_enabled) {
        m_target->blendFunc(src, dst);
        m_applied.setBlend(src, dst);
        return;
    }
    asked();
}

void StateCache::bindTexture(Enum target, unsigned name) {
    if (target != kTexture2D || !m_enabled) {
        settle();
        m_target->bindTexture(target, name);
        if (target == kTexture2D) {
            m_applied.setTexture(name);
            m_wanted.setTexture(name);
        }
        return;
    }
    m_wanted.setTexture(name);
    asked();
}

void StateCache::color4ub(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    setColour(GlState::Colour::kBytes, {float(r), float(g), float(b), float(a)});
}

void StateCache::color4f(float r, float g, float b, float a) {
    setColour(GlState::Colour::kFloats, {r, g, b, a});
}

// Bytes and floats share the same four floats unscaled, so the kind has to be kept with them: full
// red is 255 from color4ub() but 1 from color4f(). The same colour given in the other form counts
// as a change and is sent again.
void StateCache::setColour(GlState::Colour kind, const std::array<float, 4>& colour) {
    m_wanted.colourKind = kind;
    m_wanted.colour = colour;
    if (!m_enabled) {
        sendColour(kind, colour);
        return;
    }
    asked();
}

void StateCache::sendColour(GlState::Colour kind, const std::array<float, 4>& c) {
    if (kind == GlState::Colour::kBytes) {
        m_target->color4ub(std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2]),
                           std::uint8_t(c[3]));
    } else {
        m_target->color4f(c[0], c[1], c[2], c[3]);
    }
    m_applied.colourKind = kind;
    m_applied.colour = c;
}

void StateCache::asked() {
    if (!m_inFrame) {
        apply(m_wanted);
    }
}

void StateCache::settle() {
    if (m_enabled) {
        // The order matters: flush() applies the batch's older state. If m_wanted were applied
        // first, a batch with blending on would leave it on after the caller had asked for it off.
        flush();
        apply(m_wanted);
    }
}

void StateCache::flush() {
    if (m_batch.empty()) {
        return;
    }
    apply(m_batch.state);
    // The vertices are in the space the model-view matrix maps from at its identity.
    useModelView(kIdentityMatrix);
    m_batch.issue(*m_target);
    drawn();
    m_batch.clear();
}

void StateCache::useModelView(const Matrix& m) {
    // Only meaningful inside a frame; calls forwarded outside one do not update
    // m_rendererModelView, and beginFrame() sets it afresh.
    if (m_rendererModelViewKnown && m_rendererModelView == m) {
        return;
    }
    // matrixMode() is always forwarded, so the mode in m_matrices is also the renderer's. It is
    // switched for the load and put back, or the caller's next projection call would change the
    // wrong matrix.
    const bool projection = m_matrices.mode() == kProjection;
    if (projection) {
        m_target->matrixMode(kModelView);
    }
    m_target->loadIdentity();
    if (m != kIdentityMatrix) {
        m_target->multMatrixf(m.data());
    }
    if (projection) {
        m_target->matrixMode(kProjection);
    }
    m_rendererModelView = m;
    m_rendererModelViewKnown = true;
}

void StateCache::apply(const GlState& state) {
    applySwitches(kCapSwitches, state);
    applySwitches(kArraySwitches, state);
    GlState& have = m_applied;
    if (state.blendKnown &&
        (!have.blendKnown || have.blendSrc != state.blendSrc || have.blendDst != state.blendDst)) {
        m_target->blendFunc(state.blendSrc, state.blendDst);
        have.setBlend(state.blendSrc, state.blendDst);
    }
    if (state.textureKnown && (!have.textureKnown || have.texture != state.texture)) {
        m_target->bindTexture(kTexture2D, state.texture);
        have.setTexture(state.texture);
    }
    // After a draw with the colour array on, drawn() has marked the applied kind unknown, so the
    // colour is sent again here even if it is the one sent last.
    if (state.colourKind != GlState::Colour::kUnknown &&
        (have.colourKind != state.colourKind || have.colour != state.colour)) {
        sendColour(state.colourKind, state.colour);
    }
}

void StateCache::drawn() {
    const bool colourArray = (m_applied.arraysKnown & m_applied.arrays & kColorArrayBit) != 0;
    // An array state never set through the cache is treated as on: at worst the colour is sent
    // once more, whereas trusting a stale one could skip a call that is needed.
    const bool unknown = (m_applied.arraysKnown & kColorArrayBit) == 0;
    if (colourArray || unknown) {
        m_applied.colourKind = GlState::Colour::kUnknown;
    }
}

void StateCache::matrixMode(Enum mode) {
    m_matrices.setMode(mode);
    m_target->matrixMode(mode);
}

void StateCache::loadIdentity() {
    const bool keep = keepsMatrix();
    m_matrices.load(kIdentityMatrix);
    if (!keep) {
        m_target->loadIdentity();
    }
}

void StateCache::orthof(float left, float right, float bottom, float top, float zNear, float zFar) {
    multiply(orthographic(left, right, bottom, top, zNear, zFar),
             [&] { m_target->orthof(left, right, bottom, top, zNear, zFar); });
}

void StateCache::pushMatrix() {
    const bool keep = keepsMatrix();
    m_matrices.push();
    if (!keep) {
        m_target->pushMatrix();
    }
}

void StateCache::popMatrix() {
    const bool keep = keepsMatrix();
    m_matrices.pop();
    if (!keep) {
        m_target->popMatrix();
    }
}

void StateCache::translatef(float x, float y, float z) {
    multiply(translation(x, y, z), [&] { m_target->translatef(x, y, z); });
}

void StateCache::rotatef(float degrees, float x, float y, float z) {
    multiply(rotation(degrees, x, y, z), [&] { m_target->rotatef(degrees, x, y, z); });
}

void StateCache::scalef(float x, float y, float z) {
    multiply(scaling(x, y, z), [&] { m_target->scalef(x, y, z); });
}

void StateCache::multMatrixf(const float m[16]) {
    multiply(fromArray(m), [&] { m_target->multMatrixf(m); });
}

Backend& StateCache::readyToDraw() {
    settle();
    // Outside a frame the renderer has already received the matrix calls themselves.
    if (m_inFrame) {
        useModelView(m_matrices.modelView());
    }
    return *m_target;
}

void StateCache::drawArrays(Enum mode, int first, int count) {
    readyToDraw().drawArrays(mode, first, count);
    drawn();
}

void StateCache::drawElements(Enum mode, int count, Enum type, const void* indices) {
    readyToDraw().drawElements(mode, count, type, indices);
    drawn();
}

void StateCache::deleteTextures(int n, const unsigned* names) {
    // Settling first draws the waiting batch while its texture still exists.
    settled().deleteTextures(n, names);
    // GL binds 0 in place of a bound texture that is deleted.
    for (int i = 0; i < n; ++i) {
        // GL may hand out a deleted name again. If 7 stayed in m_applied, binding a new texture 7
        // would look already done and be skipped; if it stayed in m_wanted, a later apply() would
        // bind the deleted name.
        for (GlState* state : {&m_applied, &m_wanted}) {
            if (state->textureKnown && state->texture == names[i]) {
                state->texture = 0;
            }
        }
    }
}

}  // namespace engine::gl
