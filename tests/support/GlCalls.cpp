/*
 * Reduces what a recording backend captured to values a test can compare. CallTally runs through
 * the calls in order and follows the bound texture, and Triangles flattens draws into one list of
 * corners, three to a triangle. Strips are unrolled there, so a strip and a plain triangle list of
 * the same shape can compare equal.
 */
#include "support/GlCalls.h"

namespace testsupport {

void CallTally::add(const engine::gl::RecordingBackend& gl) {
    for (const auto& call : gl.calls()) {
        ++calls;
        if (call.name == "drawArrays" || call.name == "drawElements") {
            ++draws;
        } else if (call.name == "bindTexture") {
            ++binds;
            const auto name = unsigned(call.args[1]);
            // Compared before bound is updated. As bound outlives one add, a frame's first bind is
            // redundant if the frame before left that texture bound.
            redundantBinds += name == bound ? 1 : 0;
            bound = name;
        } else if (call.name == "deleteTextures") {
            for (double name : call.args) {
                bound = unsigned(name) == bound ? 0 : bound;
            }
        }
    }
}

std::ostream& operator<<(std::ostream& out, const Corner& c) {
    return out << "(" << c.at.x << "," << c.at.y << " st " << c.st.x << "," << c.st.y << " tex "
               << c.texture << ")";
}

std::vector<Corner> Triangles(const std::vector<engine::gl::RecordingBackend::Draw>& draws) {
    std::vector<Corner> out;
    for (const auto& d : draws) {
        auto corner = [&](std::size_t i) {
            // A draw without texture coordinates or colours gets default values, while the array
            // flags still tell it apart.
            out.push_back({d.worldVertices[i],
                           d.texCoords.empty() ? engine::Point() : d.texCoords[i],
                           d.colors.empty() ? engine::Color4B{} : d.colors[i], d.texture,
                           d.textured, d.colorArray, d.texCoordArray, d.blendSrc, d.blendDst});
        };
        if (d.mode == engine::gl::kTriangleStrip) {
            // Written as i + 2 < size because size - 2 would wrap round for fewer than two
            // vertices.
            for (std::size_t i = 0; i + 2 < d.worldVertices.size(); ++i) {
                // Odd triangles swap their first two corners to keep the winding: vertices 0 to 3
                // give 0,1,2 and then 2,1,3.
                const bool odd = i % 2 != 0;
                corner(odd ? i + 1 : i);
                corner(odd ? i : i + 1);
                corner(i + 2);
            }
        } else {
            for (std::size_t i = 0; i < d.worldVertices.size(); ++i) {
                corner(i);
            }
        }
    }
    return out;
}

}  // namespace testsupport
