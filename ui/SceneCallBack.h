// How a screen asks for the next one: the scene manager implements it and every screen holds it.
// The code says what comes next; param is the asking screen's own code or 0.
#pragma once

namespace engine {
class Scene;
}

class CSceneCallBack {
public:
    virtual void OnSceneEnd(engine::Scene* scene, int code, int param) = 0;

protected:
    ~CSceneCallBack() = default;
};
