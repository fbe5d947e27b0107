/*
 * Stands in for a renderer in tests. Calls are logged by name and numbers, and those that change
 * state also update a small model of GL: enabled capabilities and arrays, blending, colour, bound
 * texture and the matrix stacks. A draw call turns its vertices into a list of indices, and
 * recordDraw combines these with the model and the array pointers into a Draw that keeps its own
 * copy of the data. Tests can thus look at single calls or at what a draw would have shown, in
 * order.
 */
#include "engine/gl/RecordingBackend.h"

#include <cstring>
#include <sstream>

namespace engine::gl {

// Gives text such as bindTexture(3553,5), with no spaces; whole numbers print without a decimal
// point, while the stream rounds others to six significant digits.
std::string RecordingBackend::Call::str() const {
    std::ostringstream out;
    out << name << '(';
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) {
            out << ',';
        }
        out << args[i];
    }
    out << ')';
    return out.str();
}

RecordingBackend::RecordingBackend() = default;

std::vector<std::string> RecordingBackend::callsNamed(const std::string& name) const {
    std::vector<std::string> out;
    for (const Call& c : m_calls) {
        if (c.name == name) {
            out.push_back(c.str());
        }
    }
    return out;
}

std::size_t RecordingBackend::count(const std::string& name) const {
    std::size_t n = 0;
    for (const Call& c : m_calls) {
        // The comparison adds 1 for a match and 0 otherwise.
        n += c.name == name;
    }
    return n;
}

// Forgets the calls and draws only. Enabled state, colour, matrices and bound texture stay, so
// what a test set up before still shapes the draws recorded after.
void RecordingBackend::clearRecord() {
    m_calls.clear();
    m_draws.clear();
}

void RecordingBackend::record(const char* name, std::vector<double> args) {
    m_calls.push_back({name, std::move(args)});
}

void RecordingBackend::enable(Enum cap) {
    // The cast is needed because a braced list refuses to narrow an unsigned variable to double;
    // floats widen without one.
    record("enable", {double(cap)});
    m_enabled.insert(cap);
}

void RecordingBackend::disable(Enum cap) {
    record("disable", {double(cap)});
    m_enabled.erase(cap);
}

void RecordingBackend::enableClientState(Enum array) {
    record("enableClientState", {double(array)});
    m_clientStates.insert(array);
}

void RecordingBackend::disableClientState(Enum array) {
    record("disableClientState", {double(array)});
    m_clientStates.erase(array);
}

void RecordingBackend::blendFunc(Enum src, Enum dst) {
    record("blendFunc", {double(src), double(dst)});
    m_blendSrc = src;
    m_blendDst = dst;
}

void RecordingBackend::depthFunc(Enum func) {
    record("depthFunc", {double(func)});
}

void RecordingBackend::clearDepthf(float depth) {
    record("clearDepthf", {depth});
}

void RecordingBackend::hint(Enum target, Enum mode) {
    record("hint", {double(target), double(mode)});
}

void RecordingBackend::clearColor(float r, float g, float b, float a) {
    record("clearColor", {r, g, b, a});
}

void RecordingBackend::clear(unsigned mask) {
    record("clear", {double(mask)});
}

void RecordingBackend::viewport(int x, int y, int width, int height) {
    record("viewport", {double(x), double(y), double(width), double(height)});
}

void RecordingBackend::scissor(int x, int y, int width, int height) {
    record("scissor", {double(x), double(y), double(width), double(height)});
}

void RecordingBackend::matrixMode(Enum mode) {
    record("matrixMode", {double(mode)});
    // Picks the stack that the matrix calls below change, so the model follows the same order of
    // calls as GL.
    m_matrices.setMode(mode);
}

void RecordingBackend::loadIdentity() {
    record("loadIdentity", {});
    m_matrices.load(kIdentityMatrix);
}

void RecordingBackend::orthof(float l, float r, float b, float t, float n, float f) {
    record("orthof", {l, r, b, t, n, f});
    m_matrices.multiply(orthographic(l, r, b, t, n, f));
}

