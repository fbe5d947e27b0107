// The GL facade: the OpenGL ES 1.1 fixed-function calls the engine and the game use, behind
// one interface. The desktop backend forwards them to OpenGL; tests install the recording
// backend. The constants carry the GL numbers, so a backend passes them through unchanged.
//
// The engine's default state (Director::setGLDefaultValues) has texturing on, the vertex,
// colour and texture-coordinate arrays enabled and premultiplied-alpha blending; a draw()
// that changes any of it restores it before returning.
#pragma once

#include <cstdint>

namespace engine::gl {

using Enum = unsigned;

inline constexpr Enum kNoError = 0;
// enable/disable
inline constexpr Enum kTexture2D = 0x0DE1;
inline constexpr Enum kBlend = 0x0BE2;
inline constexpr Enum kDepthTest = 0x0B71;
inline constexpr Enum kScissorTest = 0x0C11;
inline constexpr Enum kLineSmooth = 0x0B20;
inline constexpr Enum kPointSmooth = 0x0B10;
// client states
inline constexpr Enum kVertexArray = 0x8074;
inline constexpr Enum kColorArray = 0x8076;
inline constexpr Enum kTextureCoordArray = 0x8078;
// blending
inline constexpr Enum kZero = 0;
inline constexpr Enum kOne = 1;
inline constexpr Enum kSrcAlpha = 0x0302;
inline constexpr Enum kOneMinusSrcAlpha = 0x0303;
// clear bits
inline constexpr unsigned kColorBufferBit = 0x4000;
inline constexpr unsigned kDepthBufferBit = 0x0100;
// matrices
inline constexpr Enum kModelView = 0x1700;
inline constexpr Enum kProjection = 0x1701;
// types
inline constexpr Enum kUnsignedByte = 0x1401;
inline constexpr Enum kUnsignedShort = 0x1403;
inline constexpr Enum kFloat = 0x1406;
// primitives
inline constexpr Enum kPoints = 0x0000;
inline constexpr Enum kLines = 0x0001;
inline constexpr Enum kLineLoop = 0x0002;
inline constexpr Enum kLineStrip = 0x0003;
inline constexpr Enum kTriangles = 0x0004;
inline constexpr Enum kTriangleStrip = 0x0005;
inline constexpr Enum kTriangleFan = 0x0006;
// textures and pixels
inline constexpr Enum kTextureMinFilter = 0x2801;
inline constexpr Enum kTextureMagFilter = 0x2800;
inline constexpr Enum kTextureWrapS = 0x2802;
inline constexpr Enum kTextureWrapT = 0x2803;
inline constexpr Enum kNearest = 0x2600;
inline constexpr Enum kLinear = 0x2601;
inline constexpr Enum kClampToEdge = 0x812F;
inline constexpr Enum kRepeat = 0x2901;
inline constexpr Enum kAlpha = 0x1906;
inline constexpr Enum kRgb = 0x1907;
inline constexpr Enum kRgba = 0x1908;
inline constexpr Enum kUnpackAlignment = 0x0CF5;
inline constexpr Enum kPackAlignment = 0x0D05;
// depth and hints
inline constexpr Enum kLequal = 0x0203;
inline constexpr Enum kPerspectiveCorrectionHint = 0x0C50;
inline constexpr Enum kFastest = 0x1101;
inline constexpr Enum kNicest = 0x1102;

class Backend {
public:
    virtual ~Backend() = default;

    virtual void enable(Enum cap) = 0;
    virtual void disable(Enum cap) = 0;
    virtual void enableClientState(Enum array) = 0;
    virtual void disableClientState(Enum array) = 0;
    virtual void blendFunc(Enum src, Enum dst) = 0;
    virtual void depthFunc(Enum func) = 0;
    virtual void clearDepthf(float depth) = 0;
    virtual void hint(Enum target, Enum mode) = 0;

    virtual void clearColor(float r, float g, float b, float a) = 0;
    virtual void clear(unsigned mask) = 0;
    virtual void viewport(int x, int y, int width, int height) = 0;
    virtual void scissor(int x, int y, int width, int height) = 0;

    virtual void matrixMode(Enum mode) = 0;
    virtual void loadIdentity() = 0;
    virtual void orthof(float left, float right, float bottom, float top, float zNear,
                        float zFar) = 0;
    virtual void pushMatrix() = 0;
    virtual void popMatrix() = 0;
    virtual void translatef(float x, float y, float z) = 0;
    virtual void rotatef(float degrees, float x, float y, float z) = 0;
    virtual void scalef(float x, float y, float z) = 0;
    // Column-major 4x4.
    virtual void multMatrixf(const float m[16]) = 0;

    virtual void color4ub(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) = 0;
    virtual void color4f(float r, float g, float b, float a) = 0;
    virtual void lineWidth(float width) = 0;
    virtual void pointSize(float size) = 0;

    virtual void vertexPointer(int size, Enum type, int stride, const void* data) = 0;
    virtual void colorPointer(int size, Enum type, int stride, const void* data) = 0;
    virtual void texCoordPointer(int size, Enum type, int stride, const void* data) = 0;
    virtual void drawArrays(Enum mode, int first, int count) = 0;
    virtual void drawElements(Enum mode, int count, Enum type, const void* indices) = 0;

    virtual void genTextures(int n, unsigned* names) = 0;
    virtual void deleteTextures(int n, const unsigned* names) = 0;
    virtual void bindTexture(Enum target, unsigned name) = 0;
    virtual void texParameteri(Enum target, Enum name, int value) = 0;
    virtual void pixelStorei(Enum name, int value) = 0;
    virtual void texImage2D(Enum target, int level, int internalFormat, int width, int height,
                            int border, Enum format, Enum type, const void* pixels) = 0;
    virtual void readPixels(int x, int y, int width, int height, Enum format, Enum type,
                            void* pixels) = 0;
    virtual Enum getError() = 0;
};

// The backend that GL calls go to: the one the director attached, otherwise a backend that
// does nothing, so code that touches GL state also runs headless.
Backend& current();
// Installs a backend (null: back to the one that does nothing). The director calls it when a
// renderer is attached or detached.
void setCurrent(Backend* backend);

}  // namespace engine::gl
