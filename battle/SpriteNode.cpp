/*
 * Shows a picture from the frame manager as a sprite, and gives panels one shared way to put sized
 * text on a parent node.
 */
#include "battle/SpriteNode.h"

#include "ui/DesignPoint.h"
#include "ui/FrameMgr.h"
#include "ui/Label.h"

namespace {

constexpr float kGlyphAspect = 0.6f;

}  // namespace

CSpriteNode::CSpriteNode(const char* frame) {
    initEmpty();
    setDisplayFrame(CFrameMgr::Instance()->GetFrame(frame));
}

CLabel* CSpriteNode::AddLabel(engine::Node* parent, const std::string& text, int designSize,
                              const engine::Point& point, const engine::Point& anchor) {
    CLabel* label = CLabel::labelWithValue(text);
    // A null label is handed back before anything is attached, so callers must check the result.
    if (label == nullptr) {
        return nullptr;
    }
    const float height = DesignLength(designSize);
    label->SetSize(kGlyphAspect * height, height);
    label->setAnchorPoint(anchor);
    label->setPosition(point);
    parent->addChild(label);
    return label;
}
