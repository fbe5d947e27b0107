/*
 * Builds an icon with its caption as the icon's child, so that setPosition moves both by moving
 * the icon. The icon pointer is not retained here, so placing, hit tests and height need the
 * parent to keep the icon alive.
 */
#include "ui/IconWithLabel.h"

#include "engine/sprite/Sprite.h"
#include "foundation/Numeric.h"
#include "ui/DesignPoint.h"
#include "ui/ImagePackage.h"
#include "ui/Label.h"

namespace {

// Design units: the gap left of the icon and between icon and caption, the caption's glyphs
// (0.6 x 14 wide, whole design units as every scaled length).
constexpr int kGap = 5;
constexpr int kGlyphHeight = 14;
// 0.6 x 14 is 8.4, cut to 8.
constexpr int kGlyphWidth = static_cast<int>(0.6 * kGlyphHeight);

}  // namespace

CIconWithLabel::CIconWithLabel(engine::Node* parent, ImagePackageInterface& atlas,
                               const std::string& icon, const std::string& caption,
                               const std::string& data)
    : m_data(data) {
    m_icon = atlas.CreateSprite(icon);
    if (m_icon == nullptr) {
        return;
    }
    parent->addChild(m_icon, 0);
    // Without a label the icon stays in the parent uncaptioned, and IsOk is still true.
    CLabel* label = CLabel::labelWithValue(caption);
    if (label == nullptr) {
        return;
    }
    label->SetSize(DesignLength(kGlyphWidth), DesignLength(kGlyphHeight));
    const engine::Size& size = m_icon->getTextureRect().size;
    m_icon->addChild(label);
    label->setPosition(size.width + DesignLength(kGap), size.height * 0.5f);
}

void CIconWithLabel::setPosition(const engine::Point& point) {
    if (m_icon == nullptr) {
        return;
    }
    const engine::Size& size = m_icon->getTextureRect().size;
    // The icon is placed by its centre: at scale 1, a 40 by 40 icon for point (10, 100) goes to
    // (35, 120).
    m_icon->setPosition(point.x + DesignLength(kGap) + size.width * 0.5f,
                        point.y + size.height * 0.5f);
}

bool CIconWithLabel::IsIn(const engine::Point& point) const {
    if (m_icon == nullptr) {
        return false;
    }
    // With centre 120 and height 40, y from 100 up to but not including 140 is a hit, so entries
    // stacked edge to edge do not both claim the shared edge.
    const float centre = m_icon->getPosition().y;
    const float half = m_icon->getTextureRect().size.height / 2;
    return point.y >= centre - half && point.y < centre + half;
}

int CIconWithLabel::GetHeight() const {
    return m_icon != nullptr ? Numeric::ToInt(m_icon->getTextureRect().size.height) : 0;
}
