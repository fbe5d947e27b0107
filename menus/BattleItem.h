// A battle's button on the level select: the battle's name ("3-5" for battle 5 of campaign 3)
// and up to five stars for the rank of its best result. A locked battle is disabled and its name
// greyed.
#pragma once

#include <vector>

#include "ui/MenuItemFrame.h"

namespace engine {
class Sprite;
}

class CLabel;

class CBattleItem : public CMenuItemFrame {
public:
    static constexpr int kStars = 5;

    // An autoreleased button of the frames name (three of them), showing the battle.
    static CBattleItem* itemFromNormalFrame(const std::string& name, engine::Ref* target,
                                            engine::SEL_MenuHandler selector, int campaign,
                                            int battle, int rank);

    // Shows the battle's name and rank (0 to 5 stars); the label and the stars are made on the
    // first call.
    void Set(int campaign, int battle, int rank);
    // Enables or disables the button and whitens or greys its name.
    void Enable(bool flag);
    int GetBattle() const { return m_battle; }

    // Null when the font is missing.
    CLabel* GetLabel() const { return m_label; }
    const std::vector<engine::Sprite*>& GetStars() const { return m_stars; }

private:
    CBattleItem(const std::string& name, engine::Ref* target, engine::SEL_MenuHandler selector);

    CLabel* m_label = nullptr;             // a child of the button
    std::vector<engine::Sprite*> m_stars;  // children of the button; empty without the frame
    int m_battle = 1;
};
