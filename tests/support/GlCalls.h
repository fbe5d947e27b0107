// Readings of what reached a recording backend: the tally of a frame's calls (draws, texture
// binds, binds of the texture already bound), and the triangles its draws made, corner by
// corner with everything that decides their pixels, so that two ways of drawing one frame can
// be compared.
#pragma once

#include <ostream>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/gl/RecordingBackend.h"

namespace testsupport {

struct CallTally {
    double calls = 0;
    double draws = 0;
    double binds = 0;
    double redundantBinds = 0;
    unsigned bound = 0;  // the texture bound, carried from one record to the next

    // Adds the calls recorded (a deleted texture that was bound leaves 0 bound, as GL does).
    void add(const engine::gl::RecordingBackend& gl);
};

struct Corner {
    engine::Point at;  // through the model-view matrix
    engine::Point st;
    engine::Color4B colour;
    unsigned texture = 0;
    bool textured = false;
    bool colourArray = false;
    bool texCoordArray = false;
    engine::gl::Enum blendSrc = 0;
    engine::gl::Enum blendDst = 0;
    bool operator==(const Corner&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Corner& corner);

// The draws' triangles in order: a strip as the triangles GL makes of it, in GL's vertex order.
std::vector<Corner> Triangles(const std::vector<engine::gl::RecordingBackend::Draw>& draws);

}  // namespace testsupport
