/*
 * Runs the common life of an effect: the constructor shows the first frame, attaches the sprite
 * and places it, and Stop ends it. OnEnd and the destructor both go through Stop, where m_ended
 * lets only the first call act.
 */
#include "battle/Effect.h"

#include "battle/EffectCallBack.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"

CEffect::CEffect(engine::Node* parent, const std::string& name, const engine::Point& point, int z,
                 CEffectCallBack* callback, unsigned id)
    : m_frames(&CFrameMgr::Instance()->GetFrames(name)), m_callback(callback), m_id(id) {
    initEmpty();
    if (!m_frames->empty()) {
        setDisplayFrame(m_frames->front());
    }
    if (parent != nullptr) {
        parent->addChild(this, z);
    }
    setPosition(point);
}

CEffect::~CEffect() {
    // Quiet makes Stop return before it looks at notify, so no report goes out from here.
    Stop(true, true);
}

void CEffect::SetAcc(float) {}

void CEffect::SetCallback(CEffectCallBack* callback, unsigned id) {
    m_callback = callback;
    m_id = id;
}

void CEffect::CallBack() {
    if (m_callback != nullptr) {
        m_callback->OnEffectEnd(m_id);
    }
}

void CEffect::Stop(bool quiet, bool notify) {
    if (m_ended) {
        return;
    }
    stopAllActions();
    // Set before the report, so a listener that calls Stop again returns at the check above
    // instead of causing a second report.
    m_ended = true;
    if (quiet) {
        return;
    }
    if (notify) {
        CallBack();
    }
    // The listener may have removed the effect already.
    removeFromParentAndCleanup(true);
}

void CEffect::OnEnd() {
    Stop(false, true);
}

engine::ActionInterval* CEffect::Animation(const CFrameMgr::FrameList& frames, float delay) {
    return engine::Animate::create(engine::Animation::create(frames, delay));
}
