// A GL backend that records every call and keeps the state a test wants to look at: enabled
// capabilities and arrays, the current colour, the bound texture, the blend function, both
// matrix stacks, and for each draw call its vertices (float x, y pairs) as given and as
// transformed by the model-view matrix.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/gl/Gl.h"
#include "engine/gl/Matrix.h"

namespace engine::gl {

class RecordingBackend final : public Backend {
public:
    using Matrix = gl::Matrix;  // column-major

    struct Call {
        std::string name;
        std::vector<double> args;
        // "name(a,b,c)" with integers written without a fraction.
        std::string str() const;
    };

    struct Draw {
        Enum mode = 0;
        std::vector<Point> vertices;       // as passed
        std::vector<Point> worldVertices;  // through the model-view matrix
        std::vector<Point> texCoords;      // (s, t) pairs, when float texture coordinates are set
        std::vector<Color4B> colors;       // when byte colours are set
        Color4F color;                     // the current colour at the call
        unsigned texture = 0;
        Enum blendSrc = kOne;  // the blend function at the call (GL starts at one, zero)
        Enum blendDst = kZero;
        bool textured = false;    // kTexture2D enabled
        bool colorArray = false;  // kColorArray enabled
        bool texCoordArray = false;
    };

    RecordingBackend();

    const std::vector<Call>& calls() const { return m_calls; }
    const std::vector<Draw>& draws() const { return m_draws; }
    // The calls of one name, as strings, in order.
    std::vector<std::string> callsNamed(const std::string& name) const;
    std::size_t count(const std::string& name) const;
    void clearRecord();

    bool isEnabled(Enum cap) const { return m_enabled.count(cap) != 0; }
    bool isClientStateEnabled(Enum array) const { return m_clientStates.count(array) != 0; }
    const Color4F& currentColor() const { return m_color; }
    const Matrix& modelView() const { return m_matrices.modelView(); }
    const Matrix& projection() const { return m_matrices.projection(); }
    std::size_t modelViewDepth() const { return m_matrices.modelViewDepth(); }
    unsigned boundTexture() const { return m_boundTexture; }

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
    void vertexPointer(int size, Enum type, int stride, const void* data) override;
    void colorPointer(int size, Enum type, int stride, const void* data) override;
    void texCoordPointer(int size, Enum type, int stride, const void* data) override;
    void drawArrays(Enum mode, int first, int count) override;
    void drawElements(Enum mode, int count, Enum type, const void* indices) override;
    void genTextures(int n, unsigned* names) override;
    void deleteTextures(int n, const unsigned* names) override;
    void bindTexture(Enum target, unsigned name) override;
    void texParameteri(Enum target, Enum name, int value) override;
    void pixelStorei(Enum name, int value) override;
    void texImage2D(Enum target, int level, int internalFormat, int width, int height, int border,
                    Enum format, Enum type, const void* pixels) override;
    void readPixels(int x, int y, int width, int height, Enum format, Enum type,
                    void* pixels) override;
    Enum getError() override;

private:
    struct Pointer {
        int size = 0;
        Enum type = 0;
        int stride = 0;
        const void* data = nullptr;
    };

    void record(const char* name, std::vector<double> args);
    static Point pointAt(const Pointer& pointer, int index);
    void recordDraw(Enum mode, const std::vector<int>& indices);

    std::vector<Call> m_calls;
    std::vector<Draw> m_draws;
    std::set<Enum> m_enabled;
    std::set<Enum> m_clientStates;
    Color4F m_color;
    unsigned m_boundTexture = 0;
    Enum m_blendSrc = kOne;
    Enum m_blendDst = kZero;
    unsigned m_nextTexture = 1;
    Pointer m_texCoords;
    Pointer m_colors;
    MatrixStacks m_matrices;
    Pointer m_vertices;
};

}  // namespace engine::gl
