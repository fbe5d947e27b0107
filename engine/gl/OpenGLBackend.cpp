/*
 * Hands each facade call to the desktop OpenGL function of the same purpose, arguments in the same
 * order and with no state of its own. What a call does therefore depends on what the context
 * already holds: the matrix mode, the bound texture, the enabled arrays. Errors are not checked
 * here; they stay in the context until getError fetches them. Redundant calls are not filtered
 * either, which is the work of the state cache in front.
 */
#include "engine/gl/OpenGLBackend.h"

#include <GL/gl.h>

namespace engine::gl {

// The facade's constants are the GL numbers, so they pass through unchanged.
static_assert(kTexture2D == GL_TEXTURE_2D && kBlend == GL_BLEND && kVertexArray == GL_VERTEX_ARRAY);
// A sample from each kind of constant is compared at compile time, so a wrong number among these
// stops the build instead of reaching the driver.
static_assert(kOneMinusSrcAlpha == GL_ONE_MINUS_SRC_ALPHA && kTriangleFan == GL_TRIANGLE_FAN);
static_assert(kRgba == GL_RGBA && kClampToEdge == GL_CLAMP_TO_EDGE && kLequal == GL_LEQUAL);
static_assert(kColorBufferBit == GL_COLOR_BUFFER_BIT && kProjection == GL_PROJECTION);

void OpenGLBackend::enable(Enum cap) {
    glEnable(cap);
}
void OpenGLBackend::disable(Enum cap) {
    glDisable(cap);
}
void OpenGLBackend::enableClientState(Enum array) {
    glEnableClientState(array);
}
void OpenGLBackend::disableClientState(Enum array) {
    glDisableClientState(array);
}
void OpenGLBackend::blendFunc(Enum src, Enum dst) {
    glBlendFunc(src, dst);
}
void OpenGLBackend::depthFunc(Enum func) {
    glDepthFunc(func);
}
void OpenGLBackend::clearDepthf(float depth) {
    // Desktop GL takes a double here, so the float widens; GL clamps the value to the range 0 to
    // 1.
    glClearDepth(depth);
}
void OpenGLBackend::hint(Enum target, Enum mode) {
    glHint(target, mode);
}
void OpenGLBackend::clearColor(float r, float g, float b, float a) {
    glClearColor(r, g, b, a);
}
void OpenGLBackend::clear(unsigned mask) {
    glClear(mask);
}
void OpenGLBackend::viewport(int x, int y, int width, int height) {
    glViewport(x, y, width, height);
}
void OpenGLBackend::scissor(int x, int y, int width, int height) {
    glScissor(x, y, width, height);
}

void OpenGLBackend::matrixMode(Enum mode) {
    glMatrixMode(mode);
}
void OpenGLBackend::loadIdentity() {
    glLoadIdentity();
}
void OpenGLBackend::orthof(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    // Multiplies onto the current matrix instead of replacing it, so a fresh projection needs
    // matrixMode(kProjection) and loadIdentity first.
    glOrtho(left, right, bottom, top, zNear, zFar);
}
void OpenGLBackend::pushMatrix() {
    glPushMatrix();
}
void OpenGLBackend::popMatrix() {
    // Popping the last matrix of a stack changes nothing but raises a GL error, which a later
    // getError returns.
    glPopMatrix();
}
void OpenGLBackend::translatef(float x, float y, float z) {
    glTranslatef(x, y, z);
}
void OpenGLBackend::rotatef(float degrees, float x, float y, float z) {
    glRotatef(degrees, x, y, z);
}
void OpenGLBackend::scalef(float x, float y, float z) {
    glScalef(x, y, z);
}
void OpenGLBackend::multMatrixf(const float m[16]) {
    glMultMatrixf(m);
}

void OpenGLBackend::color4ub(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    glColor4ub(r, g, b, a);
}
void OpenGLBackend::color4f(float r, float g, float b, float a) {
    glColor4f(r, g, b, a);
}
void OpenGLBackend::lineWidth(float width) {
    glLineWidth(width);
}
void OpenGLBackend::pointSize(float size) {
    glPointSize(size);
}

void OpenGLBackend::vertexPointer(int size, Enum type, int stride, const void* data) {
    // A stride of 0 means tightly packed: with size 2 and kFloat the next vertex starts 8 bytes
    // on.
    glVertexPointer(size, type, stride, data);
}
void OpenGLBackend::colorPointer(int size, Enum type, int stride, const void* data) {
    glColorPointer(size, type, stride, data);
}
void OpenGLBackend::texCoordPointer(int size, Enum type, int stride, const void* data) {
    glTexCoordPointer(size, type, stride, data);
}
void OpenGLBackend::drawArrays(Enum mode, int first, int count) {
    glDrawArrays(mode, first, count);
}
void OpenGLBackend::drawElements(Enum mode, int count, Enum type, const void* indices) {
    // The indices are of the given type and count from the start of the arrays set by the pointer
    // calls.
    glDrawElements(mode, count, type, indices);
}

void OpenGLBackend::genTextures(int n, unsigned* names) {
    glGenTextures(n, names);
}
void OpenGLBackend::deleteTextures(int n, const unsigned* names) {
    glDeleteTextures(n, names);
}
void OpenGLBackend::bindTexture(Enum target, unsigned name) {
    glBindTexture(target, name);
}
void OpenGLBackend::texParameteri(Enum target, Enum name, int value) {
    // Changes the texture bound to the target at this moment, so bindTexture has to come first.
    glTexParameteri(target, name, value);
}
void OpenGLBackend::pixelStorei(Enum name, int value) {
    // The alignment pads pixel rows: at 4, a row of three kRgb byte pixels is 9 bytes long but the
    // next starts at 12.
    glPixelStorei(name, value);
}
void OpenGLBackend::texImage2D(Enum target, int level, int internalFormat, int width, int height,
                               int border, Enum format, Enum type, const void* pixels) {
    glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}
void OpenGLBackend::readPixels(int x, int y, int width, int height, Enum format, Enum type,
                               void* pixels) {
    glReadPixels(x, y, width, height, format, type, pixels);
}
Enum OpenGLBackend::getError() {
    // Fetching an error also clears it, so a second call does not return the same one again.
    return glGetError();
}

}  // namespace engine::gl
