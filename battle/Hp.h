// The health bar over an enemy, and the keeper of its hit points: the bar picture with a fill
// that grows from its left edge, the low fill below a third of the maximum, the normal one
// otherwise. It regenerates a share of the maximum per second of game time.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/sprite/Sprite.h"

class CHp : public engine::Sprite {
public:
    // heal: regeneration in ten-thousandths of the maximum per second.
    static CHp* CreateInstance(int hp, int heal);

    int GetHp() const { return m_hp; }
    int GetMaxHp() const { return m_max; }
    // The hit points left after the damage (never below 0).
    int Hurt(int damage);
    // Regeneration for seconds of game time; whole points only, the fraction is carried.
    void Heal(float seconds);
    // Shows the hit points.
    void Update();

    engine::Sprite* GetLowFill() const { return m_low; }
    engine::Sprite* GetNormalFill() const { return m_normal; }

private:
    CHp(int hp, int heal);

    engine::Sprite* m_low;     // child
    engine::Sprite* m_normal;  // child
    engine::Rect m_frameRect;
    int m_hp;
    int m_max;
    int m_heal;
    float m_carry = 0;
};
