// The marks the enemy puts on the board and on itself: the critical-hit flash, the picture of
// a dropped item or medal flying up, the status animations on the body (freeze, burn) and over
// the head (anger), and the magic flash. None of them reports an end except the magic flash.
#pragma once

#include "battle/Effect.h"
#include "engine/actions/Speed.h"
#include "engine/base/RefPtr.h"

// The frames once at the point.
class CCriEffect : public CEffect {
public:
    static CCriEffect* CreateInstance(engine::Node* parent, const std::string& name,
                                      const engine::Point& point, int z);

private:
    CCriEffect(engine::Node* parent, const std::string& name, const engine::Point& point, int z);
};

// The first frame moving from `from` to `to` in a tenth of a second per frame; with fit it is
// drawn 20 by 20 design units.
class CFlyEffect : public CEffect {
public:
    static CFlyEffect* CreateInstance(engine::Node* parent, const std::string& name,
                                      const engine::Point& from, const engine::Point& to, int z,
                                      bool fit);

private:
    CFlyEffect(engine::Node* parent, const std::string& name, const engine::Point& from,
               const engine::Point& to, int z, bool fit);
};

// The frames repeated on the host's body for about the given seconds, at the rate.
class CBodyEffect : public CEffect {
public:
    static CBodyEffect* CreateInstance(engine::Sprite* host, const std::string& name, int z,
                                       float seconds, float rate);
    void SetAcc(float rate) override;

private:
    CBodyEffect(engine::Sprite* host, const std::string& name, int z, float seconds, float rate);

    engine::RefPtr<engine::Speed> m_speed;  // runs on this effect
};

// The same over the host's head.
class CHeadEffect : public CEffect {
public:
    static CHeadEffect* CreateInstance(engine::Sprite* host, const std::string& name, float seconds,
                                       float rate);
    void SetAcc(float rate) override;

private:
    CHeadEffect(engine::Sprite* host, const std::string& name, float seconds, float rate);

    engine::RefPtr<engine::Speed> m_speed;  // runs on this effect
};

// The frames once in half a second at the point, then the report.
class CMagicEffect : public CEffect {
public:
    static CMagicEffect* CreateInstance(engine::Node* parent, const std::string& name,
                                        const engine::Point& point, int z,
                                        CEffectCallBack* callback, unsigned id);

private:
    CMagicEffect(engine::Node* parent, const std::string& name, const engine::Point& point, int z,
                 CEffectCallBack* callback, unsigned id);
};