void RecordingBackend::pushMatrix() {
    record("pushMatrix", {});
    m_matrices.push();
}

void RecordingBackend::popMatrix() {
    record("popMatrix", {});
    m_matrices.pop();
}

void RecordingBackend::translatef(float x, float y, float z) {
    record("translatef", {x, y, z});
    m_matrices.multiply(translation(x, y, z));
}

void RecordingBackend::rotatef(float degrees, float x, float y, float z) {
    record("rotatef", {degrees, x, y, z});
    m_matrices.multiply(rotation(degrees, x, y, z));
}

void RecordingBackend::scalef(float x, float y, float z) {
    record("scalef", {x, y, z});
    m_matrices.multiply(scaling(x, y, z));
}

void RecordingBackend::multMatrixf(const float m[16]) {
    // Logs only the part that matters in 2D, the two axes (0, 1, 4, 5) and the translation (12,
    // 13); the stack still gets all 16 numbers.
    record("multMatrixf", {m[0], m[1], m[4], m[5], m[12], m[13]});
    m_matrices.multiply(fromArray(m));
}

void RecordingBackend::color4ub(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    record("color4ub", {double(r), double(g), double(b), double(a)});
    // Scales to the range color4f uses, so 255 here and 1.0 there leave the same m_color in a
    // draw.
    m_color = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void RecordingBackend::color4f(float r, float g, float b, float a) {
    record("color4f", {r, g, b, a});
    m_color = {r, g, b, a};
}

void RecordingBackend::lineWidth(float width) {
    record("lineWidth", {width});
}

void RecordingBackend::pointSize(float size) {
    record("pointSize", {size});
}

void RecordingBackend::vertexPointer(int size, Enum type, int stride, const void* data) {
    record("vertexPointer", {double(size), double(type), double(stride)});
    // Keeps the address, not the data. The contents are read at the draw call, as GL does with
    // client arrays, so changes made in between show up in the draw.
    m_vertices = {size, type, stride, data};
}

void RecordingBackend::colorPointer(int size, Enum type, int stride, const void* data) {
    record("colorPointer", {double(size), double(type), double(stride)});
    m_colors = {size, type, stride, data};
}

void RecordingBackend::texCoordPointer(int size, Enum type, int stride, const void* data) {
    record("texCoordPointer", {double(size), double(type), double(stride)});
    m_texCoords = {size, type, stride, data};
}

// Reads the first two floats of one array element. A null pointer, another type than kFloat or
// fewer than two components gives a default Point.
Point RecordingBackend::pointAt(const Pointer& pointer, int index) {
    if (!pointer.data || pointer.type != kFloat || pointer.size < 2) {
        return {};
    }
    // A stride of 0 means tightly packed, so size 3 steps by 12 bytes. With a stride of 24, index
    // 2 starts at byte 48.
    const int stride = pointer.stride ? pointer.stride : pointer.size * int(sizeof(float));
    const auto* base = static_cast<const unsigned char*>(pointer.data) + index * stride;
    float xy[2];
    // Copying the bytes avoids reading floats through an address that may not be aligned for them.
    std::memcpy(xy, base, sizeof(xy));
    return {xy[0], xy[1]};
}

// Copies the state and the vertices now, because both the caller's arrays and the model may change
// after the call. Texture coordinates and colours are listed only when their array is enabled and
// has data; otherwise their lists stay empty, and d.color tells the single colour.
void RecordingBackend::recordDraw(Enum mode, const std::vector<int>& indices) {
    Draw d;
    d.mode = mode;
    d.color = m_color;
    d.texture = m_boundTexture;
    d.blendSrc = m_blendSrc;
    d.blendDst = m_blendDst;
    d.textured = isEnabled(kTexture2D);
    d.colorArray = isClientStateEnabled(kColorArray);
    d.texCoordArray = isClientStateEnabled(kTextureCoordArray);
    const Matrix& m = modelView();
    // Only four unsigned bytes per vertex are understood as colours; an array in another layout
    // adds none.
    const bool byteColors = m_colors.data && m_colors.type == kUnsignedByte && m_colors.size == 4;
    for (int i : indices) {
        if (d.texCoordArray && m_texCoords.data) {
            d.texCoords.push_back(pointAt(m_texCoords, i));
        }
        if (d.colorArray && byteColors) {
            const int stride = m_colors.stride ? m_colors.stride : 4;
            const auto* c = static_cast<const unsigned char*>(m_colors.data) + i * stride;
            d.colors.push_back({c[0], c[1], c[2], c[3]});
        }
        const Point p = pointAt(m_vertices, i);
        d.vertices.push_back(p);
        // Applies the x and y rows of the model-view matrix with z taken as 0: under a translation
        // of (10, 5), vertex (1, 2) becomes (11, 7). The projection is not applied.
        d.worldVertices.push_back(
            {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]});
    }
    m_draws.push_back(std::move(d));
}

