// The enemy's life on the board: construction, the walk along its roads, the per-frame step
// with its statuses, and re-planning the road.
#include "battle/Enemy.h"

#include <cmath>

#include "battle/Effect.h"
#include "battle/EffectMarks.h"
#include "battle/Finishing.h"
#include "battle/Hp.h"
#include "battle/PropertyTable.h"
#include "content/MapData.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Speed.h"
#include "foundation/TouchHelper.h"
#include "state/GData.h"
#include "ui/DesignPoint.h"

namespace {

// Walks an enemy along a planned path and runs its statuses frame by frame. Construction plans the
// path and starts two actions, each inside a speed wrapper: the looping walking frames, and one
// chain of moves, turns and a final call that takes the enemy off the map. Slow, freeze and game
// speed change only the wrappers' speed, through SetAcc, so the chain is rebuilt just when the
// road is re-planned. The tick counts the statuses down, deals burn damage, and switches the enemy
// off on the first frame that finds it without hit points.
constexpr float kWalkFrame = 0.05f;
constexpr float kBossScale = 1.0f;
constexpr float kMinionScale = 0.6667f;
// Speeds closer than this count as the same, so the wrappers are not touched for nothing.
constexpr float kSpeedEpsilon = 0.00001f;

engine::Point TileCentre(const Globaldef::Point& tile) {
    return TouchHelper::Convert(tile);
}

engine::Point EndCentre(const CRoad& road) {
    Globaldef::Point end;
    road.GetEndPos(end);
    return TileCentre(end);
}

}  // namespace

void CEnemy::ItemTime::Tick(float dt) {
    if (remaining > 0) {
        remaining -= dt;
    }
}

// Sets due for this call alone, at most one second's damage at a time. The rest of the accumulator
// is kept: steps of 0.3 give 0.3, 0.6, 0.9, then 1.2, which makes the damage due and leaves 0.2.
// The base Tick comes last, so the step in which the time runs out still counts.
void CEnemy::Poison::Tick(float dt) {
    if (remaining > 0) {
        accumulator += dt;
        if (accumulator >= 1) {
            due = damage;
            accumulator -= 1;
        } else {
            due = 0;
        }
    } else {
        accumulator = 0;
        due = 0;
    }
    ItemTime::Tick(dt);
}

CEnemy* CEnemy::CreateInstance(int waveCount, int index, const char* name, bool boss,
                               const Globaldef::EnemyInfo& info, const Globaldef::Entry& entry) {
    return engine::autoreleased(new CEnemy(waveCount, index, name, boss, info, entry));
}

CEnemy::CEnemy(int waveCount, int index, const char* name, bool boss,
               const Globaldef::EnemyInfo& info, const Globaldef::Entry& entry)
    : m_waveCount(waveCount),
      m_index(index),
      m_info(info),
      m_charFrames(&CFrameMgr::Instance()->GetCharFrames(name != nullptr ? name : "")),
      m_entry(entry),
      m_angerArmed(CGData::Instance().GetWave() > 0),
      m_inStealth(info.stealth) {
    // Until a slow starts, GetSpeed answers this value, so it must be set before the first SetAcc.
    m_slow.normal = info.speed;
    initEmpty();
    if (!m_charFrames->d.empty()) {
        setDisplayFrame(m_charFrames->d.front());
    }

    m_hpBar = CHp::CreateInstance(info.hp, info.heal);
    // Puts the bar's middle above the sprite: with a bar 4 high and both sprite heights 40, the
    // half sum is 42, the sprite's top plus half the bar, and the gap comes on top. The first
    // frame is set before this because the sizes are read here.
    const float barY = (m_hpBar->getTextureRect().size.height + getTextureRect().size.height +
                        getContentSize().height) /
                           2 +
                       DesignLength(5);
    m_hpBar->setPosition(getContentSize().width / 2, barY);
    addChild(m_hpBar);
    setScale(boss ? kBossScale : kMinionScale);
    Init();
}

