// The two area magics of the battle scene. Each reports its strike to the scene with the id of
// the scene's magic queue; the scene then pays the magic and hurts the enemies at the tile.
#pragma once

#include "battle/Effect.h"

// The freezing laser: a blast at the point with a beam rising from its middle; it strikes when
// the blast's frames have played.
class CLaserEffect : public CEffect {
public:
    static CLaserEffect* CreateInstance(engine::Node* parent, const engine::Point& point, int z,
                                        CEffectCallBack* callback, unsigned id);

private:
    CLaserEffect(engine::Node* parent, const engine::Point& point, int z, CEffectCallBack* callback,
                 unsigned id);
};

// The bombing run: a jet crosses the screen from its left edge at the target's height in 2 s;
// when it is over the target it drops the bomb, which strikes at once and plays its blast. The
// effect goes when both the jet has left and the blast has ended.
class CBombEffect : public CEffect {
public:
    static CBombEffect* CreateInstance(engine::Node* parent, const engine::Point& target, int z,
                                       CEffectCallBack* callback, unsigned id);

    // The strike, once, when the jet is over the target.
    void OnBomb();
    // The end of the jet's pass and of the blast; the later one removes the effect.
    void OnEnd();

    engine::Sprite* GetJet() const { return m_jet; }
    // The time the jet takes from its start to the target.
    float GetStrikeTime() const { return m_strikeTime; }

private:
    CBombEffect(engine::Node* parent, const engine::Point& target, int z, CEffectCallBack* callback,
                unsigned id);

    int m_endCount = 0;
    engine::Point m_target;
    engine::Sprite* m_jet;  // child
    float m_strikeTime = 0;
    // The strike's finishing action is stopped again by every sequence around it.
    bool m_bombed = false;
};
