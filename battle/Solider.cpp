/*
 * Runs one tower's firing, pictures, sounds, aura and upgrades. GetSoliderInfo copies the current
 * entry of the tower's own level list into m_info and adds the auras over its place; firing and
 * selling read their values from there. Each tick feeds a timer, and a due volley asks the wave
 * for enemies in range, turns the tower, plays a sound and hurts them in order. Upgrading opens a
 * dialog whose choice comes back through OnUpgradeClick. An assistant's aura enters the shared
 * table in the constructor and leaves it at the latest in the destructor.
 */
#include "battle/Solider.h"

#include <sys/time.h>

#include "battle/Enemy.h"
#include "battle/PropertyTable.h"
#include "battle/SoliderProperty.h"
#include "battle/Wave.h"
#include "content/SoliderData.h"
#include "content/TerrainData.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "foundation/Audio.h"
#include "foundation/Numeric.h"
#include "foundation/TouchHelper.h"
#include "state/GData.h"
#include "ui/DesignPoint.h"

using Globaldef::SoliderInfo;

namespace {

// Frame times of the tower's own animations.
constexpr float kTurnDelay = 0.3f;
constexpr float kLoopDelay = 0.3f;
constexpr float kUpgradedLoopDelay = 0.1f;
// The level mark sits this many design units right of and below the tower's centre.
constexpr int kStarOffset = 17;
constexpr float kStarScale = 0.5f;
// Each further target of a volley takes this share of the damage of the one before.
constexpr double kSplashFalloff = 0.6;
constexpr std::uint32_t kAttackSoundSpacing = 2000;  // milliseconds

// The cast to 32 bits drops the high part, so the count starts again from 0 about every 49.7 days;
// only differences between two readings mean anything.
std::uint32_t SystemClock() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(now.tv_sec) * 1000 +
                                      static_cast<std::uint64_t>(now.tv_usec) / 1000);
}

// Shared by all towers and never null: SetWallClock puts SystemClock in place of null.
CSolider::WallClock g_clock = SystemClock;

// The facing for a turn towards a target c half-degrees clockwise from +x (0 to 719).
Globaldef::DIRECTION Facing(int c) {
    struct Sector {
        int from;
        int to;
        Globaldef::DIRECTION direction;
    };
    // A sector spans 45 degrees, about 90 half-degrees. The one around +x wraps through 0, so 675
    // to 719 and 0 to 45 are not listed and fall through to DIR_RIGHT.
    constexpr Sector kSectors[] = {
        {46, 134, Globaldef::DIR_DOWN_RIGHT}, {135, 224, Globaldef::DIR_DOWN},
        {225, 314, Globaldef::DIR_DOWN_LEFT}, {315, 404, Globaldef::DIR_LEFT},
        {405, 494, Globaldef::DIR_UP_LEFT},   {495, 584, Globaldef::DIR_UP},
        {585, 674, Globaldef::DIR_UP_RIGHT},
    };
    for (const Sector& sector : kSectors) {
        if (c >= sector.from && c <= sector.to) {
            return sector.direction;
        }
    }
    return Globaldef::DIR_RIGHT;
}

}  // namespace

CSolider* CSolider::CreateInstance(Globaldef::SOLIDER_TYPE kind, const Globaldef::Point& tile) {
    return engine::autoreleased(new CSolider(kind, tile));
}

int CSolider::RangeRadius(float tiles) {
    return Numeric::ToInt(tiles * float(kTileSide) * DesignLength(1));
}

CSolider::CSolider(Globaldef::SOLIDER_TYPE kind, const Globaldef::Point& tile)
    : m_kind(kind),
      m_tile(tile),
      m_levels(CSoliderData::Instance().GetSoliderInfo(kind)),
      m_starFrames(&CFrameMgr::Instance()->GetFrames("star")) {
    Globaldef::SoliderCount& count = Globaldef::SoliderCount::Instance();
    // The prices are read before AddCount below, so this tower is not yet counted in its own level
    // prices.
    for (SoliderInfo& level : m_levels) {
        level.price = count.GetPrice(kind, level.price);
    }
    count.AddCount(kind, 1);
    CTerrainData::Instance().UpdateSoliderInfo(tile, m_levels);

    // First: the level values take the auras covering the tower's place.
    setPosition(TouchHelper::Convert(tile));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // An assistant's own aura is not in the table yet, so it is missing from these values and
    // counts from the next call on.
    const SoliderInfo& info = GetSoliderInfo();
    m_charFrames = &CFrameMgr::Instance()->GetCharFrames(info.filename);
    ShowDirectionFrame();
    if (info.animate) {
        LoopDirection(kLoopDelay);
    }

    m_star = engine::Sprite::create();
    ShowStar(0);
    // The direction frame is already set here, and the mark's place is worked out from the size of
    // that picture.
    const engine::Size& size = getContentSize();
    m_star->setScale(kStarScale);
    m_star->setPosition(size.width / 2 + DesignLength(kStarOffset),
                        size.height / 2 - DesignLength(kStarOffset));
    addChild(m_star);

    if (info.assistant) {
        RegisterAura(info);
    }
}