CEnemy::~CEnemy() = default;

// Runs from the constructor, which ignores the answer; without a road the enemy simply stays out
// of the map and IsInMap tells so.
bool CEnemy::Init() {
    CMapData::Instance().CalcRoad(m_entry.from, m_entry.to, m_info.fly, m_road);
    const CRoad* first = m_road.FirstRoad();
    if (first == nullptr) {
        return false;
    }
    Globaldef::Point begin;
    first->GetBegPos(begin);
    setPosition(TileCentre(begin));

    m_walkAnimation =
        engine::Animation::create(*m_charFrames->GetFrames(first->GetDirection()), kWalkFrame);
    m_walk = engine::Speed::create(
        engine::RepeatForever::create(engine::Animate::create(m_walkAnimation.get())),
        m_info.speed);
    runAction(m_walk.get());
    RunWalk(Leg(*first), m_road);
    m_inMap = true;
    return true;
}

// Times are for speed 1, as the wrapper does the scaling: 4 tiles take 2 seconds here, and 1
// second at wrapper speed 2.
engine::FiniteTimeAction* CEnemy::Leg(const CRoad& road, float share) const {
    return engine::MoveTo::create(share * m_secondsPerTile * static_cast<float>(road.GetDistance()),
                                  EndCentre(road));
}

void CEnemy::RunWalk(engine::FiniteTimeAction* walk, const Path& path) {
    const std::vector<CRoad>& roads = path.GetRoads();
    // Starts at 1 because the caller has already put the first road into walk. Three roads give:
    // first leg, turn, leg, turn, leg, end.
    for (std::size_t i = 1; i < roads.size(); ++i) {
        const CRoad& road = roads[i];
        walk = ThenCall(walk, this, &CEnemy::OnSpriteTurn, road);
        walk = engine::Sequence::create(walk, Leg(road));
    }
    walk = ThenCall(walk, this, &CEnemy::OnSpriteEnd);
    m_move = engine::Speed::create(walk, m_info.speed);
    if (m_appliedSpeed > 0) {
        m_move->setSpeed(m_appliedSpeed);
    }
    runAction(m_move.get());
}

// Swaps the frames inside the existing animation, so the looping action need not be made again. A
// direction without frames leaves the present ones showing.
void CEnemy::ShowDirection(int direction) {
    const CFrameMgr::FrameList* frames = m_charFrames->GetFrames(direction);
    if (m_walkAnimation && frames != nullptr) {
        m_walkAnimation->setFrames(*frames);
    }
}

const CFrameMgr::FrameList* CEnemy::GetWalkFrames() const {
    return m_walkAnimation ? &m_walkAnimation->getFrames() : nullptr;
}

void CEnemy::OnSpriteTurn(const CRoad& road) {
    ShowDirection(road.GetDirection());
}

// Leaves m_running set: walking off the road clears the map flag, while death clears the running
// flag, and that is how the two endings are told apart. Dropping the wrappers leaves SetAcc
// nothing to change.
void CEnemy::OnSpriteEnd() {
    ClearEffect();
    stopAllActions();
    m_inMap = false;
    m_move = nullptr;
    m_walk = nullptr;
}

float CEnemy::Rate() {
    return static_cast<float>(CGData::Instance().GetAccRate());
}

float CEnemy::GetSpeed() const {
    // Freeze is asked first, so a slow that starts or ends under a freeze does not move the enemy.
    if (m_freeze.IsActive()) {
        return m_freeze.active;
    }
    return m_slow.IsActive() ? m_slow.active : m_slow.normal;
}

