/*
 * Plays the pictures of shots, whose constructors start all their actions. The missile, shell and
 * fire shots fly to where the target stood at launch, then OnEndMove hands over to Impact, which
 * plays the hit frames on the target and ends the effect. The arrow ends with its flight, the blow
 * starts directly with its hit frames, and the light is a beam stretched to the target. Times are
 * divided by the rate, so it must be above zero. All of them start without a listener, so their
 * end reports nothing unless one is set later.
 */
#include "battle/EffectShots.h"

#include "battle/ConnectToTarget.h"
#include "battle/Finishing.h"
#include "battle/FollowBy.h"
#include "battle/RotateToTarget.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "foundation/Numeric.h"
#include "foundation/ScaleValue.h"

namespace {

// Base times in seconds at game speed 1.
constexpr float kShotFlight = 0.2f;
constexpr float kShellFlight = 0.4f;
constexpr float kImpactFrame = 0.1f;

// The arc from `from` to `to`, designHeight design units above the start and, at its end, a third
// of that (a missile) or all of it (a shell) above the target. The game works in whole units here.
engine::BezierConfig Arc(const engine::Point& from, const engine::Point& to, int designHeight,
                         bool lowEnd) {
    // Whole-number steps: for dx = 100 the control points lie 33 and 66 along, and for h = 40 a
    // low end puts the second one 13 above the target.
    const int dx = Numeric::ToInt(to.x - from.x);
    const int h = ScaleValue(designHeight);
    engine::BezierConfig arc;
    arc.endPosition = to;
    arc.controlPoint1 = engine::Point(from.x + static_cast<float>(dx / 3), from.y + float(h));
    arc.controlPoint2 = engine::Point(from.x + static_cast<float>(2 * dx / 3),
                                      to.y + static_cast<float>(lowEnd ? h / 3 : h));
    return arc;
}

}  // namespace

CAimedShot::CAimedShot(engine::Node* parent, const std::string& name, engine::Node* target,
                       const engine::Point& from, int z, float rate)
    : CEffect(parent, name, from, z, nullptr, 0), m_target(target), m_rate(rate) {}

// The second stage of a shot, entered from OnEndMove. The frames come from the caller, since a
// shot may use other pictures for its hit than for its flight.
void CAimedShot::Impact(const CFrameMgr::FrameList& frames) {
    // Clears what is left of the flight, such as a repeating animation that would otherwise keep
    // changing the picture during the hit frames.
    stopAllActions();
    runAction(FollowBy::actionWithTarget(m_target, engine::Point()));
    // At rate 2 each hit frame lasts 0.05 s. OnEnd then removes the shot, which also drops the
    // follow action started above.
    runAction(ThenCall<CEffect>(CEffect::Animation(frames, kImpactFrame / m_rate), this,
                                &CEffect::OnEnd));
}

CArrow* CArrow::CreateInstance(engine::Node* parent, const std::string& name, engine::Node* target,
                               const engine::Point& from, int z, float rate) {
    return engine::autoreleased(new CArrow(parent, name, target, from, z, rate));
}

CArrow::CArrow(engine::Node* parent, const std::string& name, engine::Node* target,
               const engine::Point& from, int z, float rate)
    : CAimedShot(parent, name, target, from, z, rate) {
    // At rate 2 the flight takes 0.1 s. Move and rotation get the same duration so that they
    // finish together.
    const float d = kShotFlight / rate;
    // The move's end point is read once, at launch, while the rotation is given the node itself.
    // There is no hit stage: the end of the move removes the arrow.
    runAction(
        ThenCall<CEffect>(engine::MoveTo::create(d, target->getPosition()), this, &CEffect::OnEnd));
    runAction(RotateToTarget::actionWithDuration(d, target));
}

void CArrow::OnEndMove() {
    constexpr float kCatchUp = 0.1f;
    runAction(ThenCall<CEffect>(engine::MoveTo::create(kCatchUp, m_target->getPosition()), this,
                                &CEffect::OnEnd));
    runAction(RotateToTarget::actionWithDuration(kCatchUp, m_target));
}

CMissile* CMissile::CreateInstance(engine::Node* parent, const std::string& name,
                                   engine::Node* target, const engine::Point& from, int z,
                                   float rate) {
    return engine::autoreleased(new CMissile(parent, name, target, from, z, rate));
}

