// The wave popup: announces each wave with its number and one animated row per enemy group
// (the enemy walking, darkened when it hides by stealth, and the group's count). The battle
// scene makes it at the first wave, refills it for every next one and closes it after 6 s or
// on a touch; the timer is the scene's to read and write.
#pragma once

#include "battle/SpriteNode.h"

class CWave;

class CEnemyInfoNode : public CSpriteNode {
public:
    // An autoreleased, empty popup on "messagebox.png".
    static CEnemyInfoNode* CreateInstance();

    // Rebuilds the content for the wave (the number is the hub's wave number) and resets the
    // timer.
    void Set(const CWave* wave);

    float GetTimer() const { return m_timer; }
    void SetTimer(float seconds) { m_timer = seconds; }

private:
    CEnemyInfoNode();

    float m_timer = 0.0f;
};
