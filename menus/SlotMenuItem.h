// One equipment slot of the equipment screen: an empty cell, the picture of the item it holds,
// or a lock while the slot is not open. A locked slot can still be pressed: it offers to unlock.
#pragma once

#include <cstdint>

#include "ui/MenuItemFrame.h"

namespace engine {
class Sprite;
}

class CSlotMenuItem : public CMenuItemFrame {
public:
    // An autoreleased slot of the frames "square1" showing the item.
    static CSlotMenuItem* CreateInstance(std::uint16_t id, engine::Ref* target,
                                         engine::SEL_MenuHandler selector);

    // Shows the item's picture; 0 or an id the item table does not know empties the slot.
    void SetItem(std::uint16_t id);
    // false shows the lock and empties the slot; true changes nothing. The button stays
    // pressable either way.
    void Enable(bool flag);

    std::uint16_t GetItem() const { return m_id; }
    // The item's picture or the lock; null until one was shown.
    engine::Sprite* GetPicture() const { return m_picture; }

private:
    CSlotMenuItem(engine::Ref* target, engine::SEL_MenuHandler selector);
    // Shows the frame on the picture, made on first use at the slot's centre.
    void ShowPicture(const char* frameName);

    engine::Sprite* m_picture = nullptr;  // a child of the slot
    std::uint16_t m_id = 0;
};
