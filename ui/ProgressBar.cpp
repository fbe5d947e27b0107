/*
 * Draws a bar from two frames, the name with "1" as the background and with "2" as the fill lying
 * on it. SetVal shows as much of the fill as the value's share of the maximum.
 */
#include "ui/ProgressBar.h"

#include "ui/Fill.h"
#include "ui/FrameMgr.h"

CProgressBar* CProgressBar::CreateInstance(const std::string& name, int maximum) {
    return engine::autoreleased(new CProgressBar(name, maximum));
}

CProgressBar::CProgressBar(const std::string& name, int maximum) : m_maximum(maximum) {
    CFrameMgr* frames = CFrameMgr::Instance();
    if (!initWithSpriteFrame(frames->GetFrame(name + "1"))) {
        setAnchorPoint(engine::Point(0.5f, 0.5f));
    }
    m_fill = engine::Sprite::createWithSpriteFrame(frames->GetFrame(name + "2"));
    if (m_fill != nullptr) {
        addChild(m_fill);
        // The full rectangle is kept from the start, so each new value is measured against the
        // whole width, not the part last shown.
        m_fillRect = m_fill->getTextureRect();
    }
    SetVal(0);
}

void CProgressBar::SetVal(int value) {
    if (value == m_value) {
        return;
    }
    m_value = value;
    ui::ShowFill(m_fill, m_fillRect, ui::PartOf(m_fillRect.size.width, value, m_maximum));
}
