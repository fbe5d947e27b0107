/*
 * Builds a panel of adjustable width by laying middle pictures side by side between two caps, all
 * children of a sprite that is itself the central middle piece. Construction places them in the
 * sprite's own coordinates and ends by recording the width reached. Later additions give points
 * from the panel's left edge and bottom, which ToNode shifts by that recorded width, so it must
 * not be used before the width is set.
 */
#include "battle/TileBoard.h"

#include <algorithm>
#include <string>

#include "battle/SpriteNode.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "foundation/Numeric.h"
#include "foundation/ScaleValue.h"
#include "ui/DesignPoint.h"
#include "ui/Label.h"

namespace {

// How far neighbouring pieces overlap, in picture pixels (not scaled).
constexpr float kMiddleOverlap = 4.0f;
constexpr float kCapOverlap = 2.0f;
// The arrow's distance from a side edge and its length, in design units.
constexpr int kArrowSide = 32;
constexpr int kArrowLength = 55;

engine::SpriteFrame* Frame(const char* name) {
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}

float FrameWidth(const char* name) {
    engine::SpriteFrame* frame = Frame(name);
    return frame == nullptr ? 0.0f : frame->getOriginalSize().width;
}

// The text broken at spaces into lines of at most `columns` characters (a longer word is cut);
// a text that fits stays as it is, runs of spaces included.
std::string Wrap(const std::string& text, std::size_t columns) {
    if (columns == 0 || text.size() <= columns) {
        return text;
    }
    std::string wrapped;
    std::string rest = text;
    while (rest.size() > columns) {
        // The search includes index columns, so a space right after a full line counts as a break;
        // one at index 0 does not, as it would give an empty line. With 10 columns, "Damage to air
        // force" is cut at index 9 into "Damage to" and "air force".
        std::size_t cut = rest.rfind(' ', columns);
        const bool atSpace = cut != std::string::npos && cut > 0;
        cut = atSpace ? cut : columns;
        std::string line = rest.substr(0, cut);
        line.erase(line.find_last_not_of(' ') + 1);
        wrapped += line + "\n";
        rest.erase(0, cut);
        rest.erase(0, rest.find_first_not_of(' '));
    }
    return wrapped + rest;
}

engine::Sprite* Piece(const char* name) {
    engine::Sprite* piece = engine::Sprite::create();
    piece->setDisplayFrame(Frame(name));
    return piece;
}

}  // namespace

CTileBoard* CTileBoard::CreateInstance(int width) {
    return engine::autoreleased(new CTileBoard(width));
}

CTileBoard::CTileBoard(int width) {
    initEmpty();
    setDisplayFrame(Frame("tips_middle.png"));
    const engine::Size middle = getContentSize();
    m_middleWidth = middle.width;
    const float b = middle.width - kMiddleOverlap;
    const float l = FrameWidth("tips_left.png") - kCapOverlap;
    const float r = FrameWidth("tips_right.png") - kCapOverlap;
    const float y = middle.height / 2;
    // Extra middle pieces on each side of the central one, enough to reach the width.
    int n = 0;
    if (b > 0) {
        // The number of missing middle pieces is rounded up, then halved rounding up because they
        // come in pairs, so the panel can exceed the request. With b 20, l and r 10 and width 100,
        // 3 are missing, n is 2 and the width becomes 10 + 10 + 20 * 5 = 120.
        n = (Numeric::ToInt((float(width) - l - r - b) / b + 0.999999f) + 1) / 2;
    }
    n = n < 0 ? 0 : n;
    for (int i = 0; i < n; ++i) {
        for (float x : {-b * float(i) - b / 2 + 1, b * float(i + 1) + b / 2}) {
            engine::Sprite* piece = Piece("tips_middle.png");
            piece->setPosition(x, y);
            addChild(piece);
        }
    }
    engine::Sprite* left = Piece("tips_left.png");
    left->setPosition(-b * float(n) - l / 2 + 1, y);
    addChild(left);
    engine::Sprite* right = Piece("tips_right.png");
    right->setPosition(b * float(n + 1) + r / 2, y);
    addChild(right);
    m_width = Numeric::ToInt(l + r + b * float(2 * n + 1));
    m_height = Numeric::ToInt(middle.height);
}

engine::Point CTileBoard::ToNode(const engine::Point& point) const {
    // The panel's middle lands on the central piece's middle: with a panel 120 wide and a middle
    // picture 24 wide, x 0 gives -48 and x 60 gives 12.
    return engine::Point(point.x - float(m_width / 2) + m_middleWidth / 2, point.y);
}

engine::Sprite* CTileBoard::AddSprite(const char* frame, const engine::Point& point) {
    engine::Sprite* sprite = Piece(frame);
    sprite->setPosition(ToNode(point));
    addChild(sprite);
    return sprite;
}

CLabel* CTileBoard::AddLabel(const char* text, int designSize, const engine::Point& point) {
    CLabel* label =
        CSpriteNode::AddLabel(this, text, designSize, ToNode(point), engine::Point(0, 0.5f));
    const std::size_t length = std::string(text).size();
    if (label == nullptr || length == 0) {
        return label;
    }
    // A line that would run into the right cap goes on in further lines, left-aligned.
    const float glyph = label->GetContentSize().width / float(length);
    const float room = float(m_width) - (FrameWidth("tips_right.png") - kCapOverlap) - point.x;
    // At least one column, because a point at or past the right cap leaves no room, and a negative
    // float cannot be converted to std::size_t.
    const std::string wrapped = Wrap(text, std::size_t(std::max(1.0f, room / glyph)));
    if (wrapped != text) {
        label->SetString(wrapped, false);
    }
    return label;
}

void CTileBoard::AddArrow(DIRECTION side, int offset) {
    const float along = float(offset);
    const float reach = float(ScaleValue(kArrowLength) / 2);
    // This is already the place for DIR_UP, which the switch leaves unturned, so the picture
    // itself has to point up.
    engine::Point at(along, float(m_height) + reach);
    float rotation = 0;
    switch (side) {
        case DIR_LEFT:
            at = engine::Point(-DesignLength(kArrowSide), along);
            rotation = -90;
            break;
        case DIR_RIGHT:
            at = engine::Point(float(m_width + ScaleValue(kArrowSide)), along);
            rotation = 90;
            break;
        case DIR_DOWN:
            at = engine::Point(along, -reach);
            rotation = 180;
            break;
        default:
            break;
    }
    AddSprite("arrow.png", at)->setRotation(rotation);
}
