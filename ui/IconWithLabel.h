// One entry of the more-games page: an icon from a picture atlas with a caption to its right, and
// a data text (the entry's link) kept for the page. The icon and its caption live in the page's
// scene graph; this object only points at them.
#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class ImagePackageInterface;

class CIconWithLabel {
public:
    // Adds the atlas's sprite of the icon to the parent, with the caption (glyphs of 8 by 14
    // design units) to its right. Without such a sprite nothing is added and IsOk is false.
    CIconWithLabel(engine::Node* parent, ImagePackageInterface& atlas, const std::string& icon,
                   const std::string& caption, const std::string& data);

    bool IsOk() const { return m_icon != nullptr; }
    // Makes the point the entry's lower-left corner: the icon's left edge 5 design units to its
    // right. Nothing without an icon.
    void setPosition(const engine::Point& point);
    // Whether the point's y lies in the icon's band, its bottom included and its top not; x is
    // not looked at. False without an icon.
    bool IsIn(const engine::Point& point) const;
    int GetHeight() const;
    std::string GetData() const { return m_data; }
    engine::Sprite* GetIcon() const { return m_icon; }

private:
    engine::Sprite* m_icon = nullptr;  // a child of the parent
    std::string m_data;
};
