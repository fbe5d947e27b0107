// The box a battle shows when its level map or its battle file cannot be read: the
// "messagebox" picture saying so, with one "Ok" button. The button, a tap anywhere and the back
// key all answer it, and the answer takes the player back to level select.
#pragma once

#include "foundation/Fund.h"
#include "ui/MessageBox.h"

class CBattleScene;

// The battle scene's member that hears the answer: (the box, button number).
using LoadFailAnswer = fund::BindMember0<CBattleScene, void (CBattleScene::*)(void*, int)>;

class CLoadFailBox : public CMessageBox<LoadFailAnswer> {
public:
    static constexpr const char* kTitle = "SORRY";
    static constexpr const char* kLines[] = {"The battle could not", "be loaded."};

    // Shows the box on the scene; autoreleased, so the scene holds it.
    static CLoadFailBox* Show(engine::Node* scene, const LoadFailAnswer& answer);

    // A touch off the button answers the box as the button does.
    bool TouchBegan(engine::Touch* touch) override;

private:
    CLoadFailBox(engine::Node* scene, const LoadFailAnswer& answer);
};
