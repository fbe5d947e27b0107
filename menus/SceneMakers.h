// How the scene manager builds its screens: one maker per screen. A maker takes the manager as
// the screen's CSceneCallBack and answers a new scene with one reference, which the caller
// owns. A screen without a maker is never shown: asking for its scene code changes nothing but
// the play time, as an unknown code does.
#pragma once

class CSceneCallBack;

namespace engine {
class Scene;
}

using SceneMaker = engine::Scene* (*)(CSceneCallBack* callback);

struct SceneMakers {
    SceneMaker company = nullptr;
    SceneMaker mainMenu = nullptr;
    SceneMaker battle = nullptr;
    SceneMaker levels = nullptr;
    SceneMaker more = nullptr;
    SceneMaker shop = nullptr;
    SceneMaker equip = nullptr;
    SceneMaker skill = nullptr;
    SceneMaker inventory = nullptr;
    SceneMaker inApp = nullptr;
};

// A maker for a scene class whose constructor takes the callback.
template <class T>
engine::Scene* MakeScene(CSceneCallBack* callback) {
    return new T(callback);
}

// The game's screens, as far as they are built.
SceneMakers GameSceneMakers();
