/*
 * Lays out a message box with a title, two text lines and one button, and widens its touch
 * handling. A touch the base class accepts is turned into a press of the button, so both ways end
 * in the same answer.
 */
#include "battle/LoadFailBox.h"

#include "battle/BattleScene.h"
#include "battle/SpriteNode.h"
#include "ui/DesignPoint.h"

namespace {

// Design units from the box's centre.
constexpr int kTitleSize = 30;
constexpr int kTitleY = 85;
constexpr int kTextSize = 20;
constexpr int kFirstLineY = 25;

}  // namespace

CLoadFailBox* CLoadFailBox::Show(engine::Node* scene, const LoadFailAnswer& answer) {
    return engine::autoreleased(new CLoadFailBox(scene, answer));
}

CLoadFailBox::CLoadFailBox(engine::Node* scene, const LoadFailAnswer& answer)
    : CMessageBox<LoadFailAnswer>(scene, answer, "messagebox", "Ok") {
    const engine::Point centre(0.5f, 0.5f);
    CSpriteNode::AddLabel(this, kTitle, kTitleSize, engine::Point(0, DesignLength(kTitleY)),
                          centre);
    // The step is 20 + 20 / 4 = 25 units, so the lines stand at 25 and 0.
    int y = kFirstLineY;
    for (const char* line : kLines) {
        CSpriteNode::AddLabel(this, line, kTextSize, engine::Point(0, DesignLength(y)), centre);
        y -= kTextSize + kTextSize / 4;
    }
}

bool CLoadFailBox::TouchBegan(engine::Touch* touch) {
    if (!CMessageBox<LoadFailAnswer>::TouchBegan(touch)) {
        return false;  // on the button: its menu takes the touch
    }
    OnButton1(nullptr);
    return true;
}
