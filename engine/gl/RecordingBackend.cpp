#include "engine/gl/RecordingBackend.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>

namespace engine::gl {

namespace {

constexpr RecordingBackend::Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

RecordingBackend::Matrix product(const RecordingBackend::Matrix& a,
                                 const RecordingBackend::Matrix& b) {
    RecordingBackend::Matrix r{};
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += a[k * 4 + row] * b[col * 4 + k];
            }
            r[col * 4 + row] = sum;
        }
    }
    return r;
}

}  // namespace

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

RecordingBackend::RecordingBackend() : modelView_{kIdentity}, projection_{kIdentity} {}

std::vector<std::string> RecordingBackend::callsNamed(const std::string& name) const {
    std::vector<std::string> out;
    for (const Call& c : calls_) {
        if (c.name == name) {
            out.push_back(c.str());
        }
    }
    return out;
}

std::size_t RecordingBackend::count(const std::string& name) const {
    std::size_t n = 0;
    for (const Call& c : calls_) {
        n += c.name == name;
    }
    return n;
}

void RecordingBackend::clearRecord() {
    calls_.clear();
    draws_.clear();
}

void RecordingBackend::record(const char* name, std::vector<double> args) {
    calls_.push_back({name, std::move(args)});
}

std::vector<RecordingBackend::Matrix>& RecordingBackend::stack() {
    return matrixMode_ == kProjection ? projection_ : modelView_;
}

void RecordingBackend::multiply(const Matrix& m) {
    stack().back() = product(stack().back(), m);
}

void RecordingBackend::enable(Enum cap) {
    record("enable", {double(cap)});
    enabled_.insert(cap);
}

void RecordingBackend::disable(Enum cap) {
    record("disable", {double(cap)});
    enabled_.erase(cap);
}

void RecordingBackend::enableClientState(Enum array) {
    record("enableClientState", {double(array)});
    clientStates_.insert(array);
}

void RecordingBackend::disableClientState(Enum array) {
    record("disableClientState", {double(array)});
    clientStates_.erase(array);
}

void RecordingBackend::blendFunc(Enum src, Enum dst) {
    record("blendFunc", {double(src), double(dst)});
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
    matrixMode_ = mode;
}

void RecordingBackend::loadIdentity() {
    record("loadIdentity", {});
    stack().back() = kIdentity;
}

void RecordingBackend::orthof(float l, float r, float b, float t, float n, float f) {
    record("orthof", {l, r, b, t, n, f});
    Matrix m = kIdentity;
    m[0] = 2 / (r - l);
    m[5] = 2 / (t - b);
    m[10] = -2 / (f - n);
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[14] = -(f + n) / (f - n);
    multiply(m);
}

void RecordingBackend::pushMatrix() {
    record("pushMatrix", {});
    stack().push_back(stack().back());
}

void RecordingBackend::popMatrix() {
    record("popMatrix", {});
    if (stack().size() > 1) {
        stack().pop_back();
    }
}

void RecordingBackend::translatef(float x, float y, float z) {
    record("translatef", {x, y, z});
    Matrix m = kIdentity;
    m[12] = x;
    m[13] = y;
    m[14] = z;
    multiply(m);
}

void RecordingBackend::rotatef(float degrees, float x, float y, float z) {
    record("rotatef", {degrees, x, y, z});
    // Only rotations about the z axis occur in 2D drawing.
    const float sign = z < 0 ? -1.0f : 1.0f;
    const float rad = sign * degrees * std::numbers::pi_v<float> / 180;
    Matrix m = kIdentity;
    m[0] = std::cos(rad);
    m[1] = std::sin(rad);
    m[4] = -std::sin(rad);
    m[5] = std::cos(rad);
    multiply(m);
}

void RecordingBackend::scalef(float x, float y, float z) {
    record("scalef", {x, y, z});
    Matrix m = kIdentity;
    m[0] = x;
    m[5] = y;
    m[10] = z;
    multiply(m);
}

void RecordingBackend::multMatrixf(const float m[16]) {
    record("multMatrixf", {m[0], m[1], m[4], m[5], m[12], m[13]});
    Matrix mm;
    std::memcpy(mm.data(), m, sizeof(mm));
    multiply(mm);
}

