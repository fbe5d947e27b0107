// The main menu: start, options, review and more games. It has no exit button; the back key
// ends the application.
#pragma once

#include "ui/BaseScene.h"

class CMainScene : public CBaseScene {
public:
    explicit CMainScene(CSceneCallBack* callback);

    // The back key: asks the shell to end the application.
    void OnClose() override;

    // The buttons, each after the click sound: the level select, the option dialog over the
    // menu, the app's own page in the store, the more-games page.
    virtual void OnContinue(engine::Ref* sender);
    virtual void OnOptions(engine::Ref* sender);
    virtual void OnReview(engine::Ref* sender);
    virtual void OnMore(engine::Ref* sender);
};
