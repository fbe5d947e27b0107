/*
 * Plays the short marks on the board and on enemies. Each constructor starts an action chain that
 * ends in CEffect::OnEnd, so a mark removes itself without help from its creator. The body and
 * head marks share StatusAnimation, which wraps the whole chain in a Speed action that SetAcc can
 * adjust while the mark runs. The flash, fly, body and head marks pass no listener to the base, so
 * their end only removes them; the magic flash passes on the one it is given.
 */
#include "battle/EffectMarks.h"

#include <algorithm>
#include <cstdint>

#include "battle/Finishing.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Speed.h"
#include "foundation/Numeric.h"
#include "ui/DesignPoint.h"

namespace {

constexpr float kStatusFrame = 0.2f;

// The status animation: the frames repeated to fill about seconds (at least once), then the
// end, all at the rate. Without frames there is nothing to repeat: it ends at its first step.
engine::Speed* StatusAnimation(CEffect* effect, float seconds, float rate) {
    const std::size_t n = effect->GetFrameList().size();
    int times = 1;
    if (n > 0) {
        // With 5 frames one run takes 1 s, so 2 s gives 2 runs. A result of 0 is raised to 1,
        // which also keeps a negative value out of the unsigned cast below.
        times = std::max(1, Numeric::ToInt(seconds / (static_cast<float>(n) * kStatusFrame)));
    }
    engine::Repeat* repeat = engine::Repeat::create(
        CEffect::Animation(effect->GetFrameList(), kStatusFrame), static_cast<unsigned>(times));
    // The rate covers the finishing call as well as the frames: 2 s of runs at rate 2 end after 1
    // s.
    engine::Speed* speed =
        engine::Speed::create(ThenCall<CEffect>(repeat, effect, &CEffect::OnEnd), rate);
    effect->runAction(speed);
    return speed;
}

}  // namespace

CCriEffect* CCriEffect::CreateInstance(engine::Node* parent, const std::string& name,
                                       const engine::Point& point, int z) {
    return engine::autoreleased(new CCriEffect(parent, name, point, z));
}

CCriEffect::CCriEffect(engine::Node* parent, const std::string& name, const engine::Point& point,
                       int z)
    : CEffect(parent, name, point, z, nullptr, 0) {
    constexpr float kFrame = 0.2f;
    // The length follows from the frame count: 3 frames last 0.6 s.
    runAction(ThenCall<CEffect>(Animation(kFrame), this, &CEffect::OnEnd));
}

CFlyEffect* CFlyEffect::CreateInstance(engine::Node* parent, const std::string& name,
                                       const engine::Point& from, const engine::Point& to, int z,
                                       bool fit) {
    return engine::autoreleased(new CFlyEffect(parent, name, from, to, z, fit));
}

CFlyEffect::CFlyEffect(engine::Node* parent, const std::string& name, const engine::Point& from,
                       const engine::Point& to, int z, bool fit)
    : CEffect(parent, name, from, z, nullptr, 0) {
    const engine::Size& size = getContentSize();
    // A picture without size has nothing to fit.
    if (fit && size.width > 0 && size.height > 0) {
        // Each axis is scaled on its own, so a picture that is not square is stretched to the
        // square; one twice as wide as the side gets an x scale of 0.5.
        const float side = DesignLength(20);
        setScaleX(side / size.width);
        setScaleY(side / size.height);
    }
    constexpr float kPerFrame = 0.1f;
    // The frame count sets only the flight time here: 8 frames give 0.8 s, though no frame
    // animation is run.
    const float seconds = kPerFrame * static_cast<float>(GetFrameList().size());
    runAction(ThenCall<CEffect>(engine::MoveTo::create(seconds, to), this, &CEffect::OnEnd));
}

CBodyEffect* CBodyEffect::CreateInstance(engine::Sprite* host, const std::string& name, int z,
                                         float seconds, float rate) {
    return engine::autoreleased(new CBodyEffect(host, name, z, seconds, rate));
}

// The host is the parent, so the mark sits in the host's own coordinates, at the middle of its
// content size, and moves along with it.
CBodyEffect::CBodyEffect(engine::Sprite* host, const std::string& name, int z, float seconds,
                         float rate)
    : CEffect(host, name,
              engine::Point(host->getContentSize().width / 2, host->getContentSize().height / 2), z,
              nullptr, 0) {
    constexpr std::uint8_t kOpacity = 180;
    setOpacity(kOpacity);
    m_speed = StatusAnimation(this, seconds, rate);
}

void CBodyEffect::SetAcc(float rate) {
    // Ending the mark stops its actions, so a later change of rate would have nothing to act on.
    if (!IsEnd()) {
        m_speed->setSpeed(rate);
    }
}

CHeadEffect* CHeadEffect::CreateInstance(engine::Sprite* host, const std::string& name,
                                         float seconds, float rate) {
    return engine::autoreleased(new CHeadEffect(host, name, seconds, rate));
}

CHeadEffect::CHeadEffect(engine::Sprite* host, const std::string& name, float seconds, float rate)
    : CEffect(host, name, engine::Point(), 0, nullptr, 0) {
    // Placed only now, because the mark's own height is known once the base constructor has set
    // the first frame. Half the host's content height plus half its texture height reaches the top
    // of a picture centred in its frame; half the mark's height lifts the mark above that. Heights
    // of 60, 40 and 20 give y = 60.
    const engine::Size& hostSize = host->getContentSize();
    setPosition(
        hostSize.width / 2,
        (hostSize.height + getContentSize().height + host->getTextureRect().size.height) / 2);
    // Kept in m_speed so that SetAcc can reach the running action.
    m_speed = StatusAnimation(this, seconds, rate);
}

void CHeadEffect::SetAcc(float rate) {
    if (!IsEnd()) {
        m_speed->setSpeed(rate);
    }
}

CMagicEffect* CMagicEffect::CreateInstance(engine::Node* parent, const std::string& name,
                                           const engine::Point& point, int z,
                                           CEffectCallBack* callback, unsigned id) {
    return engine::autoreleased(new CMagicEffect(parent, name, point, z, callback, id));
}

CMagicEffect::CMagicEffect(engine::Node* parent, const std::string& name,
                           const engine::Point& point, int z, CEffectCallBack* callback,
                           unsigned id)
    : CEffect(parent, name, point, z, callback, id) {
    constexpr std::uint8_t kOpacity = 225;
    constexpr float kLength = 0.5f;
    setOpacity(kOpacity);
    // The frames share the half second; without frames the flash has no length.
    const std::size_t n = GetFrameList().size();
    // With 5 frames each is shown for 0.1 s. The check avoids a division by zero for an empty
    // list.
    const float delay = n > 0 ? kLength / static_cast<float>(n) : 0.0f;
    runAction(ThenCall<CEffect>(Animation(delay), this, &CEffect::OnEnd));
}
