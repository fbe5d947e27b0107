// A backend in front of the renderer that keeps the GL state it has issued and what the
// engine asks for: capabilities (texturing, blending, depth and scissor tests, smoothing), the
// three client arrays, the blend function, the texture binding and the current colour.
//
// Outside a frame every call goes to the renderer at once, but a change that sets what is
// already set. Inside a frame (between beginFrame and endFrame):
// - changes wait until a call needs them: one that draws, reads, uploads or sets pointers; so
//   a shape's switch-off and switch-on around its draw cost nothing when the next shape needs
//   the same;
// - the model-view matrix is kept here (the nodes' push, multiply and pop cost no GL call) and
//   given to the renderer only before a draw that uses it;
// - textured triangles are transformed here and join a batch (QuadBatch) while texture and
//   state stay the same; the batch goes out, in drawing order, with an identity model-view
//   matrix, before the next call that needs the state.
//
// Switched off (setEnabled(false)), every state call goes to the renderer as made and each
// textured draw on its own, with the same vertices as in a batch, so that the frames are the
// same pixel for pixel: the reference that benchmarks and tests compare with.
#pragma once

#include "engine/gl/Gl.h"
#include "engine/gl/Matrix.h"
#include "engine/gl/NullBackend.h"
#include "engine/gl/QuadBatch.h"

namespace engine::gl {

// A textured draw's calls one after the other, as a backend without a cache takes them.
void issueTextured(Backend& gl, const TexturedDraw& draw);

class StateCache final : public Backend {
public:
    // The renderer the calls go to (null: one that does nothing); the cache starts knowing
    // nothing of its state.
    void setTarget(Backend* target);
    void setEnabled(bool on);

    void beginFrame();
    // Sends the batch, the state asked for and the model-view matrix.
    void endFrame();
    // The renderer's context is new: nothing of its state is known, and the batch is dropped.
    void contextLost();
    void drawTextured(const TexturedDraw& draw);

    void enable(Enum cap) override { setSwitch(kCapSwitches, cap, true); }
    void disable(Enum cap) override { setSwitch(kCapSwitches, cap, false); }
    void enableClientState(Enum array) override { setSwitch(kArraySwitches, array, true); }
    void disableClientState(Enum array) override { setSwitch(kArraySwitches, array, false); }
    void blendFunc(Enum src, Enum dst) override;
    void bindTexture(Enum target, unsigned name) override;
    void color4ub(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) override;
    void color4f(float r, float g, float b, float a) override;

    void matrixMode(Enum mode) override;
    void loadIdentity() override;
    void orthof(float left, float right, float bottom, float top, float zNear, float zFar) override;
    void pushMatrix() override;
    void popMatrix() override;
    void translatef(float x, float y, float z) override;
    void rotatef(float degrees, float x, float y, float z) override;
    void scalef(float x, float y, float z) override;
    void multMatrixf(const float m[16]) override;

    void drawArrays(Enum mode, int first, int count) override;
    void drawElements(Enum mode, int count, Enum type, const void* indices) override;
    void deleteTextures(int n, const unsigned* names) override;

    // The calls the cache keeps nothing of go on as made, once the state is settled.
    void depthFunc(Enum func) override { settled().depthFunc(func); }
    void clearDepthf(float depth) override { settled().clearDepthf(depth); }
    void hint(Enum target, Enum mode) override { settled().hint(target, mode); }
    void clearColor(float r, float g, float b, float a) override {
        settled().clearColor(r, g, b, a);
    }
    void clear(unsigned mask) override { settled().clear(mask); }
    void viewport(int x, int y, int width, int height) override {
        settled().viewport(x, y, width, height);
    }
    void scissor(int x, int y, int width, int height) override {
        settled().scissor(x, y, width, height);
    }
    void lineWidth(float width) override { settled().lineWidth(width); }
    void pointSize(float size) override { settled().pointSize(size); }
    void vertexPointer(int size, Enum type, int stride, const void* data) override {
        settled().vertexPointer(size, type, stride, data);
    }
    void colorPointer(int size, Enum type, int stride, const void* data) override {
        settled().colorPointer(size, type, stride, data);
    }
    void texCoordPointer(int size, Enum type, int stride, const void* data) override {
        settled().texCoordPointer(size, type, stride, data);
    }
    void genTextures(int n, unsigned* names) override { settled().genTextures(n, names); }
    void texParameteri(Enum target, Enum name, int value) override {
        settled().texParameteri(target, name, value);
    }
    void pixelStorei(Enum name, int value) override { settled().pixelStorei(name, value); }
    void texImage2D(Enum target, int level, int internalFormat, int width, int height, int border,
                    Enum format, Enum type, const void* pixels) override {
        settled().texImage2D(target, level, internalFormat, width, height, border, format, type,
                             pixels);
    }
    void readPixels(int x, int y, int width, int height, Enum format, Enum type,
                    void* pixels) override {
        settled().readPixels(x, y, width, height, format, type, pixels);
    }
    Enum getError() override { return settled().getError(); }

private:
    struct Switches;
    static const Switches kCapSwitches;
    static const Switches kArraySwitches;

    void setSwitch(const Switches& kind, Enum name, bool on);
    void applySwitches(const Switches& kind, const GlState& state);
    void setColour(GlState::Colour kind, const std::array<float, 4>& colour);
    void sendColour(GlState::Colour kind, const std::array<float, 4>& colour);
    // What a change asked for does now: applied at once outside a frame, kept for later in one;
    // with the cache off it has already gone to the renderer.
    void asked();
    // Before a call that needs the state: the batch goes out, then the state asked for.
    void settle();
    // The renderer, settled.
    Backend& settled() {
        settle();
        return *m_target;
    }
    // The renderer, settled and, inside a frame, given the model-view matrix: ready to draw.
    Backend& readyToDraw();
    void flush();
    // Issues every known item of the state that the renderer does not have yet.
    void apply(const GlState& state);
    // Inside a frame: whether a call on the model-view matrix stays here.
    bool keepsMatrix() const { return m_inFrame && m_matrices.mode() == kModelView; }
    // Multiplies the current matrix by m; the call goes on (forward) unless the cache keeps it.
    template <class Forward>
    void multiply(const Matrix& m, Forward forward) {
        const bool keep = keepsMatrix();
        m_matrices.multiply(m);
        if (!keep) {
            forward();
        }
    }
    // Gives the renderer the model-view matrix m, unless it holds it.
    void useModelView(const Matrix& m);
    // The key of a textured draw's batch: the state asked for, its texture and blending.
    GlState keyOf(const TexturedDraw& draw) const;
    // What a textured draw on its own leaves behind: its texture bound, the default blending.
    void leaveAfter(const TexturedDraw& draw, GlState& state) const;
    void drawAlone(const TexturedDraw& draw);
    // A draw with the colour array on leaves the current colour undefined.
    void drawn();

    NullBackend m_idle;
    Backend* m_target = &m_idle;
    bool m_enabled = true;
    bool m_inFrame = false;
    GlState m_wanted;
    GlState m_applied;
    MatrixStacks m_matrices;
    // The model-view matrix the renderer holds, inside a frame (unknown after a lost context).
    Matrix m_rendererModelView = kIdentityMatrix;
    bool m_rendererModelViewKnown = false;
    QuadBatch m_batch;
    QuadBatch m_alone;  // a textured draw with the cache off
};

}  // namespace engine::gl
