// The GL facade: the OpenGL ES 1.1 fixed-function calls the engine and the game use, behind
// one interface. The desktop backend forwards them to OpenGL; tests install the recording
// backend. The constants carry the GL numbers, so a backend passes them through unchanged.
//
// The engine's default state (Director::setGLDefaultValues) has texturing on, the vertex,
// colour and texture-coordinate arrays enabled and premultiplied-alpha blending; a draw()
// that changes any of it restores it before returning.
//
// The director's renderer sits behind a state cache (StateCache.h): a call that would set a
// capability, client array, blend function, texture binding or colour to what it already is
// never reaches the renderer, and while the director draws a frame, textured draws that share
// texture and state are gathered and go out as one draw call. Everything that draws must go
// through this facade, or the cache would no longer know the renderer's state.
#pragma once

#include <cstdint>

#include "engine/base/Color.h"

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

// The backend that GL calls go to: the state cache in front of the renderer the director
// attached, or a backend installed with setCurrent, otherwise a backend that does nothing, so
// code that touches GL state also runs headless.
Backend& current();
// Installs a backend that takes the calls as they are made, with no cache (null: back to the
// one that does nothing).
void setCurrent(Backend* backend);
// Installs a renderer behind the state cache (null: back to the backend that does nothing).
// The director calls it when a renderer is attached or detached.
void setRenderer(Backend* renderer);

// Vertices (x, y pairs in the current model-view space) of one texture with their texture
// coordinates (s, t pairs) and colours: one per vertex, or one for all when `colors` is null.
// A straight-alpha texture blends by source alpha for these vertices alone; the others use the
// current blending (premultiplied alpha).
struct TexturedDraw {
    unsigned texture = 0;
    bool straightAlpha = false;
    Enum mode = kTriangleStrip;
    const float* vertices = nullptr;
    const float* texCoords = nullptr;
    const Color4B* colors = nullptr;
    Color4B color;
    int count = 0;
};
// Draws them at once, or, while a frame is drawn through the state cache, adds triangles and
// triangle strips to the batch of the textured draws before them when texture and state match
// (the batch goes out, in drawing order, before any other call that draws or reads).
void drawTextured(const TexturedDraw& draw);

// The director's draw pass: from beginFrame on, state changes wait for the next call that needs
// them and textured draws are batched; endFrame sends out the batch and the state asked for.
void beginFrame();
void endFrame();
// The GL context is gone and a new one takes its place: the cache forgets the state it knew and
// drops the vertices it holds (their texture names belonged to the lost context).
void contextLost();
// For benchmarks and tests only: with false, the cache and the batching are off, every call
// reaches the renderer as it is made and each textured draw goes out on its own, as drawn.
void setBatching(bool on);

}  // namespace engine::gl
