// One cell of the item grid: a background picture with the icon of the item it shows, if any.
#pragma once

#include <cstdint>
#include <string>

#include "engine/sprite/Sprite.h"

class CBagItem : public engine::Sprite {
public:
    // An autoreleased empty cell showing the sprite frame of exactly that name.
    static CBagItem* CreateInstance(const std::string& frameName);

    std::uint16_t GetItem() const { return m_id; }
    // Shows the item's picture centred on the cell; 0 empties the cell. An id the item table
    // does not know, or whose picture is missing, is kept but shows no icon.
    void SetItem(std::uint16_t id);
    // The icon, or null while the cell shows none.
    engine::Sprite* GetIcon() const { return m_icon; }

private:
    CBagItem() = default;
    void RemoveIcon();

    std::uint16_t m_id = 0;
    engine::Sprite* m_icon = nullptr;  // a child of the cell
};
