/*
 * Changes GL state that outlives the call, so each BeginShape needs its EndShape before textured
 * nodes draw again.
 */
#include "ui/DrawState.h"

#include "engine/draw/DrawingPrimitives.h"
#include "engine/gl/Gl.h"

namespace ui {

void BeginShape(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    engine::gl::Backend& gl = engine::gl::current();
    gl.disable(engine::gl::kTexture2D);
    gl.disableClientState(engine::gl::kColorArray);
    gl.disableClientState(engine::gl::kTextureCoordArray);
    engine::setDrawColor({r, g, b, a});
}

// BeginShape saves nothing, so pairs cannot nest: the inner EndShape would already turn texturing
// on.
void EndShape() {
    engine::gl::Backend& gl = engine::gl::current();
    gl.enable(engine::gl::kTexture2D);
    gl.enableClientState(engine::gl::kColorArray);
    gl.enableClientState(engine::gl::kTextureCoordArray);
}

}  // namespace ui