void RecordingBackend::color4ub(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    record("color4ub", {double(r), double(g), double(b), double(a)});
    color_ = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void RecordingBackend::color4f(float r, float g, float b, float a) {
    record("color4f", {r, g, b, a});
    color_ = {r, g, b, a};
}

void RecordingBackend::lineWidth(float width) {
    record("lineWidth", {width});
}

void RecordingBackend::pointSize(float size) {
    record("pointSize", {size});
}

void RecordingBackend::vertexPointer(int size, Enum type, int stride, const void* data) {
    record("vertexPointer", {double(size), double(type), double(stride)});
    vertices_ = {size, type, stride, data};
}

void RecordingBackend::colorPointer(int size, Enum type, int stride, const void* data) {
    record("colorPointer", {double(size), double(type), double(stride)});
    colors_ = {size, type, stride, data};
}

void RecordingBackend::texCoordPointer(int size, Enum type, int stride, const void* data) {
    record("texCoordPointer", {double(size), double(type), double(stride)});
    texCoords_ = {size, type, stride, data};
}

Point RecordingBackend::pointAt(const Pointer& pointer, int index) {
    if (!pointer.data || pointer.type != kFloat || pointer.size < 2) {
        return {};
    }
    const int stride = pointer.stride ? pointer.stride : pointer.size * int(sizeof(float));
    const auto* base = static_cast<const unsigned char*>(pointer.data) + index * stride;
    float xy[2];
    std::memcpy(xy, base, sizeof(xy));
    return {xy[0], xy[1]};
}

void RecordingBackend::recordDraw(Enum mode, const std::vector<int>& indices) {
    Draw d;
    d.mode = mode;
    d.color = color_;
    d.texture = boundTexture_;
    d.textured = isEnabled(kTexture2D);
    d.colorArray = isClientStateEnabled(kColorArray);
    d.texCoordArray = isClientStateEnabled(kTextureCoordArray);
    const Matrix& m = modelView();
    const bool byteColors = colors_.data && colors_.type == kUnsignedByte && colors_.size == 4;
    for (int i : indices) {
        if (d.texCoordArray && texCoords_.data) {
            d.texCoords.push_back(pointAt(texCoords_, i));
        }
        if (d.colorArray && byteColors) {
            const int stride = colors_.stride ? colors_.stride : 4;
            const auto* c = static_cast<const unsigned char*>(colors_.data) + i * stride;
            d.colors.push_back({c[0], c[1], c[2], c[3]});
        }
        const Point p = pointAt(vertices_, i);
        d.vertices.push_back(p);
        d.worldVertices.push_back(
            {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]});
    }
    draws_.push_back(std::move(d));
}

void RecordingBackend::drawArrays(Enum mode, int first, int count) {
    record("drawArrays", {double(mode), double(first), double(count)});
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        indices.push_back(first + i);
    }
    recordDraw(mode, indices);
}

void RecordingBackend::drawElements(Enum mode, int count, Enum type, const void* data) {
    record("drawElements", {double(mode), double(count), double(type)});
    std::vector<int> indices;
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
        names[i] = nextTexture_++;
    }
}

void RecordingBackend::deleteTextures(int n, const unsigned* names) {
    std::vector<double> args;
    for (int i = 0; i < n; ++i) {
        args.push_back(names[i]);
    }
    record("deleteTextures", std::move(args));
}

void RecordingBackend::bindTexture(Enum target, unsigned name) {
    record("bindTexture", {double(target), double(name)});
    boundTexture_ = name;
}

void RecordingBackend::texParameteri(Enum target, Enum name, int value) {
    record("texParameteri", {double(target), double(name), double(value)});
}

void RecordingBackend::pixelStorei(Enum name, int value) {
    record("pixelStorei", {double(name), double(value)});
}

void RecordingBackend::texImage2D(Enum target, int level, int internalFormat, int width, int height,
                                  int border, Enum format, Enum type, const void*) {
    record("texImage2D", {double(target), double(level), double(internalFormat), double(width),
                          double(height), double(border), double(format), double(type)});
}

void RecordingBackend::readPixels(int x, int y, int width, int height, Enum format, Enum type,
                                  void* pixels) {
    record("readPixels",
           {double(x), double(y), double(width), double(height), double(format), double(type)});
    const int channels = format == kRgba ? 4 : 3;
    if (pixels && width > 0 && height > 0) {
        std::memset(pixels, 0, std::size_t(width) * std::size_t(height) * channels);
    }
}

Enum RecordingBackend::getError() {
    return kNoError;
}

}  // namespace engine::gl