CSolider::~CSolider() {
    // The manager may have erased the aura already; a second removal finds nothing and does no
    // harm.
    CPropertyTable<Item>::Instance().DelNode(this);
}

const SoliderInfo& CSolider::LevelEntry(int level) const {
    static const SoliderInfo kNone;
    // Level 0 would wrap to a huge index; the test for level >= 1 keeps it and negative levels
    // out.
    const std::size_t index = static_cast<std::size_t>(level - 1);
    return level >= 1 && index < m_levels.size() ? m_levels[index] : kNone;
}

Item CSolider::AuraSum() const {
    return CPropertyTable<Item>::Instance().GetSum(getPosition());
}

const SoliderInfo& CSolider::GetSoliderInfo() {
    // Starts from the untouched list entry each time. Raising m_info itself would add the auras
    // again at every call.
    m_info = LevelEntry(m_level);
    m_info.UpdateWithItem(AuraSum());
    return m_info;
}

std::vector<SoliderInfo> CSolider::GetRealSoliderInfos() const {
    const Item aura = AuraSum();
    std::vector<SoliderInfo> levels = m_levels;
    for (SoliderInfo& level : levels) {
        level.UpdateWithItem(aura);
    }
    return levels;
}

void CSolider::tick(CWave* wave, float dt) {
    const SoliderInfo& info = GetSoliderInfo();
    if (info.assistant) {
        return;
    }
    m_fireTimer += dt;
    // A speed of 2 at an acceleration rate of 2 gives 0.25 s between volleys.
    const float interval =
        1.0f / (info.speed * static_cast<float>(CGData::Instance().GetAccRate()));
    if (m_fireTimer < interval) {
        return;
    }
    const auto targets = wave->GetEnemyInRange(m_tile, info);
    if (targets.empty()) {
        // An idle tower holds exactly one interval: it fires as soon as an enemy comes into range,
        // but cannot save up several volleys.
        m_fireTimer = interval;
        return;
    }
    // The remainder is carried over to keep the average rate: with an interval of 0.25 and a timer
    // of 0.27, 0.02 stays. One tick fires one volley at most, so a larger surplus is spent in the
    // following frames.
    m_fireTimer -= interval;
    // A copy: the hits reach observers, which may ask this tower for its values again.
    const SoliderInfo shot = info;
    // An animated level runs an endless loop over its frames and does not turn to its targets.
    if (!shot.animate) {
        TurnTo(targets.front()->getPosition());
    }
    PlayAttackSound();
    // The order of the targets decides the damage: the factors run 1, 0.6, 0.36 and so on.
    float factor = 1.0f;
    for (CEnemy* enemy : targets) {
        enemy->Hurt(this, shot, factor);
        factor = static_cast<float>(factor * kSplashFalloff);
    }
}

void CSolider::TurnTo(const engine::Point& target) {
    const float angle = TouchHelper::GetAngle(getPosition(), target);
    // Doubles the angle and brings it into 0 to 719: -90 (straight up) becomes -180, then 540,
    // which is DIR_UP. The sum is made in 64 bits so that adding 720 cannot overflow an int.
    const int c = static_cast<int>((std::int64_t{Numeric::ToInt(2.0 * angle)} + 720) % 720);
    const Globaldef::DIRECTION facing = Facing(c);
    if (facing != m_direction) {
        m_direction = facing;
        ShowDirectionFrame();
    }
    const CFrameMgr::FrameList* list = m_charFrames->GetFrames(m_direction);
    runAction(engine::Animate::create(engine::Animation::create(*list, kTurnDelay), true));
}

