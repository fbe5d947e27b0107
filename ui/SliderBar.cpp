/*
 * Turns a touch position into a number of steps above the minimum, then places the fill and the
 * mark from that number. Show is the one place that changes m_offset, so the value, the fill and
 * the mark move together. The tag of the touch record, set in TouchBegan, splits the later calls:
 * a drag sets the value in TouchMoved, a tap in TouchEnded.
 */
#include "ui/SliderBar.h"

#include <algorithm>
#include <cstdint>

#include "foundation/Numeric.h"
#include "ui/Fill.h"
#include "ui/FrameMgr.h"

namespace {

// Whether a point of the sprite's parent lies on the sprite's picture, borders included.
bool Contains(const engine::Sprite* sprite, const engine::Point& point) {
    if (sprite == nullptr) {
        return false;
    }
    // The position is taken as the middle and scale is not counted, so this fits unscaled sprites
    // anchored at their centre.
    const engine::Size& size = sprite->getTextureRect().size;
    const engine::Point& centre = sprite->getPosition();
    return point.x >= centre.x - size.width / 2 && point.x <= centre.x + size.width / 2 &&
           point.y >= centre.y - size.height / 2 && point.y <= centre.y + size.height / 2;
}

}  // namespace

CSliderBar* CSliderBar::CreateInstance(int minimum, int maximum) {
    return engine::autoreleased(new CSliderBar(minimum, maximum));
}

CSliderBar::CSliderBar(int minimum, int maximum)
    : m_minimum(minimum), m_range(Numeric::Saturate(std::int64_t{maximum} - minimum)) {
    CFrameMgr* frames = CFrameMgr::Instance();
    if (!initWithSpriteFrame(frames->GetFrame("progressbar1"))) {
        setAnchorPoint(engine::Point(0.5f, 0.5f));
    }
    m_barRect = getTextureRect();
    m_fill = engine::Sprite::createWithSpriteFrame(frames->GetFrame("progressbar2"));
    if (m_fill != nullptr) {
        addChild(m_fill);
        m_fillRect = m_fill->getTextureRect();
    }
    m_mark = engine::Sprite::createWithSpriteFrame(frames->GetFrame("progressmark1"));
    if (m_mark != nullptr) {
        addChild(m_mark);
    }
    // Show is called directly because with a minimum of 0 GetVal is already 0, and SetVal(0) would
    // return without placing the fill or the mark.
    Show(0);
}

void CSliderBar::SetVal(int value) {
    if (value != GetVal()) {
        Show(value);
    }
}

void CSliderBar::Show(int value) {
    // Subtracted in 64 bits: 2000000000 less a minimum of -2000000000 does not fit in an int.
    m_offset = Numeric::Saturate(std::int64_t{value} - m_minimum);
    ui::ShowFill(m_fill, m_fillRect, ui::PartOf(m_fillRect.size.width, m_offset, m_range));
    if (m_mark != nullptr) {
        m_mark->setPosition(ui::PartOf(m_barRect.size.width, m_offset, m_range),
                            m_barRect.size.height * 0.5f);
    }
}

engine::Point CSliderBar::ToBar(const engine::Point& point) const {
    return engine::Point(point.x - getPosition().x + m_barRect.size.width * 0.5f,
                         point.y - getPosition().y + m_barRect.size.height * 0.5f);
}

int CSliderBar::StepsAt(float x) const {
    const float width = m_barRect.size.width;
    if (width <= 0) {
        return 0;
    }
    // With a range of 10 on a bar 200 wide, x = 50 gives 2.5 + 0.5, so step 3.
    return Numeric::ToInt(float(m_range) * x / width + 0.5f);
}

void CSliderBar::ShowMark(const char* frame) {
    engine::SpriteFrame* shown = CFrameMgr::Instance()->GetFrame(frame);
    if (m_mark != nullptr && shown != nullptr) {
        m_mark->setDisplayFrame(shown);
    }
}

bool CSliderBar::TouchBegan(engine::Touch* touch) {
    if (m_range <= 0 || !m_touch.Beg(kTap, touch)) {
        return false;
    }
    // The mark is a child of the bar, so its test needs bar coordinates, while the bar's own test
    // below uses the parent's. The mark comes first because it can lie over the bar.
    if (Contains(m_mark, ToBar(m_touch.begin))) {
        ShowMark("progressmark2");
        m_touch.tag = kDrag;
        return true;
    }
    if (Contains(this, m_touch.begin)) {
        return true;
    }
    // The hit tests need the recorded point, so a miss has to close the record that Beg opened.
    m_touch.End(touch);
    return false;
}

void CSliderBar::TouchMoved(engine::Touch* touch) {
    if (!m_touch.Record(touch) || m_touch.tag != kDrag) {
        return;
    }
    // A finger beyond either end holds the value there: in the same example x = 230 gives step 12,
    // cut to 10.
    const int steps = std::clamp(StepsAt(ToBar(m_touch.current).x), 0, m_range);
    SetVal(m_minimum + steps);
}

void CSliderBar::TouchEnded(engine::Touch* touch) {
    if (!m_touch.End(touch)) {
        return;
    }
    if (m_touch.tag == kDrag) {
        ShowMark("progressmark1");
        return;
    }
    if (!Contains(this, m_touch.current)) {
        return;
    }
    const int steps = StepsAt(ToBar(m_touch.current).x);
    if (steps >= 0 && steps <= m_range) {
        SetVal(m_minimum + steps);
    }
}

void CSliderBar::TouchCancelled(engine::Touch* touch) {
    if (m_touch.tag == kDrag) {
        ShowMark("progressmark1");
    }
    m_touch.End(touch);
}