CMissile::CMissile(engine::Node* parent, const std::string& name, engine::Node* target,
                   const engine::Point& from, int z, float rate)
    : CAimedShot(parent, name, target, from, z, rate) {
    const float d = kShotFlight / rate;
    // Of the three actions only this one leads on to the hit; the rotation just finishes, and the
    // frame loop below never ends by itself but is stopped by Impact.
    runAction(ThenCall(engine::BezierTo::create(d, Arc(from, target->getPosition(), 40, true)),
                       this, &CMissile::OnEndMove));
    runAction(RotateToTarget::actionWithDuration(d, target));
    runAction(engine::RepeatForever::create(Animation(kImpactFrame / rate)));
}

void CMissile::OnEndMove() {
    // The missile's own frames have already served for the flight, so the hit uses a separate
    // list.
    Impact(CFrameMgr::Instance()->GetFrames("bombeffect"));
}

CBezier* CBezier::CreateInstance(engine::Node* parent, const std::string& name,
                                 engine::Node* target, const engine::Point& from, int z,
                                 float rate) {
    return engine::autoreleased(new CBezier(parent, name, target, from, z, rate));
}

CBezier::CBezier(engine::Node* parent, const std::string& name, engine::Node* target,
                 const engine::Point& from, int z, float rate)
    : CAimedShot(parent, name, target, from, z, rate) {
    // No animation runs in flight, so the shell shows its first frame until it lands and the full
    // list is played as the hit. Its arc is twice as high as the missile's and takes twice as
    // long.
    runAction(ThenCall(
        engine::BezierTo::create(kShellFlight / rate, Arc(from, target->getPosition(), 80, false)),
        this, &CBezier::OnEndMove));
}

void CBezier::OnEndMove() {
    Impact(GetFrameList());
}

CFire* CFire::CreateInstance(engine::Node* parent, const std::string& name, engine::Node* target,
                             const engine::Point& from, int z, float rate) {
    return engine::autoreleased(new CFire(parent, name, target, from, z, rate));
}

CFire::CFire(engine::Node* parent, const std::string& name, engine::Node* target,
             const engine::Point& from, int z, float rate)
    : CAimedShot(parent, name, target, from, z, rate) {
    // Flies in a straight line and, like the shell, saves its frames for the hit.
    runAction(ThenCall(engine::MoveTo::create(kShotFlight / rate, target->getPosition()), this,
                       &CFire::OnEndMove));
}

void CFire::OnEndMove() {
    Impact(GetFrameList());
}

CBlow* CBlow::CreateInstance(engine::Node* parent, const std::string& name, engine::Node* target,
                             const engine::Point& from, int z, float rate) {
    return engine::autoreleased(new CBlow(parent, name, target, from, z, rate));
}

CBlow::CBlow(engine::Node* parent, const std::string& name, engine::Node* target,
             const engine::Point& from, int z, float rate)
    : CAimedShot(parent, name, target, from, z, rate) {
    // No flight stage: following the target and playing the frames start together, and the end of
    // the frames removes the effect.
    runAction(FollowBy::actionWithTarget(target, engine::Point()));
    runAction(ThenCall<CEffect>(Animation(kImpactFrame / rate), this, &CEffect::OnEnd));
}

CLight* CLight::CreateInstance(engine::Node* parent, const std::string& name,
                               const engine::Point& from, engine::Node* target, int z, float rate) {
    return engine::autoreleased(new CLight(parent, name, from, target, z, rate));
}

CLight::CLight(engine::Node* parent, const std::string& name, const engine::Point& from,
               engine::Node* target, int z, float rate)
    : CEffect(parent, name, from, z, nullptr, 0), m_rate(rate) {
    const float d = kShotFlight / rate;
    // The beam's frames share its time, the first shown from the start and the last at its end.
    const std::size_t n = GetFrameList().size();
    // With 5 frames and d = 0.2 s the delay is 0.05 s, so the fifth frame appears at 0.2 s. Fewer
    // than two frames take the whole time, which avoids dividing by zero for a single one.
    const float delay = n >= 2 ? d / static_cast<float>(n - 1) : d;
    // The frames decide when the beam goes: 5 frames of 0.05 s last 0.25 s, so the last one still
    // shows for one delay after the stretching has finished.
    runAction(ThenCall<CEffect>(Animation(delay), this, &CEffect::OnEnd));
    runAction(ConnectToTarget::actionWithDuration(d, from, target));
}
