/*
 * Shows two switches whose state lives in CGOptions; the marks only mirror it. A touch is tested
 * against the music mark, then the sound mark, and a hit toggles the option and redraws the mark
 * from the value read back. What hits neither falls through to the message box, and closing the
 * dialog saves the options.
 */
#include "menus/OptionDialog.h"

#include "engine/sprite/Sprite.h"
#include "foundation/Audio.h"
#include "state/GOptions.h"
#include "ui/DesignPoint.h"

namespace {

constexpr float kMarkScale = 0.65f;

// A mark at a design point counted from the picture's lower-left corner.
engine::Sprite* AddMark(COptionBox& box, DesignPoint at) {
    engine::Sprite* mark = box.AddSprite("option_choose", at);
    if (mark != nullptr) {
        mark->setScale(kMarkScale);
    }
    return mark;
}

void Show(engine::Sprite* mark, int option) {
    if (mark != nullptr) {
        mark->setVisible(option != 0);
    }
}

}  // namespace

void EmptyMessageCallback(void* /*box*/, int /*button*/) {}

COptionDialog::COptionDialog(engine::Node* parent)
    : COptionBox(parent, &EmptyMessageCallback, "optiondialog", "Ok") {
    m_music = AddMark(*this, DesignPoint(242, 145));
    m_soundFx = AddMark(*this, DesignPoint(242, 93));
    CGOptions* options = CGOptions::Instance();
    Show(m_soundFx, options->GetSoundFx());
    Show(m_music, options->GetMusic());
}

void COptionDialog::OnHide() {
    CGOptions::Instance()->Save();
}

bool COptionDialog::TouchBegan(engine::Touch* touch) {
    const engine::Point point = GetGlTouchPoint(touch);
    CGOptions* options = CGOptions::Instance();
    // TouchIn looks at place and size, not visibility, so a hidden mark can still be hit and its
    // option switched back on.
    if (TouchIn(m_music, point)) {
        options->ToggleMusic();
        Show(m_music, options->GetMusic());
        return true;
    }
    if (TouchIn(m_soundFx, point)) {
        options->ToggleSoundFx();
        Show(m_soundFx, options->GetSoundFx());
        return true;
    }
    return COptionBox::TouchBegan(touch);
}

bool COptionDialog::TouchIn(const engine::Sprite* mark, const engine::Point& point) {
    if (mark == nullptr) {
        return false;
    }
    // The content size ignores the mark's scale: a picture 40 wide is drawn 26 wide at 0.65 but
    // reacts across all 40.
    const engine::Size size = mark->getContentSize();
    const engine::Point centre = mark->getPosition();
    const engine::Rect area(centre.x - size.width / 2, centre.y - size.height / 2, size.width,
                            size.height);
    if (!area.containsPoint(point)) {
        return false;
    }
    CAudio::Instance()->ButtonClick();
    return true;
}
