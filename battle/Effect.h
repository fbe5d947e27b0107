// The battle's short-lived pictures: shots, hit and status animations, dropped items flying up
// and the two area magics. An effect adds itself to its parent when it is made, plays its
// actions, reports its end to its listener (when it has one) with its id and removes itself.
//
// The actions that end an effect are finishing actions (CSpiderAction) bound to the effect's
// own members and run on the effect or on a child of it, so removing the effect with clean-up
// drops them without a call.
#pragma once

#include <string>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"
#include "engine/sprite/Sprite.h"
#include "ui/FrameMgr.h"

class CEffectCallBack;

class CEffect : public engine::Sprite {
public:
    // Shows the first frame of the frames of name (CFrameMgr::GetFrames; nothing for an empty
    // list), is added to parent at z-order z (when there is a parent) and placed at point.
    CEffect(engine::Node* parent, const std::string& name, const engine::Point& point, int z,
            CEffectCallBack* callback, unsigned id);
    // Ends quietly: no report, no removal.
    ~CEffect() override;

    virtual void SetAcc(float rate);

    void SetCallback(CEffectCallBack* callback, unsigned id);
    // Reports the id to the listener, when there is one.
    void CallBack();
    bool IsEnd() const { return m_ended; }
    // The first call only: stops the effect's own actions and marks it ended; unless quiet, it
    // then reports (when notify is set) and removes itself from its parent with clean-up, which
    // may release it.
    void Stop(bool quiet, bool notify);

    // Reports and removes the effect; bound to the end of its last action.
    void OnEnd();

    const CFrameMgr::FrameList& GetFrameList() const { return *m_frames; }
    unsigned GetId() const { return m_id; }

    // One run of the frames at delay seconds per frame (the effect's own frames by default).
    engine::ActionInterval* Animation(float delay) const { return Animation(*m_frames, delay); }
    static engine::ActionInterval* Animation(const CFrameMgr::FrameList& frames, float delay);

    CEffectCallBack* GetCallback() const { return m_callback; }

private:
    const CFrameMgr::FrameList* m_frames;
    CEffectCallBack* m_callback;
    unsigned m_id;
    bool m_ended = false;
};
