/*
 * Walks a node tree in drawing order and records what visible labels, sprites and tutorial panels
 * show as boxes with four corners in design units. Collect loads the package's pictures and frame
 * names on its first call, then Visit descends the tree and hands nodes to AddLabel or AddSprite.
 * Both shrink the box to the pixels that show, which Ink finds and caches. Boxes point into the
 * probe's pictures and at the live nodes, so the probe and the tree must outlive them.
 */
#include "LayoutProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "battle/TileBoard.h"
#include "engine/image/Image.h"
#include "engine/label/LabelAtlas.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprite/SheetDescription.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"
#include "foundation/ScaleValue.h"

namespace layout {
namespace {

// The sheets and fonts of the package: the pictures whose pixels the probe reads.
constexpr const char* kSheets[][2] = {{"res1.plist", "res1.png"}, {"res2.plist", "res2.jpg"},
                                      {"res3.plist", "res3.png"}, {"res4.plist", "res4.png"},
                                      {"res5.plist", "res5.png"}};
// The value first is the character code of the picture's first cell. In digit1.png, which starts
// at 46, the digit 0 has code 48 and so stands in cell 2.
constexpr struct {
    const char* file;
    std::uint8_t first;
} kFonts[] = {{"char.png", 32}, {"digit1.png", 46}};

// A pixel shows when its alpha is above this.
constexpr int kVisibleAlpha = 40;
// Edges may touch by this much (design units) without counting as an overlap.
constexpr float kTouch = 0.1f;

// The floats are compared exactly as a map key, so a sprite finds its name only when its rectangle
// equals the one in the sheet description.
std::array<float, 4> Key(const engine::Rect& r) {
    return {r.origin.x, r.origin.y, r.size.width, r.size.height};
}

float Design(float points) {
    return points / float(ScaleValue(1));
}

engine::Point ToDesign(const engine::Node* node, float x, float y) {
    const engine::Point world = node->convertToWorldSpace(engine::Point(x, y));
    return engine::Point(Design(world.x), Design(world.y));
}

// The corners go round the rectangle, so each one and the next form an edge; Contains and Overlap
// depend on that order.
std::array<engine::Point, 4> Corners(const engine::Node* node, const engine::Rect& r) {
    return {ToDesign(node, r.getMinX(), r.getMinY()), ToDesign(node, r.getMaxX(), r.getMinY()),
            ToDesign(node, r.getMaxX(), r.getMaxY()), ToDesign(node, r.getMinX(), r.getMaxY())};
}

float Cross(const engine::Point& o, const engine::Point& a, const engine::Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether the point lies within the convex quad, edges included.
bool Contains(const std::array<engine::Point, 4>& quad, const engine::Point& p, float slack) {
    // The sign follows the winding of the corners, so a mirrored quad, whose corners run the other
    // way round, keeps its inside.
    float sign = Cross(quad[0], quad[1], quad[2]) >= 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 4; ++i) {
        const engine::Point& a = quad[i];
        const engine::Point& b = quad[(i + 1) % 4];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // The cross product divided by the edge length is the distance from the edge's line, so
        // slack is a length: with 0.1, a point 0.05 outside still counts and one 0.2 outside does
        // not.
        if (length > 0 && sign * Cross(a, b, p) / length < -slack) {
            return false;
        }
    }
    return true;
}

// Gives the span of the quad along the axis (nx, ny). The axis must have length 1, or Overlap
// could not compare spans with kTouch.
void Project(const std::array<engine::Point, 4>& quad, float nx, float ny, float& lo, float& hi) {
    lo = hi = quad[0].x * nx + quad[0].y * ny;
    for (const engine::Point& p : quad) {
        const float d = p.x * nx + p.y * ny;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

}  // namespace

struct LayoutProbe::Picture {
    std::string file;
    std::uint8_t firstChar = 0;  // fonts
    engine::Image image;
};

engine::Rect Box::Bounds() const {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const engine::Point& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

std::string Box::Describe() const {
    const engine::Rect b = Bounds();
    std::ostringstream out;
    out.precision(4);
    out << (kind == kText ? "text \"" : kind == kPanel ? "panel " : "sprite ") << name
        << (kind == kText ? "\"" : "") << " [" << b.getMinX() << ".." << b.getMaxX() << " x "
        << b.getMinY() << ".." << b.getMaxY() << "]";
    return out.str();
}

// Two convex quads are apart when the normal of some edge separates their spans, so one such axis
// settles it. A shared span of at most kTouch still counts as apart: 0 to 10 and 9.95 to 20 share
// only 0.05, while 0 to 10 and 9.8 to 20 share 0.2.
bool Overlap(const Box& a, const Box& b) {
    for (const Box* edges : {&a, &b}) {
        for (int i = 0; i < 4; ++i) {
            const engine::Point& p = edges->corners[i];
            const engine::Point& q = edges->corners[(i + 1) % 4];
            float nx = q.y - p.y, ny = p.x - q.x;
            const float length = std::hypot(nx, ny);
            if (length == 0) {
                continue;
            }
            nx /= length;
            ny /= length;
            float aLo = 0, aHi = 0, bLo = 0, bHi = 0;
            Project(a.corners, nx, ny, aLo, aHi);
            Project(b.corners, nx, ny, bLo, bHi);
            if (std::min(aHi, bHi) - std::max(aLo, bLo) <= kTouch) {
                return false;
            }
        }
    }
    return true;
}

bool Inside(const Box& inner, const Box& outer) {
    return std::all_of(inner.corners.begin(), inner.corners.end(),
                       [&](const engine::Point& p) { return Contains(outer.corners, p, kTouch); });
}

// Looks for a bright pixel of the picture beneath the text. The text's corners, taken into the
// sprite's space, narrow the search; then each pixel's centre is tested against the text's quad,
// which also handles turned nodes. A box without a picture, such as a panel, gives false.
bool LightArtUnder(const Box& text, const Box& picture) {
    const engine::Image* image = picture.picture;
    if (image == nullptr || picture.node == nullptr) {
        return false;
    }
    const auto* sprite = dynamic_cast<const engine::Sprite*>(picture.node);
    const float* quad = sprite->getQuadVertices();
    const int bytes = image->getBytesPerPixel();
    const engine::Rect& f = picture.frame;
    // Only the frame's pixels within the text's bounds need a look.
    float left = f.size.width, right = 0, top = f.size.height, bottom = 0;
    for (const engine::Point& corner : text.corners) {
        const engine::Point at = sprite->convertToNodeSpace(
            engine::Point(corner.x * float(ScaleValue(1)), corner.y * float(ScaleValue(1))));
        left = std::min(left, at.x - quad[0]);
        right = std::max(right, at.x - quad[0]);
        // Node space runs upwards and picture rows run downwards, so a row is the distance from
        // the quad's top: with the top at 40, a point at height 30 is in row 10.
        top = std::min(top, quad[7] - at.y);
        bottom = std::max(bottom, quad[7] - at.y);
    }
    const int x0 = std::max(0, int(left) - 1), x1 = std::min(int(f.size.width), int(right) + 2);
    const int y0 = std::max(0, int(top) - 1), y1 = std::min(int(f.size.height), int(bottom) + 2);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const engine::Point at = ToDesign(sprite, quad[0] + float(x) + 0.5f,
                                              quad[7] - float(y) - 0.5f);
            if (!Contains(text.corners, at, 0)) {
                continue;
            }
            const std::uint8_t* p =
                image->getData() +
                (std::size_t(f.origin.y + float(y)) * std::size_t(image->getWidth()) +
                 std::size_t(f.origin.x + float(x))) *
                    std::size_t(bytes);
            const int alpha = bytes == 4 ? p[3] : 255;
            // Letters and signs are drawn in white (colours are premultiplied by alpha).
            if (alpha >= 160 && std::min({p[0], p[1], p[2]}) * 100 >= 85 * alpha) {
                return true;
            }
        }
    }
    return false;
}

Box Screen() {
    Box screen;
    screen.kind = Box::kPanel;
    screen.name = "screen";
    screen.corners = {engine::Point(0, 0), engine::Point(480, 0), engine::Point(480, 320),
                      engine::Point(0, 320)};
    return screen;
}

void LayoutProbe::Read() {
    auto read = [this](const char* file, std::uint8_t first) {
        std::size_t size = 0;
        auto bytes = engine::FileUtils::getFileData(file, "rb", &size);
        auto picture = std::make_unique<Picture>();
        picture->file = file;
        picture->firstChar = first;
        const bool jpeg = std::string(file).ends_with(".jpg");
        if (bytes == nullptr ||
            !picture->image.initWithImageData(
                bytes.get(), size, jpeg ? engine::Image::kFmtJpg : engine::Image::kFmtPng)) {
            ADD_FAILURE() << "the package has no picture " << file;
            return;
        }
        m_pictures.push_back(std::move(picture));
    };
    for (const auto& sheet : kSheets) {
        read(sheet[1], 0);
    }
    for (const auto& font : kFonts) {
        read(font.file, font.first);
    }
    for (const auto& sheet : kSheets) {
        std::size_t size = 0;
        auto bytes = engine::FileUtils::getFileData(sheet[0], "rb", &size);
        engine::SheetDescription description;
        const engine::Texture2D* texture =
            engine::TextureCache::sharedTextureCache()->textureForKey(sheet[1]);
        if (bytes == nullptr ||
            !description.parse(reinterpret_cast<const char*>(bytes.get()), size)) {
            ADD_FAILURE() << "the package has no sheet " << sheet[0];
            continue;
        }
        for (const engine::SheetFrame& frame : description.frames()) {
            // The name is stored under the texture pointer that the cache gives now, so a sprite
            // gets its name only if it draws from that same texture.
            m_frameNames[{texture, Key(frame.rect)}] = frame.name;
        }
    }
}

// Defined here because destroying the stored pictures needs the full definition of Picture, which
// stands in this file.
LayoutProbe::LayoutProbe() = default;
LayoutProbe::~LayoutProbe() = default;

const LayoutProbe::Picture* LayoutProbe::PictureOf(const engine::Texture2D* texture) const {
    auto* cache = engine::TextureCache::sharedTextureCache();
    for (const auto& picture : m_pictures) {
        if (cache->textureForKey(picture->file) == texture) {
            return picture.get();
        }
    }
    return nullptr;
}

// Finds the smallest rectangle, in pixels from the top left of rect, that holds all the pixels
// above kVisibleAlpha; false means that none shows. An empty result is cached too, with width 0,
// so a blank cell is scanned only once.
bool LayoutProbe::Ink(const engine::Texture2D* texture, const engine::Rect& rect,
                      engine::Rect& ink) {
    const auto key = std::make_pair(texture, Key(rect));
    if (auto found = m_inks.find(key); found != m_inks.end()) {
        ink = found->second;
        return ink.size.width > 0;
    }
    const Picture* picture = PictureOf(texture);
    // A texture that is not among the loaded pictures is treated as opaque too.
    if (picture == nullptr || !picture->image.hasAlpha()) {
        // An opaque picture shows every pixel.
        ink = engine::Rect(0, 0, rect.size.width, rect.size.height);
        m_inks[key] = ink;
        return true;
    }
    const engine::Image& image = picture->image;
    int x0 = int(rect.size.width), y0 = int(rect.size.height), x1 = -1, y1 = -1;
    for (int y = 0; y < int(rect.size.height); ++y) {
        for (int x = 0; x < int(rect.size.width); ++x) {
            const std::size_t px = std::size_t(rect.origin.x) + std::size_t(x);
            const std::size_t py = std::size_t(rect.origin.y) + std::size_t(y);
            if (px >= std::size_t(image.getWidth()) || py >= std::size_t(image.getHeight())) {
                continue;
            }
            if (image.getData()[(py * std::size_t(image.getWidth()) + px) * 4 + 3] >
                kVisibleAlpha) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    // x1 is still -1 when no pixel showed. Otherwise both ends are included, hence the 1 added:
    // columns 3 to 7 are 5 wide.
    ink = x1 < 0 ? engine::Rect() : engine::Rect(float(x0), float(y0), float(x1 - x0 + 1),
                                                 float(y1 - y0 + 1));
    m_inks[key] = ink;
    return ink.size.width > 0;
}

std::vector<Box> LayoutProbe::Collect(const engine::Node* root) {
    if (!m_read) {
        Read();
        m_read = true;
    }
    std::vector<Box> boxes;
    // Order numbers restart with each call, so they compare only boxes of one pass.
    m_order = 0;
    Visit(root, boxes);
    return boxes;
}

// Children with a negative z order are visited before the node's own box is made, the others after
// it. The second loop continues where the first stopped, so the children must already be sorted by
// z order. A hidden node hides its whole subtree.
void LayoutProbe::Visit(const engine::Node* node, std::vector<Box>& out) {
    if (!node->isVisible()) {
        return;
    }
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) {
        Visit(children[i], out);
    }
    if (const auto* board = dynamic_cast<const CTileBoard*>(node)) {
        // The panel as a whole; its pieces overlap one another by design.
        const float middle = board->getContentSize().width;
        // The panel is centred on the content width: with a width of 200 and a board 120 wide,
        // left is 100 - 60 = 40 and the panel spans 40 to 160.
        const float left = middle / 2 - float(board->GetW() / 2);
        Box panel;
        panel.kind = Box::kPanel;
        panel.name = "tips panel";
        panel.node = node;
        panel.order = m_order++;
        panel.corners =
            Corners(node, engine::Rect(left, 0, float(board->GetW()), float(board->GetH())));
        out.push_back(panel);
    } else if (dynamic_cast<const engine::LabelAtlas*>(node) != nullptr) {
        AddLabel(node, out);
    } else if (dynamic_cast<const engine::Sprite*>(node) != nullptr) {
        AddSprite(node, out);
    }
    for (; i < children.size(); ++i) {
        Visit(children[i], out);
    }
}

// Boxes the glyphs as drawn, not the label's cells. Each byte of the text takes one cell of equal
// width, and the ink of its cell in the font picture is moved to that place. Empty text, zero
// opacity or a font the probe did not load gives no box.
void LayoutProbe::AddLabel(const engine::Node* node, std::vector<Box>& out) {
    const auto* label = static_cast<const engine::LabelAtlas*>(node);
    const std::string& text = label->getString();
    const Picture* font = PictureOf(label->getTexture());
    if (text.empty() || font == nullptr || node->getOpacity() == 0) {
        return;
    }
    const float cellW = label->getContentSize().width / float(text.size());
    const float cellH = label->getContentSize().height;
    const int columns = int(float(font->image.getWidth()) / cellW);
    const int rows = int(float(font->image.getHeight()) / cellH);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In char.png, whose first code is 32, the letter A (65) is cell 33; in a picture of 16
        // columns that would be column 1 of row 2, both counted from 0.
        const int cell = int(std::uint8_t(text[i])) - font->firstChar;
        if (cell < 0 || cell >= columns * rows) {
            continue;
        }
        const engine::Rect rect(float(cell % columns) * cellW, float(cell / columns) * cellH,
                                cellW, cellH);
        engine::Rect ink;
        if (!Ink(label->getTexture(), rect, ink)) {
            continue;  // a space
        }
        x0 = std::min(x0, float(i) * cellW + ink.getMinX());
        x1 = std::max(x1, float(i) * cellW + ink.getMaxX());
        // Ink is measured down from the cell's top, the label up from its bottom, so the edges
        // swap: in a cell 20 high, ink from 3 to 15 becomes 5 to 17.
        y0 = std::min(y0, cellH - ink.getMaxY());
        y1 = std::max(y1, cellH - ink.getMinY());
    }
    // No glyph had ink, as in a text of spaces, so the starting values still stand.
    if (x1 < x0) {
        return;
    }
    Box box;
    box.kind = Box::kText;
    box.name = text;
    box.node = node;
    box.order = m_order++;
    box.corners = Corners(node, engine::Rect(x0, y0, x1 - x0, y1 - y0));
    out.push_back(box);
}

void LayoutProbe::AddSprite(const engine::Node* node, std::vector<Box>& out) {
    const auto* sprite = static_cast<const engine::Sprite*>(node);
    const engine::Texture2D* texture = sprite->getTexture();
    const engine::Rect& rect = sprite->getTextureRect();
    if (texture == nullptr || rect.size.width <= 0 || node->getOpacity() == 0) {
        return;
    }
    EXPECT_FALSE(sprite->isTextureRectRotated()) << "the sample sheets hold no turned frames";
    Box box;
    box.kind = Box::kSprite;
    auto name = m_frameNames.find({texture, Key(rect)});
    box.name = name != m_frameNames.end() ? name->second : "(picture)";
    if (box.name.starts_with("tips_") && dynamic_cast<const CTileBoard*>(node->getParent())) {
        return;  // a piece of a tutorial panel, counted with the panel
    }
    engine::Rect ink;
    if (!Ink(texture, rect, ink)) {
        return;
    }
    if (const Picture* picture = PictureOf(texture)) {
        box.picture = &picture->image;
    }
    box.frame = rect;
    box.node = node;
    box.order = m_order++;
    // With the quad's top at 40 and ink from 5 to 30 below it, the box runs from 10 to 35, so
    // transparent margins take no part in the checks.
    const float* quad = sprite->getQuadVertices();
    // The frame's top row is drawn at the quad's top (quad[7]).
    box.corners = Corners(node, engine::Rect(quad[0] + ink.getMinX(), quad[7] - ink.getMaxY(),
                                             ink.size.width, ink.size.height));
    out.push_back(box);
}

}  // namespace layout