void CEnemy::SetAcc(float rate) {
    SetEffectAcc(rate);
    const float speed = GetSpeed() * rate;
    if (std::fabs(speed - m_appliedSpeed) <= kSpeedEpsilon) {
        return;
    }
    // Remembered for the comparison above and for RunWalk, which makes a new wrapper when the road
    // is re-planned.
    m_appliedSpeed = speed;
    if (m_walk) {
        m_walk->setSpeed(speed);
    }
    if (m_move) {
        m_move->setSpeed(speed);
    }
}

void CEnemy::SetEffectAcc(float) {}

int CEnemy::GetHp() const {
    return m_hpBar->GetHp();
}

void CEnemy::tick(float dt) {
    if (!m_running) {
        return;
    }
    if (m_info.stealth) {
        CheckStealth();
    }
    // Comes before regeneration, so a dead enemy cannot heal back to life.
    if (GetHp() < 1) {
        if (AllEffectIsEnd()) {
            SetRunFlag(false);
        }
        return;
    }
    const float rate = Rate();
    // Heal and status times run on game time: at rate 2, a 3-second freeze lasts 1.5 real seconds.
    const float t = dt * rate;
    m_hpBar->Heal(t);
    for (SlowDown* status : {&m_slow, &m_freeze}) {
        if (status->IsActive()) {
            status->remaining -= t;
            if (!status->IsActive()) {
                // The speed changes just in the frame where the status runs out. If the other
                // status is still active, GetSpeed takes it into account.
                SetAcc(rate);
            }
        }
    }
    if (m_burn.IsActive()) {
        m_burn.accumulator += t;
        if (m_burn.accumulator >= 1) {
            m_burn.due = m_burn.damage;
            m_burn.accumulator -= 1;
        } else {
            m_burn.due = 0;
        }
        m_burn.remaining -= t;
        if (m_burn.due > 0 && GetHp() > 0) {
            const int left = m_hpBar->Hurt(m_burn.due);
            if (left < 1) {
                // A burn death takes the usual path for pay and drops, but with a default Item as
                // the killer, not that of the attack which lit it.
                HurtProc(left, Item());
            }
        }
    }
}

void CEnemy::CheckStealth() {
    // Hidden unless an anti-stealth aura covers the enemy where it stands now.
    const Item seen = CPropertyTable<Item>::Instance().GetSum(getPosition());
    m_inStealth = seen.anti_stealth.IsZero();
    constexpr engine::Color3B kVisible{255, 255, 255};
    constexpr engine::Color3B kHidden{40, 40, 40};
    constexpr std::uint8_t kHiddenOpacity = 64;
    setColor(m_inStealth ? kHidden : kVisible);
    setOpacity(m_inStealth ? kHiddenOpacity : 255);
}

// Switching on again does not bring back the actions that switching off stopped.
void CEnemy::SetRunFlag(bool run) {
    if (run == m_running) {
        return;
    }
    if (!run) {
        ClearEffect();
        stopAllActions();
    }
    m_running = run;
}

void CEnemy::ClearEffect() {
    // Set before any shot is stopped, so OnEffectEnd already turns away whatever arrives from here
    // on.
    m_effectsCleared = true;
    // Taken out first: stopping an effect removes it from the board, which may release it.
    std::map<unsigned, HurtParam> pending = std::move(m_pending.m_que);
    // A moved-from map may hold anything valid, so it is emptied explicitly.
    m_pending.m_que.clear();
    for (auto& [id, hit] : pending) {
        if (hit.effect != nullptr) {
            hit.effect->Stop(false, false);
        }
    }
}

