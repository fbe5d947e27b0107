// The shots that fly from a tower (or the flame magic's point) at an enemy. Each is made with
// the game speed of that moment as its rate, which divides its times; a later change of the
// game speed leaves it alone. All but the blow report to the listener the enemy sets
// (CEffect::SetCallback) when the hit should land.
//
// The target is not retained: the enemy stops the shots aimed at it before it goes.
#pragma once

#include "battle/Effect.h"

// An arrow: flies straight to where the target stood, turned towards the target.
class CArrow : public CEffect {
public:
    static CArrow* CreateInstance(engine::Node* parent, const std::string& name,
                                  engine::Node* target, const engine::Point& from, int z,
                                  float rate);
    // A last short move to where the target stands now; nothing binds it.
    void OnEndMove();

    engine::Node* GetTarget() const { return m_target; }
    float GetRate() const { return m_rate; }

private:
    CArrow(engine::Node* parent, const std::string& name, engine::Node* target,
           const engine::Point& from, int z, float rate);

    engine::Node* m_target;
    float m_rate;
};

// A missile: a low arc with its flight frames looping, then an explosion on the target.
class CMissile : public CEffect {
public:
    static CMissile* CreateInstance(engine::Node* parent, const std::string& name,
                                    engine::Node* target, const engine::Point& from, int z,
                                    float rate);
    void OnEndMove();

    engine::Node* GetTarget() const { return m_target; }
    float GetRate() const { return m_rate; }

private:
    CMissile(engine::Node* parent, const std::string& name, engine::Node* target,
             const engine::Point& from, int z, float rate);

    engine::Node* m_target;
    float m_rate;
};

// A shell on a high arc, then its frames played on the target.
class CBezier : public CEffect {
public:
    static CBezier* CreateInstance(engine::Node* parent, const std::string& name,
                                   engine::Node* target, const engine::Point& from, int z,
                                   float rate);
    void OnEndMove();

    engine::Node* GetTarget() const { return m_target; }
    float GetRate() const { return m_rate; }

private:
    CBezier(engine::Node* parent, const std::string& name, engine::Node* target,
            const engine::Point& from, int z, float rate);

    engine::Node* m_target;
    float m_rate;
};

// A direct shot: straight to where the target stood, then its frames played on the target.
class CFire : public CEffect {
public:
    static CFire* CreateInstance(engine::Node* parent, const std::string& name,
                                 engine::Node* target, const engine::Point& from, int z,
                                 float rate);
    void OnEndMove();

    engine::Node* GetTarget() const { return m_target; }
    float GetRate() const { return m_rate; }

private:
    CFire(engine::Node* parent, const std::string& name, engine::Node* target,
          const engine::Point& from, int z, float rate);

    engine::Node* m_target;
    float m_rate;
};

// A blow: its frames played on the target; it reports nothing.
class CBlow : public CEffect {
public:
    static CBlow* CreateInstance(engine::Node* parent, const std::string& name,
                                 engine::Node* target, const engine::Point& from, int z,
                                 float rate);

    engine::Node* GetTarget() const { return m_target; }
    float GetRate() const { return m_rate; }

private:
    CBlow(engine::Node* parent, const std::string& name, engine::Node* target,
          const engine::Point& from, int z, float rate);

    engine::Node* m_target;
    float m_rate;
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
