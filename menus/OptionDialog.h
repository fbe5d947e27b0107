// The option dialog over the main menu: two check marks, music and sound effects, each
// switched by a touch on its place (shown or not), and "Ok". The options file is written when
// the dialog closes, by "Ok" or the back key.
#pragma once

#include "ui/MessageBox.h"

namespace engine {
class Sprite;
}

// The dialog's answer goes nowhere.
void EmptyMessageCallback(void* box, int button);

using COptionBox = CMessageBox<void (*)(void*, int)>;

class COptionDialog : public COptionBox {
public:
    // Shows the dialog over parent (the main menu).
    explicit COptionDialog(engine::Node* parent);

    // Writes the options.
    void OnHide() override;
    // A touch on a mark's place switches its option; any other goes to the box.
    bool TouchBegan(engine::Touch* touch) override;

    // Whether the point (from the screen centre) lies on the mark's picture, unscaled; plays
    // the click sound when it does.
    static bool TouchIn(const engine::Sprite* mark, const engine::Point& point);

    engine::Sprite* GetMusicMark() const { return m_music; }
    engine::Sprite* GetSoundFxMark() const { return m_soundFx; }

private:
    engine::Sprite* m_soundFx = nullptr;  // children of the box; null without their frame
    engine::Sprite* m_music = nullptr;
};