// Does nothing for an angry enemy, which keeps the walk it has, and changes nothing when no new
// road is found: the old move is stopped only after planning has succeeded.
void CEnemy::RenewRoad() {
    if (m_angry || !m_inMap) {
        return;
    }
    const engine::Point at = getPosition();
    const Globaldef::Point tile = TouchHelper::Convert(at);
    Path path;
    if (!CMapData::Instance().CalcRoad(tile, m_entry.to, m_info.fly, path)) {
        return;
    }
    const CRoad* first = path.FirstRoad();
    if (first == nullptr) {
        return;
    }
    if (m_angerArmed) {
        constexpr int kPatience = 5;  // tiles of detour an enemy takes without anger
        // Both distances count from the present tile. If the old road has 12 left, a new one of 17
        // is accepted and one of 18 angers.
        if (path.GetDistance() > m_road.GetDistance(tile) + kPatience) {
            ShowAngryEffect();
        } else {
            m_road = path;
        }
    }
    if (m_move) {
        // The old chain must go first, or two moves would pull the sprite at once. The walking
        // frames are a separate action and keep looping.
        stopAction(m_move.get());
        m_move = nullptr;
    }
    RunWalk(FirstLeg(at, tile, *first), path);
}

engine::FiniteTimeAction* CEnemy::FirstLeg(const engine::Point& at, const Globaldef::Point& tile,
                                           const CRoad& road) {
    const engine::Point centre = TileCentre(tile);
    // Compared in whole units, so a fraction left by the move does not count as off centre.
    const bool onColumn = static_cast<int>(at.x) == static_cast<int>(centre.x);
    const bool onRow = static_cast<int>(at.y) == static_cast<int>(centre.y);
    // On the centre the whole first road lies ahead; off it on both axes there is no line to
    // follow, so the enemy heads straight for the road's end.
    if (onColumn == onRow) {
        return Leg(road);
    }
    const Globaldef::DIRECTION direction = road.GetDirection();
    const bool vertical = direction == Globaldef::DIR_UP || direction == Globaldef::DIR_DOWN;
    // The axis along which the enemy is off its tile's centre.
    const float position = onColumn ? at.y : at.x;
    const float middle = onColumn ? centre.y : centre.x;
    if (onColumn == vertical) {
        // Already on the road's line: only the part of the first road still ahead is walked.
        const engine::Point end = EndCentre(road);
        const float target = onColumn ? end.y : end.x;
        // With the centre at 100 and the road's end at 180, an enemy at 120 walks 60/80 = 0.75 of
        // the leg's time, and one at 80 walks 1.25. This keeps its pace even.
        float share = (target - position) / (target - middle);
        // Written as a negation so that a NaN fails it too; a road ending on the centre's line
        // would divide by zero.
        if (!(share > 0 && share < 2)) {
            share = 1;
        }
        return Leg(road, share);
    }
    // The road leaves the line: back to the tile's centre first, then the turn.
    constexpr float kTile = 40;  // board units, whatever the screen scale
    const float offset = std::fabs(position - middle) / kTile;
    // 10 units off centre is a quarter of a tile, so 0.125 seconds at speed 1; the time is capped
    // at one tile's.
    const float back = (offset < 1 ? offset : 1) * m_secondsPerTile;
    if (onColumn) {
        // Faces the way back to the centre; y grows upwards, so being above it means walking down.
        ShowDirection(position > middle ? Globaldef::DIR_DOWN : Globaldef::DIR_UP);
    } else {
        ShowDirection(position > middle ? Globaldef::DIR_LEFT : Globaldef::DIR_RIGHT);
    }
    engine::FiniteTimeAction* walk = engine::MoveTo::create(back, centre);
    return engine::Sequence::create(ThenCall(walk, this, &CEnemy::OnSpriteTurn, road), Leg(road));
}

void CEnemy::ShowAngryEffect() {
    constexpr float kForever = 1000000;
    CHeadEffect::CreateInstance(this, "angry", kForever, Rate());
    // Nothing here clears this, so RenewRoad leaves the enemy alone from now on.
    m_angry = true;
}

void CEnemy::Blow(const engine::Point&) {
    // Goes to the bar directly and not through HurtProc, which is what keeps pay and drops out.
    // The next tick sees the empty bar and switches the enemy off.
    m_hpBar->Hurt(GetHp());
    if (m_move) {
        m_move->setSpeed(0);
    }
}
