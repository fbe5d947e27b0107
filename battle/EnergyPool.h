// The energy bank that pays for battle magic. Its base values come from "energy.txt" (read once,
// when the pool is first used); each battle starts it with the player's energy and gather skills
// applied, and a one-second timer of the timer service refills it, faster at game speed 2.
#pragma once

#include "content/Globaldef.h"
#include "foundation/TimerMgr.h"

class CIni;
struct Item;

class CEnergyPool : public TimeCallback {
public:
    // What "energy.txt" holds when it has no section "energy" or the section no record.
    static constexpr int kDefaultMax = 300;
    static constexpr int kDefaultInit = 100;
    static constexpr int kDefaultDrain = 1;

    // The one pool, reading "energy.txt" on first use.
    static CEnergyPool& Instance();

    // A pool over the first record of the section "energy" (a key it lacks reads 0); paused and
    // empty.
    explicit CEnergyPool(CIni& ini);
    CEnergyPool(const CEnergyPool&) = delete;
    CEnergyPool& operator=(const CEnergyPool&) = delete;

    // A new battle: the maximum and the gain with the skills applied, a third of the maximum in
    // the pool and in the hub, the refill timer running.
    void Start();
    // The battle is over: empty (the hub is not told), paused, no timer.
    void Stop();
    void Pause() { m_paused = true; }
    void Resume() { m_paused = false; }

    // The refill timer: the gain times the game speed, unless paused.
    void onTime(int id) override;

    // Pays amount, never below 0 (a cast may cost more than the pool holds).
    void Use(float amount);
    // Refills by amount, never above the maximum; nothing once the pool is full.
    void Add(float amount);

    float GetEnergy() const { return m_energy; }
    int GetMaxEnergy() const { return m_max; }
    bool IsPaused() const { return m_paused; }
    float GetGain() const { return m_gain; }

    // The file's values, as read.
    int GetFileMax() const { return m_fileMax; }
    int GetFileInit() const { return m_fileInit; }
    int GetFileGain() const { return m_fileGain; }

    // The player's learned level of a skill, or null when the skill is not learned (locked,
    // unlocked at level 0, or at a level the skill does not have) or not a skill.
    static const Item* GetItem(Globaldef::SKILL_TYPE type);

private:
    // The hub's energy follows the pool's, truncated.
    void Publish() const;

    float m_energy = 0.0f;
    bool m_paused = true;
    int m_max = 0;
    float m_gain = 0.0f;
    int m_fileMax = kDefaultMax;
    int m_fileInit = kDefaultInit;
    int m_fileGain = kDefaultDrain;
};
