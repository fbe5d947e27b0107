// What a screen shows, as boxes: every visible text line and sprite of a scene graph with the
// box of its drawn pixels (the glyphs' and the picture's non-transparent pixels, not their
// cells or frames), in design units on the 480 x 320 screen. A tutorial panel counts as one
// box, its stretched pieces left out. The pictures are read from the installed package, so the
// boxes are those of the art the game really draws.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Image;
class Node;
class Texture2D;
}  // namespace engine

namespace layout {

struct Box {
    enum Kind { kText, kSprite, kPanel };
    Kind kind = kSprite;
    std::string name;  // a text's characters, a sprite's frame name
    std::array<engine::Point, 4> corners;  // counter-clockwise, design units
    const engine::Node* node = nullptr;
    // A sprite's frame: its picture and the frame's rectangle in it (pixels, from the top left).
    const engine::Image* picture = nullptr;
    engine::Rect frame;
    int order = 0;  // drawing order: a higher one is drawn later

    engine::Rect Bounds() const;
    std::string Describe() const;
};

// Whether the boxes share more than their edges (within a tenth of a design unit).
bool Overlap(const Box& a, const Box& b);
// Whether inner lies wholly within outer.
bool Inside(const Box& inner, const Box& outer);
// Whether some picture pixel under the box is as light as the white of drawn letters and signs.
bool LightArtUnder(const Box& text, const Box& picture);

class LayoutProbe {
public:
    LayoutProbe();
    ~LayoutProbe();

    // The boxes of what the tree draws, in drawing order. The first call reads the pictures
    // and frames of the package's sheets and fonts through the resource hook, so the package
    // and the sheets' textures must be in place by then.
    std::vector<Box> Collect(const engine::Node* root);

private:
    struct Picture;
    void Read();
    void Visit(const engine::Node* node, std::vector<Box>& out);
    void AddLabel(const engine::Node* node, std::vector<Box>& out);
    void AddSprite(const engine::Node* node, std::vector<Box>& out);
    // The part of the rectangle that holds visible pixels, relative to it; false when none.
    bool Ink(const engine::Texture2D* texture, const engine::Rect& rect, engine::Rect& ink);
    const Picture* PictureOf(const engine::Texture2D* texture) const;

    std::vector<std::unique_ptr<Picture>> m_pictures;
    std::map<std::pair<const engine::Texture2D*, std::array<float, 4>>, std::string> m_frameNames;
    std::map<std::pair<const engine::Texture2D*, std::array<float, 4>>, engine::Rect> m_inks;
    int m_order = 0;
    bool m_read = false;
};

// The screen's box, design units.
Box Screen();

}  // namespace layout
