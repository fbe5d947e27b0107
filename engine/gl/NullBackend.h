// A backend that ignores every call: what GL calls reach while no renderer is attached.
#pragma once

#include "engine/gl/Gl.h"

namespace engine::gl {

// Lets callers use the facade without testing for a renderer: the facade falls back on an instance
// of this class when it is handed a null backend. It has no fields, so a matrix, colour or binding
// set through it leaves nothing behind. Only genTextures and getError give the caller a result.
class NullBackend final : public Backend {
public:
    void enable(Enum) override {}
    void disable(Enum) override {}
    void enableClientState(Enum) override {}
    void disableClientState(Enum) override {}
    void blendFunc(Enum, Enum) override {}
    void depthFunc(Enum) override {}
    void clearDepthf(float) override {}
    void hint(Enum, Enum) override {}
    void clearColor(float, float, float, float) override {}
    void clear(unsigned) override {}
    void viewport(int, int, int, int) override {}
    void scissor(int, int, int, int) override {}
    void matrixMode(Enum) override {}
    void loadIdentity() override {}
    void orthof(float, float, float, float, float, float) override {}
    void pushMatrix() override {}
    void popMatrix() override {}
    void translatef(float, float, float) override {}
    void rotatef(float, float, float, float) override {}
    void scalef(float, float, float) override {}
    void multMatrixf(const float*) override {}
    void color4ub(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void color4f(float, float, float, float) override {}
    void lineWidth(float) override {}
    void pointSize(float) override {}
    void vertexPointer(int, Enum, int, const void*) override {}
    void colorPointer(int, Enum, int, const void*) override {}
    void texCoordPointer(int, Enum, int, const void*) override {}
    void drawArrays(Enum, int, int) override {}
    void drawElements(Enum, int, Enum, const void*) override {}
    // Has a real body because callers read the names after the call: it writes zeros where an
    // empty body would leave them unset.
    void genTextures(int n, unsigned* names) override;
    void deleteTextures(int, const unsigned*) override {}
    void bindTexture(Enum, unsigned) override {}
    void texParameteri(Enum, Enum, int) override {}
    void pixelStorei(Enum, int) override {}
    void texImage2D(Enum, int, int, int, int, int, Enum, Enum, const void*) override {}
    // Leaves the buffer as it was, so a caller that needs defined pixels fills it beforehand.
    void readPixels(int, int, int, int, Enum, Enum, void*) override {}
    // Answering kNoError at once ends a loop that polls until the errors run out.
    Enum getError() override { return kNoError; }
};

}  // namespace engine::gl
