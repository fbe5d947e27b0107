/*
 * Gathers a tower kind's icon frames once, at construction, and steps a single sprite through
 * them. The sprite shows one frame at a time, so the button retains every frame in its list to
 * keep the waiting ones alive, and the destructor releases them. The ring is a separate child, so
 * Choose and Next do not affect each other.
 */
#include "menus/SoliderMenuItem.h"

#include "content/SoliderData.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "ui/FrameMgr.h"

namespace {

// The icons are drawn 8/13 of their size.
constexpr float kIconScale = 8.0f / 13.0f;
// The level list positions of the three lines: level 1 and the first level of each branch.
constexpr int kLineStep = 3;
constexpr int kLines = 3;

}  // namespace

CSoliderMenuItem* CSoliderMenuItem::CreateInstance(Globaldef::SOLIDER_TYPE kind,
                                                   engine::Ref* target,
                                                   engine::SEL_MenuHandler selector) {
    return engine::autoreleased(new CSoliderMenuItem(kind, target, selector));
}

CSoliderMenuItem::CSoliderMenuItem(Globaldef::SOLIDER_TYPE kind, engine::Ref* target,
                                   engine::SEL_MenuHandler selector)
    : CMenuItemFrame("empty", target, selector, 1), m_kind(kind) {
    // A kind with fewer than seven levels shows the lines it has.
    const std::vector<Globaldef::SoliderInfo>& levels =
        CSoliderData::Instance().GetSoliderInfo(kind);
    // Reads list positions 0, 3 and 6, which are levels 1, 4 and 7; a kind with five levels stops
    // after position 3.
    for (int line = 0; line < kLines && line * kLineStep < int(levels.size()); ++line) {
        engine::SpriteFrame* frame =
            CFrameMgr::Instance()->GetFrame(levels[line * kLineStep].filename + "_l_1");
        // A line without a frame is left out and the later ones move up. Only retained frames
        // enter the list, so the destructor can release each without a test.
        if (frame != nullptr) {
            frame->retain();
            m_frames.push_back(frame);
        }
    }
    // Without frames there is no icon, and the button keeps only its "empty" picture.
    if (m_frames.empty()) {
        return;
    }
    m_icon = engine::Sprite::createWithSpriteFrame(m_frames.front());
    addChild(m_icon);
    m_icon->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    m_icon->setScale(kIconScale);
}

CSoliderMenuItem::~CSoliderMenuItem() {
    for (engine::SpriteFrame* frame : m_frames) {
        frame->release();
    }
}

void CSoliderMenuItem::Choose(bool flag) {
    if (m_marker != nullptr) {
        m_marker->setVisible(flag);
        return;
    }
    if (!flag) {
        return;
    }
    m_marker =
        engine::Sprite::createWithSpriteFrame(CFrameMgr::Instance()->GetFrame("upgradechoose"));
    // When the ring cannot be made, m_marker stays null and the next choice tries again.
    if (m_marker != nullptr) {
        addChild(m_marker);
        m_marker->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    }
}

void CSoliderMenuItem::Next() {
    // With three frames index 2 becomes 3 and wraps to 0. With none the index returns to 0 at
    // once, and the null icon keeps the empty list from being read.
    if (++m_index >= int(m_frames.size())) {
        m_index = 0;
    }
    if (m_icon != nullptr) {
        m_icon->setDisplayFrame(m_frames[m_index]);
    }
}
