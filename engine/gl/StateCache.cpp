#include "engine/gl/StateCache.h"

#include <cstddef>
#include <vector>

namespace engine::gl {
namespace {

// The capabilities and client arrays the cache keeps, one bit each in this order.
constexpr Enum kCaps[] = {kTexture2D, kBlend, kDepthTest, kScissorTest, kLineSmooth, kPointSmooth};
constexpr Enum kArrays[] = {kVertexArray, kColorArray, kTextureCoordArray};
constexpr std::uint8_t kColorArrayBit = 2;

void setBit(std::uint8_t& known, std::uint8_t& values, std::uint8_t bit, bool on) {
    known |= bit;
    values = static_cast<std::uint8_t>(on ? values | bit : values & ~bit);
}

// The bits of `want` that `have` does not know or holds otherwise.
std::uint8_t missing(std::uint8_t wantKnown, std::uint8_t want, std::uint8_t haveKnown,
                     std::uint8_t have) {
    return static_cast<std::uint8_t>(wantKnown & (~haveKnown | (want ^ have)));
}

}  // namespace

void issueTextured(Backend& gl, const TexturedDraw& draw) {
    if (draw.count <= 0) {
        return;
    }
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
    if (draw.straightAlpha) {
        gl.blendFunc(kOne, kOneMinusSrcAlpha);
    }
}

void StateCache::setTarget(Backend* target) {
    target_ = target != nullptr ? target : &idle_;
    inFrame_ = false;
    batch_.clear();
    wanted_ = GlState();
    applied_ = GlState();
    matrices_ = MatrixStacks();
    rendererModelViewKnown_ = false;
}

void StateCache::setEnabled(bool on) {
    if (on == enabled_) {
        return;
    }
    settle();
    enabled_ = on;
}

void StateCache::beginFrame() {
    inFrame_ = true;
    // Until now every matrix call went through.
    rendererModelView_ = matrices_.modelView();
    rendererModelViewKnown_ = true;
}

void StateCache::endFrame() {
    settle();
    useModelView(matrices_.modelView());
    inFrame_ = false;
}

void StateCache::contextLost() {
    batch_.clear();
    wanted_ = GlState();
    applied_ = GlState();
    rendererModelViewKnown_ = false;
}

GlState StateCache::keyOf(const TexturedDraw& draw) const {
    GlState key = wanted_;
    key.textureKnown = true;
    key.texture = draw.texture;
    if (draw.straightAlpha) {
        key.blendKnown = true;
        key.blendSrc = kSrcAlpha;
        key.blendDst = kOneMinusSrcAlpha;
    }
    return key;
}

void StateCache::leaveAfter(const TexturedDraw& draw, GlState& state) const {
    state.textureKnown = true;
    state.texture = draw.texture;
    if (draw.straightAlpha) {
        state.blendKnown = true;
        state.blendSrc = kOne;
        state.blendDst = kOneMinusSrcAlpha;
    }
}

void StateCache::drawTextured(const TexturedDraw& draw) {
    if (draw.count <= 0) {
        return;
    }
    if (!inFrame_ || !QuadBatch::takes(draw.mode, draw.count) || !keepsW(matrices_.modelView())) {
        flush();
        issueTextured(*this, draw);
        return;
    }
    if (!enabled_) {
        drawAlone(draw);
        return;
    }
    const GlState key = keyOf(draw);
    if (!batch_.empty() && !(batch_.state == key)) {
        flush();
    }
    if (batch_.empty()) {
        batch_.state = key;
    }
    batch_.add(matrices_.modelView(), draw);
    leaveAfter(draw, wanted_);
}

// The calls of issueTextured, with the vertices transformed as a batch has them.
void StateCache::drawAlone(const TexturedDraw& draw) {
    if (draw.straightAlpha) {
        target_->blendFunc(kSrcAlpha, kOneMinusSrcAlpha);
    }
    target_->bindTexture(kTexture2D, draw.texture);
    useModelView(kIdentityMatrix);
    alone_.clear();
    alone_.add(matrices_.modelView(), draw);
    alone_.issue(*target_);
    if (draw.straightAlpha) {
        target_->blendFunc(kOne, kOneMinusSrcAlpha);
    }
    leaveAfter(draw, applied_);
    leaveAfter(draw, wanted_);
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
    if (bit == 0 || !enabled_) {
        settle();
        (target_->*(on ? kind.on : kind.off))(name);
        if (bit != 0) {
            kind.set(applied_, bit, on);
            kind.set(wanted_, bit, on);
        }
        return;
    }
    kind.set(wanted_, bit, on);
    asked();
}

void StateCache::applySwitches(const Switches& kind, const GlState& state) {
    const std::uint8_t differ =
        missing(state.*kind.known, state.*kind.values, applied_.*kind.known, applied_.*kind.values);
    for (std::size_t i = 0; i < kind.count; ++i) {
        const auto bit = static_cast<std::uint8_t>(1u << i);
        if (differ & bit) {
            const bool on = (state.*kind.values & bit) != 0;
            (target_->*(on ? kind.on : kind.off))(kind.names[i]);
            kind.set(applied_, bit, on);
        }
    }
}

void StateCache::blendFunc(Enum src, Enum dst) {
    wanted_.blendKnown = true;
    wanted_.blendSrc = src;
    wanted_.blendDst = dst;
    if (!enabled_) {
        target_->blendFunc(src, dst);
        applied_.blendKnown = true;
        applied_.blendSrc = src;
        applied_.blendDst = dst;
        return;
    }
    asked();
}

void StateCache::bindTexture(Enum target, unsigned name) {
    if (target != kTexture2D || !enabled_) {
        settle();
        target_->bindTexture(target, name);
        if (target == kTexture2D) {
            applied_.textureKnown = wanted_.textureKnown = true;
            applied_.texture = wanted_.texture = name;
        }
        return;
    }
    wanted_.textureKnown = true;
    wanted_.texture = name;
    asked();
}

void StateCache::color4ub(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    setColour(GlState::Colour::kBytes, {float(r), float(g), float(b), float(a)});
}

void StateCache::color4f(float r, float g, float b, float a) {
    setColour(GlState::Colour::kFloats, {r, g, b, a});
}

void StateCache::setColour(GlState::Colour kind, const std::array<float, 4>& colour) {
    wanted_.colourKind = kind;
    wanted_.colour = colour;
    if (!enabled_) {
        sendColour(kind, colour);
        return;
    }
    asked();
}

void StateCache::sendColour(GlState::Colour kind, const std::array<float, 4>& c) {
    if (kind == GlState::Colour::kBytes) {
        target_->color4ub(std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2]),
                          std::uint8_t(c[3]));
    } else {
        target_->color4f(c[0], c[1], c[2], c[3]);
    }
    applied_.colourKind = kind;
    applied_.colour = c;
}

