/*
 * Counts an enemy's hit points and shows them as a horizontally and vertically scaled fill over
 * the bar picture. Hurt() and Heal() change the count and then call Update(), which picks one of
 * the two fills, scales it to the remaining share and hides the other.
 */
#include "battle/Hp.h"

#include <cstdint>

#include "foundation/Numeric.h"
#include "ui/FrameMgr.h"

namespace {

engine::Sprite* FillSprite(const char* frame, float height) {
    engine::Sprite* fill = engine::Sprite::create();
    fill->setDisplayFrame(CFrameMgr::Instance()->GetFrame(frame));
    fill->setAnchorPoint(engine::Point(0, 0.5f));
    fill->setPosition(0, height / 2);
    return fill;
}

}  // namespace

CHp* CHp::CreateInstance(int hp, int heal) {
    return engine::autoreleased(new CHp(hp, heal));
}

CHp::CHp(int hp, int heal) : m_hp(hp < 0 ? 0 : hp), m_max(hp), m_heal(heal) {
    initEmpty();
    setDisplayFrame(CFrameMgr::Instance()->GetFrame("hp1"));
    m_frameRect = getTextureRect();
    m_low = FillSprite("hp3", m_frameRect.size.height);
    m_normal = FillSprite("hp2", m_frameRect.size.height);
    addChild(m_low);
    addChild(m_normal);
    Update();
}

int CHp::Hurt(int damage) {
    // Subtracting in 64 bits keeps extreme damage values from overflowing int before the clamp.
    const std::int64_t left = std::int64_t{m_hp} - damage;
    m_hp = left < 0 ? 0 : Numeric::Saturate(left);
    Update();
    return m_hp;
}

void CHp::Heal(float seconds) {
    // Zero hit points are final: regeneration does not bring an enemy back.
    if (m_heal == 0 || m_hp <= 0) {
        return;
    }
    if (m_hp == m_max) {
        // A fraction left from earlier healing must not count towards the next wound.
        m_carry = 0;
        return;
    }
    // With heal 50, a maximum of 200 and 0.5 s the product is 5000, which adds 0.5 to the carry;
    // the second such call yields one whole point.
    const float product = static_cast<float>(m_heal) * seconds * static_cast<float>(m_max);
    m_carry = Numeric::ToFloat(m_carry + static_cast<double>(product) / 10000);
    const int n = Numeric::ToInt(m_carry);
    if (n > 0) {
        m_carry -= static_cast<float>(n);
        const std::int64_t healed = std::int64_t{m_hp} + n;
        m_hp = healed > m_max ? m_max : static_cast<int>(healed);
        Update();
    }
}

void CHp::Update() {
    // A bar made with no hit points has nothing to show a share of.
    const float share = m_max > 0 ? static_cast<float>(static_cast<double>(m_hp) / m_max) : 0.0f;
    // The third is an integer: with a maximum of 100, 32 points show the low fill and 33 the
    // normal one.
    const bool low = m_hp < m_max / 3;
    engine::Sprite* shown = low ? m_low : m_normal;
    shown->setScale(share);
    shown->setVisible(true);
    (low ? m_normal : m_low)->setVisible(false);
    setVisible(m_hp >= 0);
}
