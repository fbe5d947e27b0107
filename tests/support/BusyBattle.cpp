#include "support/BusyBattle.h"

#include <cstdint>
#include <iterator>
#include <vector>

#include "battle/BattleScene.h"
#include "battle/EnergyPool.h"
#include "battle/Enemy.h"
#include "battle/Map.h"
#include "battle/Wave.h"
#include "content/MapData.h"
#include "engine/director/Director.h"
#include "foundation/TouchHelper.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "support/SampleBattle.h"
#include "support/TouchInput.h"

namespace testsupport {
namespace {

constexpr float kFrame = 1.0f / 64;
constexpr int kCampaign = 1;
constexpr int kBattle = 4;
// The sample's walking kinds, in turn.
constexpr const char* kKinds[] = {"infantry", "scout", "jeep", "armor", "medic", "spy"};
// The enemies come over this many seconds and walk 1.2 tiles a second (half a second a tile at
// speed 1), so that they spread over the first ten tiles of the road and none reaches its end
// within the next five seconds.
constexpr float kSpawnSeconds = 8;
constexpr float kSpeed = 0.6f;
constexpr std::int32_t kEndlessHp = 1000000000;
constexpr int kMagics[] = {Globaldef::SKILL_FLAME, Globaldef::SKILL_FREEZE, Globaldef::SKILL_BOMB};

// Every free tile of the board, column by column.
std::vector<Globaldef::Point> FreeTiles(const CBattleScene& battle) {
    std::vector<Globaldef::Point> tiles;
    const CMapData& map = CMapData::Instance();
    for (int x = 0; x < int(map.GetWidth()); ++x) {
        for (int y = 0; y < int(map.GetHeight()); ++y) {
            if (battle.CanPlaceSolider({x, y})) {
                tiles.push_back({x, y});
            }
        }
    }
    return tiles;
}

}  // namespace

BusyBattle::BusyBattle(int enemies, int towers) {
    // The three magics learned.
    for (int magic : kMagics) {
        CGStorageData::Instance().gameData.skills[magic] = 1;
    }
    CGData& hub = CGData::Instance();
    hub.SetAccRate(1);
    m_scene = RunSampleBattle(kCampaign, kBattle, 7);
    engine::Director::sharedDirector()->update(kFrame);
    TouchInput::Tap(TouchHelper::ToScreen(TouchHelper::Convert(Globaldef::Point{1, 6})));

    // The towers on free tiles spread over the board, the five kinds in turn.
    hub.SetMoney(1e7f);
    const std::vector<Globaldef::Point> free = FreeTiles(*m_scene);
    for (int i = 0; i < towers && !free.empty(); ++i) {
        const std::size_t at = std::size_t(i) * free.size() / std::size_t(towers);
        m_scene->OnAddSolider(i % 5, free[at]);
    }
    // The enemies after the first wave's own (which the towers soon kill): its first group's,
    // in the sample's kinds in turn.
    CWave* wave = m_scene->GetWave();
    const GroupInfo first = wave->GetGroupInfos().front();
    for (int i = 0; i < enemies; ++i) {
        GroupInfo group = first;
        group.name = kKinds[std::size_t(i) % std::size(kKinds)];
        group.count = 1;
        group.interval = kSpawnSeconds / float(enemies);
        group.entry = 0;
        group.enemy.hp = kEndlessHp;
        group.enemy.speed = kSpeed;
        wave->AddGroup(group);
    }
    hub.SetLife(100);
    while (wave->GetSpawned() < int(wave->GetTotal())) {
        update();
    }
}

int BusyBattle::enemiesOnBoard() const {
    std::vector<CEnemy*> enemies;
    return m_scene->GetWave() != nullptr ? m_scene->GetWave()->GetEnemies(enemies) : 0;
}

int BusyBattle::towers() const {
    return int(m_scene->GetSoliderMgr().GetSoliders().size());
}

void BusyBattle::update() {
    if (m_frame % 64 == 0) {
        std::vector<CEnemy*> enemies;
        if (m_scene->GetWave() != nullptr && m_scene->GetWave()->GetEnemies(enemies) > 0) {
            // A full pool pays for any of them, with the casts still on their way.
            CEnergyPool& pool = CEnergyPool::Instance();
            pool.Add(float(pool.GetMaxEnergy()));
            const float energy = pool.GetEnergy();
            const std::size_t queued = m_scene->GetMagicQueue().m_que.size();
            const int magic = kMagics[(m_frame / 64) % 3];
            m_scene->OnMagic(magic, TouchHelper::Convert(enemies.front()->getPosition()));
            // The missile pays at once; the laser and the bombing run queue until they strike.
            ++m_magicsCast;
            if (pool.GetEnergy() < energy || m_scene->GetMagicQueue().m_que.size() > queued) {
                ++m_magicsTaken;
            }
        }
    }
    ++m_frame;
    engine::Director::sharedDirector()->update(kFrame);
}

}  // namespace testsupport
