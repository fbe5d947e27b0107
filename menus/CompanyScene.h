// The company splash, the first screen of every run: the company picture fades in over a white
// screen while the title music starts, then the main menu follows. It takes no touch and no
// key, so nothing shortens it.
#pragma once

#include "engine/scene/Scene.h"
#include "ui/Image.h"

class CSceneCallBack;

class CCompanyScene : public engine::Scene {
public:
    explicit CCompanyScene(CSceneCallBack* callback);

    // Asks the scene manager for the main menu.
    void OnEnd();
    // Scheduled every frame only when the picture could not be shown: ends the splash.
    void tick(float dt);

private:
    CSceneCallBack* m_callback;
    CImage m_picture;
};
