// One enemy on the board: a sprite that walks its computed road from its entry's start tile to
// its end tile, carries a health bar, takes damage from towers and magic (at once, or when the
// projectile flying at it arrives), can be slowed, frozen and burnt, may regenerate and hide by
// stealth, and on death pays gold and may drop a medal or an item.
//
// The wave makes the enemies, adds them to the board at z-order 2, calls tick every frame and
// removes them once they stop running (dead) or leave the map (walked off the end of the road).
// Every projectile aimed at the enemy reports to it; the enemy stops those still flying when it
// dies or leaves, so none outlives it.
#pragma once

#include <string>

#include "battle/EffectCallBack.h"
#include "battle/IndexQue.h"
#include "content/Globaldef.h"
#include "content/Item.h"
#include "content/Road.h"
#include "engine/base/RefPtr.h"
#include "engine/sprite/Sprite.h"
#include "ui/FrameMgr.h"

namespace engine {
class Animation;
class FiniteTimeAction;
class Speed;
}  // namespace engine

class CEffect;
class CHp;

class CEnemy : public engine::Sprite, public CEffectCallBack {
public:
    // A timed status; inactive while remaining <= 0.
    struct ItemTime {
        virtual ~ItemTime() = default;
        // Counts remaining down while it is above 0.
        virtual void Tick(float dt);
        bool IsActive() const { return remaining > 0; }

        float remaining = -1;
    };

    // The slow and the freeze: the speed while active replaces the normal speed.
    struct SlowDown : ItemTime {
        float normal = 0;
        float active = 0;
    };

    // The burn: damage is due each time a whole second of its time has passed.
    struct Poison : ItemTime {
        void Tick(float dt) override;

        int damage = 0;  // per second
        int due = 0;     // this frame
        float accumulator = 0;
    };

    // A hit whose projectile is still flying.
    struct HurtParam {
        Globaldef::SoliderInfo info;
        float factor = 1;
        CEffect* effect = nullptr;  // not owned; null until the effect is made
    };

    // Builds the enemy and starts its walk (Init); autoreleased.
    static CEnemy* CreateInstance(int waveCount, int index, const char* name, bool boss,
                                  const Globaldef::EnemyInfo& info, const Globaldef::Entry& entry);
    ~CEnemy() override;

    // Finds the road and starts walking it; false, and never in the map, without a road.
    bool Init();

    // The walk runs at the enemy's speed (slow and freeze included) times rate.
    virtual void SetAcc(float rate);
    // The per-frame step: stealth, death, regeneration, the three statuses; dt in seconds.
    virtual void tick(float dt);
    // A projectile with that id arrived: its queued hit lands.
    void OnEffectEnd(unsigned id) override;

    // A tower's hit from its position, or the flame magic's from a point: at once when the
    // attack has no effect picture, otherwise when its projectile arrives. Answers GetXp.
    int Hurt(engine::Node* attacker, const Globaldef::SoliderInfo& info, float factor);
    int Hurt(const engine::Point& from, const Globaldef::SoliderInfo& info, float factor);
    // A magic hit at once; answers the hit points left.
    int Hurt(const Item& item);

    bool IsInMap() const { return m_inMap; }
    bool IsRun() const { return m_running; }
    bool IsInStealth() const { return m_inStealth; }
    bool IsAngry() const { return m_angry; }
    bool IsFlying() const { return m_info.fly != 0; }
    int GetHp() const;
    const Globaldef::EnemyInfo& GetInfo() const { return m_info; }
    int GetIndex() const { return m_index; }
    int GetWaveCount() const { return m_waveCount; }
    Globaldef::Entry GetEntry() const { return m_entry; }
    int GetScore() const { return m_info.hp / 100; }
    // The frozen speed, else the slowed one, else the normal one.
    float GetSpeed() const;
    CHp* GetHpBar() const { return m_hpBar; }
    const Item& GetKillerItem() const { return m_killer; }
    const SlowDown& GetSlow() const { return m_slow; }
    const SlowDown& GetFreeze() const { return m_freeze; }
    const Poison& GetBurn() const { return m_burn; }
    const IndexQue<HurtParam>& GetPendingHits() const { return m_pending; }
    // The frames the walk shows now.
    const CFrameMgr::FrameList* GetWalkFrames() const;

