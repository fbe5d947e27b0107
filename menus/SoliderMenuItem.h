// A tower kind's button on the equipment screen: the icon of one of the kind's three lines
// (level 1 and the first level of each upgrade branch), stepped by Next, and a ring while the
// kind is the chosen one.
#pragma once

#include <vector>

#include "content/Globaldef.h"
#include "ui/MenuItemFrame.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

class CSoliderMenuItem : public CMenuItemFrame {
public:
    // An autoreleased button of the kind 0 to 4 on the frame "empty".
    static CSoliderMenuItem* CreateInstance(Globaldef::SOLIDER_TYPE kind, engine::Ref* target,
                                            engine::SEL_MenuHandler selector);
    ~CSoliderMenuItem() override;

    // Shows or hides the ring; it is made on the first choice.
    void Choose(bool flag);
    // Shows the next line's icon, after the last one the first again.
    void Next();
    // 0 to 2: which line is shown (levels 1, 4 and 7 of the kind).
    int GetIndex() const { return m_index; }
    Globaldef::SOLIDER_TYPE GetType() const { return m_kind; }

    // Null when the kind has no icon frames.
    engine::Sprite* GetIcon() const { return m_icon; }
    engine::Sprite* GetMarker() const { return m_marker; }
    const std::vector<engine::SpriteFrame*>& GetIconFrames() const { return m_frames; }

private:
    CSoliderMenuItem(Globaldef::SOLIDER_TYPE kind, engine::Ref* target,
                     engine::SEL_MenuHandler selector);

    int m_index = 0;
    std::vector<engine::SpriteFrame*> m_frames;  // each retained
    engine::Sprite* m_icon = nullptr;            // a child of the button
    engine::Sprite* m_marker = nullptr;          // a child of the button
    Globaldef::SOLIDER_TYPE m_kind;
};