void RecordingBackend::drawArrays(Enum mode, int first, int count) {
    record("drawArrays", {double(mode), double(first), double(count)});
    std::vector<int> indices;
    // first = 4 and count = 3 give the indices 4, 5, 6; a count of 0 gives a draw without
    // vertices.
    for (int i = 0; i < count; ++i) {
        indices.push_back(first + i);
    }
    recordDraw(mode, indices);
}

void RecordingBackend::drawElements(Enum mode, int count, Enum type, const void* data) {
    record("drawElements", {double(mode), double(count), double(type)});
    std::vector<int> indices;
    // Null data, or an index type other than the two handled below, leaves the list empty, but the
    // draw is still recorded.
    for (int i = 0; data && i < count; ++i) {
        if (type == kUnsignedShort) {
            std::uint16_t v;
            std::memcpy(&v, static_cast<const unsigned char*>(data) + i * 2, 2);
            indices.push_back(v);
        } else if (type == kUnsignedByte) {
            indices.push_back(static_cast<const unsigned char*>(data)[i]);
        }
    }
    recordDraw(mode, indices);
}

void RecordingBackend::genTextures(int n, unsigned* names) {
    record("genTextures", {double(n)});
    for (int i = 0; i < n; ++i) {
        // The counter only goes up and deleteTextures does not hand names back, so a later texture
        // cannot be mistaken for a deleted one.
        names[i] = m_nextTexture++;
    }
}

void RecordingBackend::deleteTextures(int n, const unsigned* names) {
    std::vector<double> args;
    for (int i = 0; i < n; ++i) {
        // Logs the names themselves, not their number, so a test can tell which textures were
        // released.
        args.push_back(names[i]);
    }
    record("deleteTextures", std::move(args));
}

void RecordingBackend::bindTexture(Enum target, unsigned name) {
    record("bindTexture", {double(target), double(name)});
    m_boundTexture = name;
}

void RecordingBackend::texParameteri(Enum target, Enum name, int value) {
    record("texParameteri", {double(target), double(name), double(value)});
}

void RecordingBackend::pixelStorei(Enum name, int value) {
    record("pixelStorei", {double(name), double(value)});
}

void RecordingBackend::texImage2D(Enum target, int level, int internalFormat, int width, int height,
                                  int border, Enum format, Enum type, const void*) {
    // The pixels are neither read nor kept; only the size and the formats can be checked
    // afterwards.
    record("texImage2D", {double(target), double(level), double(internalFormat), double(width),
                          double(height), double(border), double(format), double(type)});
}

void RecordingBackend::readPixels(int x, int y, int width, int height, Enum format, Enum type,
                                  void* pixels) {
    record("readPixels",
           {double(x), double(y), double(width), double(height), double(format), double(type)});
    const int channels = format == kRgba ? 4 : 3;
    if (pixels && width > 0 && height > 0) {
        // Nothing is ever rasterised, so the caller gets zeros: a 3 x 2 kRgba read clears 24
        // bytes. An empty rectangle or a null buffer is left alone.
        std::memset(pixels, 0, std::size_t(width) * std::size_t(height) * channels);
    }
}

Enum RecordingBackend::getError() {
    // Not logged, so polling for errors does not show up among the recorded calls.
    return kNoError;
}

}  // namespace engine::gl