    // Off: clears the effects and stops every action of the enemy.
    void SetRunFlag(bool run);
    // Stops the projectiles still flying at the enemy without a report and forgets their hits;
    // later arrivals are ignored.
    void ClearEffect();
    void SetEffectAcc(float rate);
    bool AllEffectIsEnd() const { return true; }

    // Plans the road again from the tile the enemy stands on; a detour of more than 5 tiles
    // makes an armed enemy angry.
    void RenewRoad();
    void ShowAngryEffect();
    // Kills the enemy where it stands, paying nothing.
    void Blow(const engine::Point& point);

    // Bound to the walk's legs and its end.
    void OnSpriteTurn(const CRoad& road);
    void OnSpriteEnd();

    // A hit took the hit points to left: statuses while alive, pay and drops on death.
    void HurtProc(int left, const Item& item);
    // The statuses the attack's item starts.
    void ItemEffect(const Item& item);
    // The damage this attack is expected to do, statuses included, at most the hit points.
    int GetXp(const Globaldef::SoliderInfo& info, float factor);

    void AddArrowEffect(const std::string& name, const engine::Point& from, unsigned id);
    void AddLightEffect(const std::string& name, const engine::Point& from, unsigned id);
    void AddMissileEffect(const std::string& name, const engine::Point& from, unsigned id);
    void AddBezierEffect(const std::string& name, const engine::Point& from, unsigned id);
    void AddFireEffect(const std::string& name, const engine::Point& from, unsigned id);
    void AddBlowEffect(const std::string& name, const engine::Point& from);
    void AddCriEffect(const std::string& name, const engine::Point& point);
    void AddFlyEffect(const std::string& name, const engine::Point& point);
    void AddBodyEffect(const std::string& name, float seconds);
    void AddHeadEffect(const std::string& name, float seconds);

private:
    CEnemy(int waveCount, int index, const char* name, bool boss, const Globaldef::EnemyInfo& info,
           const Globaldef::Entry& entry);

    // Shows the direction's walking frames from now on.
    void ShowDirection(int direction);
    // The move to the road's end: share times the time its tiles take.
    engine::FiniteTimeAction* Leg(const CRoad& road, float share = 1) const;
    // The first leg of a re-planned walk from the exact point at, on tile.
    engine::FiniteTimeAction* FirstLeg(const engine::Point& at, const Globaldef::Point& tile,
                                       const CRoad& road);
    // Adds the roads after the first (turn, then move) and the end of the walk to walk, then
    // runs it in its speed wrapper.
    void RunWalk(engine::FiniteTimeAction* walk, const Path& path);
    // Lands a hit: damage, the critical mark, then HurtProc.
    void Strike(const Globaldef::SoliderInfo& info, float factor);
    // Adds the projectile to the hit queued under id.
    void Track(unsigned id, CEffect* effect);
    // A stealthy enemy is hidden and drawn dark unless an anti-stealth aura covers it.
    void CheckStealth();
    static float Rate();

    float m_secondsPerTile = 0.5f;
    int m_waveCount;
    int m_index;
    Globaldef::EnemyInfo m_info;
    bool m_inMap = false;
    bool m_running = true;
    const CFrameMgr::CharFrames* m_charFrames;
    engine::RefPtr<engine::Speed> m_move;
    engine::RefPtr<engine::Animation> m_walkAnimation;
    engine::RefPtr<engine::Speed> m_walk;
    CHp* m_hpBar;  // child
    Item m_killer;
    float m_appliedSpeed = -1;
    Globaldef::Entry m_entry;
    Path m_road;
    bool m_angry = false;
    bool m_angerArmed;
    bool m_effectsCleared = false;
    bool m_inStealth;
    IndexQue<HurtParam> m_pending;
    SlowDown m_slow;
    Poison m_burn;
    SlowDown m_freeze;
};
