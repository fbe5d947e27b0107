// The shots that fly from a tower (or the flame magic's point) at an enemy. Each is made with
// the game speed of that moment as its rate, which divides its times; a later change of the
// game speed leaves it alone. All but the blow report to the listener the enemy sets
// (CEffect::SetCallback) when the hit should land.
//
// The target is not retained: the enemy stops the shots aimed at it before it goes.
#pragma once

#include "battle/Effect.h"

// What the shots aimed at one enemy share: the target and the rate their times are divided by.
class CAimedShot : public CEffect {
public:
    engine::Node* GetTarget() const { return m_target; }
    float GetRate() const { return m_rate; }

protected:
    CAimedShot(engine::Node* parent, const std::string& name, engine::Node* target,
               const engine::Point& from, int z, float rate);

    // The impact on the target: the frames once, the shot sticking to the target, then the end.
    void Impact(const CFrameMgr::FrameList& frames);

    engine::Node* m_target;
    float m_rate;
};

// An arrow: flies straight to where the target stood, turned towards the target.
class CArrow : public CAimedShot {
public:
    static CArrow* CreateInstance(engine::Node* parent, const std::string& name,
                                  engine::Node* target, const engine::Point& from, int z,
                                  float rate);
    // A last short move to where the target stands now; nothing binds it.
    void OnEndMove();

private:
    CArrow(engine::Node* parent, const std::string& name, engine::Node* target,
           const engine::Point& from, int z, float rate);
};

// A missile: a low arc with its flight frames looping, then an explosion on the target.
class CMissile : public CAimedShot {
public:
    static CMissile* CreateInstance(engine::Node* parent, const std::string& name,
                                    engine::Node* target, const engine::Point& from, int z,
                                    float rate);
    void OnEndMove();

private:
    CMissile(engine::Node* parent, const std::string& name, engine::Node* target,
             const engine::Point& from, int z, float rate);
};

// A shell on a high arc, then its frames played on the target.
class CBezier : public CAimedShot {
public:
    static CBezier* CreateInstance(engine::Node* parent, const std::string& name,
                                   engine::Node* target, const engine::Point& from, int z,
                                   float rate);
    void OnEndMove();

private:
    CBezier(engine::Node* parent, const std::string& name, engine::Node* target,
            const engine::Point& from, int z, float rate);
};

// A direct shot: straight to where the target stood, then its frames played on the target.
class CFire : public CAimedShot {
public:
    static CFire* CreateInstance(engine::Node* parent, const std::string& name,
                                 engine::Node* target, const engine::Point& from, int z,
                                 float rate);
    void OnEndMove();

private:
    CFire(engine::Node* parent, const std::string& name, engine::Node* target,
          const engine::Point& from, int z, float rate);
};

// A blow: its frames played on the target; it reports nothing.
class CBlow : public CAimedShot {
public:
    static CBlow* CreateInstance(engine::Node* parent, const std::string& name,
                                 engine::Node* target, const engine::Point& from, int z,
                                 float rate);

private:
    CBlow(engine::Node* parent, const std::string& name, engine::Node* target,
          const engine::Point& from, int z, float rate);
};

// A beam from the shooter to the target, kept stretched between them while its frames play.
class CLight : public CEffect {
public:
    static CLight* CreateInstance(engine::Node* parent, const std::string& name,
                                  const engine::Point& from, engine::Node* target, int z,
                                  float rate);

    float GetRate() const { return m_rate; }

private:
    CLight(engine::Node* parent, const std::string& name, const engine::Point& from,
           engine::Node* target, int z, float rate);

    float m_rate;
};
