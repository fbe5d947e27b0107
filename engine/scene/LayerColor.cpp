/*
 * Draws a plain rectangle in the node's colour and opacity. draw changes the shared GL state for
 * an untextured fill and puts back the state that other drawing expects, so its enable and disable
 * calls must stay paired.
 */
#include "engine/scene/LayerColor.h"

#include "engine/director/Director.h"
#include "engine/gl/Gl.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size size = Director::sharedDirector()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return autoreleased(new LayerColor(color, width, height));
}

LayerColor::LayerColor(const Color4B& color, float width, float height) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
}

Color4B LayerColor::getColor4B() const {
    const Color3B& c = getColor();
    return {c.r, c.g, c.b, getOpacity()};
}

void LayerColor::draw() {
    const Size& s = getContentSize();
    // Triangle-strip order: lower left, lower right, upper left, upper right.
    const float vertices[8] = {0, 0, s.width, 0, 0, s.height, s.width, s.height};
    const Color4B c = getColor4B();
    const Color4B colors[4] = {c, c, c, c};
    gl::Backend& gl = gl::current();
    gl.disable(gl::kTexture2D);
    gl.disableClientState(gl::kTextureCoordArray);
    const bool translucent = c.a != 255;
    if (translucent) {
        // The colour is not premultiplied by alpha, so the source factor must do it: at alpha 128
        // about half the colour is added. An opaque fill gives the same result under the usual
        // kOne factor and needs no switch.
        gl.blendFunc(gl::kSrcAlpha, gl::kOneMinusSrcAlpha);
    }
    gl.vertexPointer(2, gl::kFloat, 0, vertices);
    gl.colorPointer(4, gl::kUnsignedByte, 0, colors);
    gl.drawArrays(gl::kTriangleStrip, 0, 4);
    if (translucent) {
        gl.blendFunc(gl::kOne, gl::kOneMinusSrcAlpha);
    }
    gl.enableClientState(gl::kTextureCoordArray);
    gl.enable(gl::kTexture2D);
}

}  // namespace engine