void CSolider::PlayAttackSound() {
    const std::uint32_t now = g_clock();
    // Unsigned subtraction stays right across the wrap: from 4294967000 to 1000 is 1296 ms, still
    // too soon.
    if (now - m_lastAttackSound < kAttackSoundSpacing) {
        return;
    }
    m_lastAttackSound = now;
    CAudio* audio = CAudio::Instance();
    switch (m_kind) {
        case Globaldef::SOLIDER_GUN:
            // Levels 1 to 3 come before the fork, 4 to 6 are the first branch and 7 to 9 the
            // second.
            if (m_level <= 3) {
                audio->Gun1();
            } else if (m_level <= 6) {
                audio->Gun2();
            } else {
                audio->Gun3();
            }
            break;
        case Globaldef::SOLIDER_TANK:
            audio->Tank();
            break;
        case Globaldef::SOLIDER_TOWER:
            audio->Wave();
            break;
        case Globaldef::SOLIDER_ML:
            audio->Missile();
            break;
        default:
            break;
    }
}

// Null brings the system clock back. Passing the returned clock in again undoes the replacement.
CSolider::WallClock CSolider::SetWallClock(WallClock clock) {
    WallClock previous = g_clock;
    g_clock = clock != nullptr ? clock : SystemClock;
    return previous;
}

void CSolider::OnSell() {
    const int sell = GetSoliderInfo().sell_price;
    if (sell != 0) {
        CGData& hub = CGData::Instance();
        hub.SetMoney(hub.GetMoney() + static_cast<float>(sell));
    }
}

void CSolider::OnUpgrade() {
    engine::Node* board = getParent();
    engine::Node* scene = board != nullptr ? board->getParent() : nullptr;
    if (scene == nullptr) {
        return;
    }
    // The dialog gets the level values with the auras of this moment; OnUpgradeClick sums the
    // auras afresh, so the price it charges is the one valid at the click.
    auto* dialog = CSoliderProperty<UpgradeCall>::CreateInstance(
        UpgradeCall(this, &CSolider::OnUpgradeClick), GetRealSoliderInfos(), m_level);
    scene->addChild(dialog);
    dialog->setPosition(DesignPoint(240, 160));
}

void CSolider::OnUpgradeClick(void* /*sender*/, int level) {
    // A copy: paying tells observers, which may ask this tower for its values again.
    SoliderInfo info = LevelEntry(level);
    info.UpdateWithItem(AuraSum());
    CGData& hub = CGData::Instance();
    // Whoever asks, the fee must be covered, and nothing changes once the battle is over.
    if (hub.GetBattleEndFlag() || static_cast<float>(info.price) > hub.GetMoney()) {
        return;
    }
    // Must be read before m_level changes, because IsAssistant looks at the current level.
    const bool wasAssistant = IsAssistant();
    m_level = level;
    m_charFrames = &CFrameMgr::Instance()->GetCharFrames(info.filename);
    ShowDirectionFrame();
    // The mark starts over in each branch: levels 1, 4 and 7 use frame 0, levels 3, 6 and 9 frame
    // 2.
    ShowStar((level - 1) % 3);
    if (info.animate) {
        // The earlier loop never ends by itself; left running, it would set frames in turn with
        // the new one.
        stopAllActions();
        LoopDirection(kUpgradedLoopDelay);
    }
    hub.SetMoney(hub.GetMoney() - static_cast<float>(info.price));
    if (info.assistant) {
        // Overwrites an aura this tower already has, which keeps its place in the table's order.
        RegisterAura(info);
    } else if (wasAssistant) {
        CPropertyTable<Item>::Instance().DelNode(this);
    }
}

void CSolider::ShowDirectionFrame() {
    const CFrameMgr::FrameList* list = m_charFrames->GetFrames(m_direction);
    if (!list->empty()) {
        setDisplayFrame(list->front());
    }
}

void CSolider::LoopDirection(float delay) {
    const CFrameMgr::FrameList* list = m_charFrames->GetFrames(m_direction);
    runAction(engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::create(*list, delay))));
}

void CSolider::ShowStar(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_starFrames->size()) {
        m_star->setDisplayFrame((*m_starFrames)[static_cast<std::size_t>(index)]);
    }
}

void CSolider::RegisterAura(const SoliderInfo& info) const {
    // The circle is stored as numbers and does not follow the tower: a change of range needs
    // another registration.
    const engine::Point& centre = getPosition();
    CPropertyTable<Item>::Instance().AddNode(
        this, PropertyNode<Item>{RangeRadius(info.range), centre.x, centre.y, info.bonus});
}
