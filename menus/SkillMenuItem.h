// A skill's icon on the skill screen: the skill's three frames (the third the locked look), its
// level as a small number while the skill is unlocked, and a frame while it is selected.
// Pressing it does not change its picture.
#pragma once

#include <string>

#include "ui/MenuItemFrame.h"

namespace engine {
class Sprite;
}

class CLabel;

class CSkillMenuItem : public CMenuItemFrame {
public:
    // An autoreleased icon of the skill's section name showing the saved level byte (0
    // locked, 255 unlocked at level 0, else the level).
    static CSkillMenuItem* itemFromLevel(const std::string& name, int savedLevel,
                                         engine::Ref* target, engine::SEL_MenuHandler selector);

    // The plain menu item's press and release, so the picture stays.
    void selected() override;
    void unselected() override;

    // Shows the saved level byte: the number for an unlocked skill, none for a locked one (whose
    // level stays what it was).
    void SetLevel(int savedLevel);
    // Shows or hides the selection frame, made on the first selection.
    void Select(bool flag);
    // Whether the skill is unlocked: its level shows.
    bool IsEnabled() const;
    int GetLevel() const { return m_level; }
    const std::string& GetName() const { return m_name; }

    // A number label of the value, scaled designSize / 20 (its glyphs designSize design units
    // high), added at the point.
    CLabel* AddLabel(int value, int designSize, const engine::Point& point);
    // A sprite of the frame name + ".png" added at the point; null without the frame.
    engine::Sprite* AddSprite(const std::string& name, const engine::Point& point);

    // Null until the skill showed a level.
    CLabel* GetLevelLabel() const { return m_label; }
    engine::Sprite* GetSelectionFrame() const { return m_frame; }

private:
    CSkillMenuItem(const std::string& name, engine::Ref* target, engine::SEL_MenuHandler selector);

    int m_level = 0;
    CLabel* m_label = nullptr;          // a child of the icon
    engine::Sprite* m_frame = nullptr;  // a child of the icon
    std::string m_name;
};
