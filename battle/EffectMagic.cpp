/*
 * Builds the two area magics out of child sprites and timed actions that start in the
 * constructors. The laser has one action chain, whose end both reports and removes it. The bombing
 * run has two chains, the jet's pass and the blast, so it reports at the strike and counts chain
 * ends to know when to go.
 */
#include "battle/EffectMagic.h"

#include "battle/Finishing.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "foundation/Audio.h"
#include "foundation/TouchHelper.h"
#include "ui/DesignPoint.h"

CLaserEffect* CLaserEffect::CreateInstance(engine::Node* parent, const engine::Point& point, int z,
                                           CEffectCallBack* callback, unsigned id) {
    return engine::autoreleased(new CLaserEffect(parent, point, z, callback, id));
}

CLaserEffect::CLaserEffect(engine::Node* parent, const engine::Point& point, int z,
                           CEffectCallBack* callback, unsigned id)
    : CEffect(parent, "laser_bomb", point, z, callback, id) {
    engine::Sprite* beam = engine::Sprite::create();
    beam->setDisplayFrame(CFrameMgr::Instance()->GetFrame("laser_line"));
    // Anchored at its bottom middle, the beam extends upward from the blast's centre.
    beam->setAnchorPoint(engine::Point(0.5f, 0));
    beam->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(beam, 1);
    constexpr float kFrame = 0.1f;
    runAction(ThenCall<CEffect>(Animation(kFrame), this, &CEffect::OnEnd));
    CAudio::Instance()->Wave();
}

CBombEffect* CBombEffect::CreateInstance(engine::Node* parent, const engine::Point& target, int z,
                                         CEffectCallBack* callback, unsigned id) {
    return engine::autoreleased(new CBombEffect(parent, target, z, callback, id));
}

// The effect itself is placed at the parent's origin; the jet and the blast are its children and
// get their positions from board coordinates.
CBombEffect::CBombEffect(engine::Node* parent, const engine::Point& target, int z,
                         CEffectCallBack* callback, unsigned id)
    : CEffect(parent, "empty", engine::Point(), z, callback, id), m_target(target) {
    m_jet = engine::Sprite::create();
    m_jet->setDisplayFrame(CFrameMgr::Instance()->GetFrame("bomb_jet"));
    addChild(m_jet, 1);
    const float w = m_jet->getContentSize().width;

    // The jet enters at the left screen edge at the target's height and leaves past the right
    // one; it covers both stretches at one speed in 2 s, so the strike comes at g s.
    const engine::Point screen = TouchHelper::ToScreen(engine::Point(0, target.y));
    // Half the jet's width left of the edge, so the jet is just out of view when it starts.
    const engine::Point start = TouchHelper::ToMap(engine::Point(-w / 2, screen.y));
    m_jet->setPosition(start);
    const float d1 = target.x - start.x;
    const float d2 = DesignLength(480) + w - target.x;
    constexpr float kPass = 2.0f;
    // With d1 = 300 and d2 = 500, g is 600 / 800 = 0.75 s, leaving 1.25 s for the rest; both
    // stretches then run at 400 units per second.
    float g = 2 * d1 / (d1 + d2);
    // Written as a negation so that a NaN from 0 / 0 is caught too. The two limits keep both moves
    // at a duration above zero.
    if (!(g > 0)) {
        g = 0.01f;
    } else if (g >= kPass) {
        g = 1.99f;
    }
    m_strikeTime = g;
    engine::FiniteTimeAction* toTarget =
        ThenCall(engine::MoveBy::create(g, engine::Point(d1, 0)), this, &CBombEffect::OnBomb);
    engine::FiniteTimeAction* pass =
        engine::Sequence::create(toTarget, engine::MoveBy::create(kPass - g, engine::Point(d2, 0)));
    m_jet->runAction(ThenCall(pass, this, &CBombEffect::OnEnd));
    CAudio::Instance()->JetPassBy();
}

void CBombEffect::OnBomb() {
    if (m_bombed) {
        return;
    }
    m_bombed = true;
    const CFrameMgr::FrameList& frames = CFrameMgr::Instance()->GetFrames("bomb_blow");
    engine::Sprite* blast = engine::Sprite::create();
    if (!frames.empty()) {
        blast->setDisplayFrame(frames.front());
    }
    addChild(blast, 0);
    blast->setPosition(m_target);
    constexpr std::uint8_t kOpacity = 224;
    blast->setOpacity(kOpacity);
    constexpr float kFrame = 0.1f;
    // Hide comes before OnEnd because the effect may live on until the jet has left, and the last
    // blast frame would otherwise stay on the board.
    blast->runAction(
        ThenCall(engine::Sequence::create(Animation(frames, kFrame), engine::Hide::create()), this,
                 &CBombEffect::OnEnd));
    CAudio::Instance()->Bomb();
    // Only reports; the effect goes on playing. OnEnd later stops it with notify off, so the
    // listener is not called twice.
    CallBack();
}

// Takes the place of the base OnEnd, which would remove the effect at its first call. The first
// chain to finish raises the count to 1 and nothing happens; the second raises it to 2 and removes
// the effect, in whichever order they finish.
void CBombEffect::OnEnd() {
    if (++m_endCount > 1) {
        Stop(false, false);
    }
}
