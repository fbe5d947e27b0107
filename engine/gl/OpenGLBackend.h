// The GL facade over desktop OpenGL (a compatibility profile, which keeps the fixed-function
// calls of OpenGL ES 1.1). Every call goes to the GL context current on this thread; the
// owner of the window makes a context current before attaching this backend.
#pragma once

#include "engine/gl/Gl.h"

namespace engine::gl {

// The renderer that reaches the screen, usually attached through setRenderer so that the state
// cache filters and batches what arrives. It holds no handle to a context or window and has no
// fields, so it neither creates nor frees GL objects by itself: textures made through it last
// until deleteTextures or the end of their context.
class OpenGLBackend final : public Backend {
public:
    void enable(Enum cap) override;
    void disable(Enum cap) override;
    void enableClientState(Enum array) override;
    void disableClientState(Enum array) override;
    void blendFunc(Enum src, Enum dst) override;
    void depthFunc(Enum func) override;
    void clearDepthf(float depth) override;
    void hint(Enum target, Enum mode) override;
    void clearColor(float r, float g, float b, float a) override;
    void clear(unsigned mask) override;
    void viewport(int x, int y, int width, int height) override;
    void scissor(int x, int y, int width, int height) override;
    void matrixMode(Enum mode) override;
    void loadIdentity() override;
    void orthof(float left, float right, float bottom, float top, float zNear, float zFar) override;
    // Each push needs its popMatrix on the same matrix mode, as the two stacks are separate and of
    // limited depth.
    void pushMatrix() override;
    void popMatrix() override;
    void translatef(float x, float y, float z) override;
    void rotatef(float degrees, float x, float y, float z) override;
    void scalef(float x, float y, float z) override;
    void multMatrixf(const float m[16]) override;
    void color4ub(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) override;
    void color4f(float r, float g, float b, float a) override;
    void lineWidth(float width) override;
    void pointSize(float size) override;
    // With no buffer object bound, GL keeps only the address given to the three pointer calls. The
    // array must stay alive and unmoved until the draw calls that read it have returned.
    void vertexPointer(int size, Enum type, int stride, const void* data) override;
    void colorPointer(int size, Enum type, int stride, const void* data) override;
    void texCoordPointer(int size, Enum type, int stride, const void* data) override;
    void drawArrays(Enum mode, int first, int count) override;
    void drawElements(Enum mode, int count, Enum type, const void* indices) override;
    void genTextures(int n, unsigned* names) override;
    // GL skips names of 0, so a texture created while no renderer was attached can be deleted here
    // without effect.
    void deleteTextures(int n, const unsigned* names) override;
    void bindTexture(Enum target, unsigned name) override;
    void texParameteri(Enum target, Enum name, int value) override;
    void pixelStorei(Enum name, int value) override;
    void texImage2D(Enum target, int level, int internalFormat, int width, int height, int border,
                    Enum format, Enum type, const void* pixels) override;
    // GL counts y from the bottom, so the first row written is the lowest one of the rectangle.
    void readPixels(int x, int y, int width, int height, Enum format, Enum type,
                    void* pixels) override;
    Enum getError() override;
};

}  // namespace engine::gl