void StateCache::asked() {
    if (!inFrame_) {
        apply(wanted_);
    }
}

void StateCache::settle() {
    if (enabled_) {
        flush();
        apply(wanted_);
    }
}

void StateCache::flush() {
    if (batch_.empty()) {
        return;
    }
    apply(batch_.state);
    // The vertices are in the space the model-view matrix maps from at its identity.
    useModelView(kIdentityMatrix);
    batch_.issue(*target_);
    drawn();
    batch_.clear();
}

void StateCache::useModelView(const Matrix& m) {
    if (rendererModelViewKnown_ && rendererModelView_ == m) {
        return;
    }
    const bool projection = matrices_.mode() == kProjection;
    if (projection) {
        target_->matrixMode(kModelView);
    }
    target_->loadIdentity();
    if (m != kIdentityMatrix) {
        target_->multMatrixf(m.data());
    }
    if (projection) {
        target_->matrixMode(kProjection);
    }
    rendererModelView_ = m;
    rendererModelViewKnown_ = true;
}

void StateCache::apply(const GlState& state) {
    applySwitches(kCapSwitches, state);
    applySwitches(kArraySwitches, state);
    GlState& have = applied_;
    if (state.blendKnown &&
        (!have.blendKnown || have.blendSrc != state.blendSrc || have.blendDst != state.blendDst)) {
        target_->blendFunc(state.blendSrc, state.blendDst);
        have.blendKnown = true;
        have.blendSrc = state.blendSrc;
        have.blendDst = state.blendDst;
    }
    if (state.textureKnown && (!have.textureKnown || have.texture != state.texture)) {
        target_->bindTexture(kTexture2D, state.texture);
        have.textureKnown = true;
        have.texture = state.texture;
    }
    if (state.colourKind != GlState::Colour::kUnknown &&
        (have.colourKind != state.colourKind || have.colour != state.colour)) {
        sendColour(state.colourKind, state.colour);
    }
}

void StateCache::drawn() {
    const bool colourArray = (applied_.arraysKnown & applied_.arrays & kColorArrayBit) != 0;
    const bool unknown = (applied_.arraysKnown & kColorArrayBit) == 0;
    if (colourArray || unknown) {
        applied_.colourKind = GlState::Colour::kUnknown;
    }
}

