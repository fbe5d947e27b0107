// The game's button: the engine's sprite menu item built by name from up to three sprite frames
// (normal, selected, disabled: name + "1.png", "2.png", "3.png", with name + ".png" standing in
// for a missing first one) or from one picture file (a name ending in ".png" or ".jpg"). It adds
// a rectangle for other widgets' hit tests, a way to show one of its images directly, a looping
// frame animation and an optional centred text.
//
// An item whose normal image is missing has no size: it is never hit and draws nothing.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/menu/MenuItemSprite.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class CMenuItemFrame : public engine::MenuItemSprite {
public:
    // An autoreleased item; frameCount (at most 3 are used) says how many numbered frames to
    // look up.
    static CMenuItemFrame* itemFromNormalFrame(const std::string& name, engine::Ref* target,
                                               engine::SEL_MenuHandler selector, int frameCount);

    engine::Sprite* GetSprite() const { return m_sprites[0]; }
    // The item in its parent's space, its position taken as its centre.
    engine::Rect GetRect() const;
    // Shows image 0, 1 or 2 alone; nothing for another number or a missing image. The item
    // shows its images by state again at its next selection or enabling change.
    void SetDisplayFrame(int i);
    // The normal image loops the frames of CFrameMgr::GetFrames(frames), delay seconds each;
    // nothing for a name without frames.
    void RunAnimation(const std::string& frames, float delay);
    // Stops the normal image's actions; it keeps the frame it shows.
    void StopAnimation();
    // A system-font text centred on the item, replacing an earlier one.
    void SetText(const std::string& text, const std::string& fontName, int fontSize,
                 const engine::Color3B& color);
    void SetTextColor(const engine::Color3B& color);

protected:
    CMenuItemFrame(const std::string& name, engine::Ref* target, engine::SEL_MenuHandler selector,
                   int frameCount);

private:
    engine::Rect m_rect;  // the first image's texture rectangle
    engine::Sprite* m_sprites[3] = {nullptr, nullptr, nullptr};  // children of the item
    engine::LabelTTF* m_text = nullptr;                          // a child of the item
};
