// A campaign's mark on the level select's map: a pin that shows the campaign's mean rank as five
// small stars, or its disabled look while the campaign is still locked, and an animated marker
// while it is the selected campaign. The group keeps which mark is selected.
#pragma once

#include "ui/MenuItemFrame.h"

namespace engine {
class Sprite;
}

class CCampaignItem : public CMenuItemFrame {
public:
    static constexpr int kStars = 5;

    // An autoreleased mark of campaign 1 to 7: disabled when the campaign is not available yet
    // at the current difficulty, else showing its stars.
    static CCampaignItem* CreateInstance(int campaign, engine::Ref* target,
                                         engine::SEL_MenuHandler selector);

    // Five stars: full ones for the whole part of the average, a half one when the rest
    // rounds up, empty ones for the others.
    void ShowStar(float average);
    // Shows the selection marker, made on the first call.
    void Select();
    void Unselect();
    int GetCampaign() const { return m_campaign; }
    // Null until the first selection, and when there is no marker animation.
    engine::Sprite* GetMarker() const { return m_marker; }

private:
    CCampaignItem(int campaign, engine::Ref* target, engine::SEL_MenuHandler selector);

    int m_campaign;
    engine::Sprite* m_marker = nullptr;  // a child of the mark
};

// The one selected campaign mark of the level select.
class CCampaignItemGroup {
public:
    // Makes the item the selected one; nothing when it is already.
    void Select(CCampaignItem* item);
    CCampaignItem* GetCurrent() const { return m_current; }

private:
    CCampaignItem* m_current = nullptr;  // a button of the screen's menu
};