void StateCache::matrixMode(Enum mode) {
    matrices_.setMode(mode);
    target_->matrixMode(mode);
}

void StateCache::loadIdentity() {
    const bool keep = keepsMatrix();
    matrices_.load(kIdentityMatrix);
    if (!keep) {
        target_->loadIdentity();
    }
}

void StateCache::orthof(float left, float right, float bottom, float top, float zNear, float zFar) {
    multiply(orthographic(left, right, bottom, top, zNear, zFar),
             [&] { target_->orthof(left, right, bottom, top, zNear, zFar); });
}

void StateCache::pushMatrix() {
    const bool keep = keepsMatrix();
    matrices_.push();
    if (!keep) {
        target_->pushMatrix();
    }
}

void StateCache::popMatrix() {
    const bool keep = keepsMatrix();
    matrices_.pop();
    if (!keep) {
        target_->popMatrix();
    }
}

void StateCache::translatef(float x, float y, float z) {
    multiply(translation(x, y, z), [&] { target_->translatef(x, y, z); });
}

void StateCache::rotatef(float degrees, float x, float y, float z) {
    multiply(rotation(degrees, x, y, z), [&] { target_->rotatef(degrees, x, y, z); });
}

void StateCache::scalef(float x, float y, float z) {
    multiply(scaling(x, y, z), [&] { target_->scalef(x, y, z); });
}

void StateCache::multMatrixf(const float m[16]) {
    multiply(fromArray(m), [&] { target_->multMatrixf(m); });
}

void StateCache::depthFunc(Enum func) {
    settle();
    target_->depthFunc(func);
}

void StateCache::clearDepthf(float depth) {
    settle();
    target_->clearDepthf(depth);
}

void StateCache::hint(Enum target, Enum mode) {
    settle();
    target_->hint(target, mode);
}

void StateCache::clearColor(float r, float g, float b, float a) {
    settle();
    target_->clearColor(r, g, b, a);
}

void StateCache::clear(unsigned mask) {
    settle();
    target_->clear(mask);
}

void StateCache::viewport(int x, int y, int width, int height) {
    settle();
    target_->viewport(x, y, width, height);
}

void StateCache::scissor(int x, int y, int width, int height) {
    settle();
    target_->scissor(x, y, width, height);
}

void StateCache::lineWidth(float width) {
    settle();
    target_->lineWidth(width);
}

void StateCache::pointSize(float size) {
    settle();
    target_->pointSize(size);
}

void StateCache::vertexPointer(int size, Enum type, int stride, const void* data) {
    settle();
    target_->vertexPointer(size, type, stride, data);
}

void StateCache::colorPointer(int size, Enum type, int stride, const void* data) {
    settle();
    target_->colorPointer(size, type, stride, data);
}

void StateCache::texCoordPointer(int size, Enum type, int stride, const void* data) {
    settle();
    target_->texCoordPointer(size, type, stride, data);
}

void StateCache::drawArrays(Enum mode, int first, int count) {
    settle();
    if (inFrame_) {
        useModelView(matrices_.modelView());
    }
    target_->drawArrays(mode, first, count);
    drawn();
}

void StateCache::drawElements(Enum mode, int count, Enum type, const void* indices) {
    settle();
    if (inFrame_) {
        useModelView(matrices_.modelView());
    }
    target_->drawElements(mode, count, type, indices);
    drawn();
}

void StateCache::genTextures(int n, unsigned* names) {
    settle();
    target_->genTextures(n, names);
}

void StateCache::deleteTextures(int n, const unsigned* names) {
    settle();
    target_->deleteTextures(n, names);
    // GL binds 0 in place of a bound texture that is deleted.
    for (int i = 0; i < n; ++i) {
        for (GlState* state : {&applied_, &wanted_}) {
            if (state->textureKnown && state->texture == names[i]) {
                state->texture = 0;
            }
        }
    }
}

void StateCache::texParameteri(Enum target, Enum name, int value) {
    settle();
    target_->texParameteri(target, name, value);
}

void StateCache::pixelStorei(Enum name, int value) {
    settle();
    target_->pixelStorei(name, value);
}

void StateCache::texImage2D(Enum target, int level, int internalFormat, int width, int height,
                            int border, Enum format, Enum type, const void* pixels) {
    settle();
    target_->texImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}

void StateCache::readPixels(int x, int y, int width, int height, Enum format, Enum type,
                            void* pixels) {
    settle();
    target_->readPixels(x, y, width, height, format, type, pixels);
}

Enum StateCache::getError() {
    settle();
    return target_->getError();
}

}  // namespace engine::gl
