#include "engine/gl/NullBackend.h"

namespace engine::gl {

// Texture names 0 mean "none", which is what a texture without GL should hold.
void NullBackend::genTextures(int n, unsigned* names) {
    for (int i = 0; i < n; ++i) {
        names[i] = 0;
    }
}

}  // namespace engine::gl
