// A tower's target query on a crowded wave, against the plain query it stands for, in one run:
// the wave walks its slots in spawn order with a squared-distance threshold and stops at the
// tower's splash count; the reference takes the square root of every distance, collects every
// enemy in range and cuts the list afterwards. 300 enemies stand along a straight road; 40
// towers along it ask for their targets, one volley each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/Enemy.h"
#include "battle/Wave.h"
#include "content/MapData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"
#include "foundation/MemoryStream.h"
#include "foundation/ScaleValue.h"
#include "foundation/TouchHelper.h"
#include "state/GData.h"

namespace {

constexpr int kWidth = 60;
constexpr int kEnemies = 300;
constexpr int kTowers = 40;

void Put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    }
}

void PutString(std::string& out, const std::string& text) {
    Put(out, text.size(), 4);
    out += text;
}

// A level map three tiles high with its middle row a road.
void LoadMap() {
    std::string bytes;
    Put(bytes, MapHead::kMagic, 4);
    Put(bytes, MapHead::kVersion, 2);
    Put(bytes, 4, 2);
    PutString(bytes, "battle.txt");
    PutString(bytes, "map.jpg");
    for (const char* name : {"background", "road", "building", "land"}) {
        PutString(bytes, name);
        Put(bytes, kWidth, 4);
        Put(bytes, 3, 4);
        for (int cell = 0; cell < kWidth * 3; ++cell) {
            const bool road = std::string(name) == "road" && cell / kWidth == 1;
            Put(bytes, road ? 1 : 0, 2);
        }
    }
    MemoryStream stream(bytes.data(), static_cast<int>(bytes.size()));
    CMapData::Instance().Load(stream);
}

struct Crowd {
    engine::Node* board;
    std::unique_ptr<CWave> wave;
    std::vector<CEnemy*> enemies;
    std::vector<Globaldef::SoliderInfo> towers;
    std::vector<Globaldef::Point> tiles;
};

Crowd& TheCrowd() {
    static Crowd* crowd = [] {
        LoadMap();
        CGData::Instance().SetAccRate(1);
        CGData::Instance().GetEntries() = {{{0, 1}, {kWidth - 1, 1}, false}};
        auto* c = new Crowd;
        c->board = engine::Node::create();
        c->board->retain();
        c->wave = std::make_unique<CWave>(c->board, 0);
        GroupInfo group;
        group.count = kEnemies;
        group.name = "grunt";
        group.enemy.speed = 1;
        group.enemy.hp = 100;
        group.enemy.fly = 0;
        c->wave->AddGroup(group);
        for (int i = 0; i < kEnemies; ++i) {
            c->wave->tick(1.0f / 64);
        }
        c->wave->GetEnemies(c->enemies);
        const float step = float(ScaleValue(40)) * (kWidth - 1) / kEnemies;
        for (int i = 0; i < kEnemies; ++i) {
            c->enemies[i]->setPosition(step * float(i), float(ScaleValue(60)));
        }
        for (int i = 0; i < kTowers; ++i) {
            Globaldef::SoliderInfo tower;
            tower.range = 1.5f + float(i % 3);
            tower.physical = 10;
            tower.bonus.splash = Unit(float(1 + i % 4), 0);
            c->towers.push_back(tower);
            c->tiles.push_back({(i * kWidth) / kTowers, i % 2 == 0 ? 0 : 2});
        }
        engine::AutoreleasePool::sharedPool()->clear();
        return c;
    }();
    return *crowd;
}

// The query as it would be written plainly: every enemy, a square root each, the whole list.
std::vector<CEnemy*> Reference(const std::vector<CEnemy*>& enemies, const Globaldef::Point& tile,
                               const Globaldef::SoliderInfo& tower) {
    std::vector<CEnemy*> found;
    const float radius = tower.range * float(ScaleValue(40));
    const engine::Point centre = TouchHelper::Convert(tile);
    for (CEnemy* enemy : enemies) {
        const bool hits = enemy->IsFlying() ? tower.fire > 0 : tower.physical > 0;
        if (enemy->IsInMap() && enemy->IsRun() && !enemy->IsInStealth() && enemy->GetHp() > 0 &&
            hits && TouchHelper::Distance(enemy->getPosition(), centre) <= radius) {
            found.push_back(enemy);
        }
    }
    const auto limit = static_cast<std::size_t>(tower.bonus.splash.value);
    found.resize(std::min(found.size(), limit));
    return found;
}

void BM_TowerTargets(benchmark::State& state) {
    Crowd& c = TheCrowd();
    std::size_t hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kTowers; ++i) {
            const std::vector<CEnemy*> targets = c.wave->GetEnemyInRange(c.tiles[i], c.towers[i]);
            hits += targets.size();
            benchmark::DoNotOptimize(targets.data());
        }
    }
    state.counters["targets"] =
        benchmark::Counter(double(hits), benchmark::Counter::kAvgIterations);
}

void BM_TowerTargets_Reference(benchmark::State& state) {
    Crowd& c = TheCrowd();
    std::size_t hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kTowers; ++i) {
            const std::vector<CEnemy*> targets = Reference(c.enemies, c.tiles[i], c.towers[i]);
            hits += targets.size();
            benchmark::DoNotOptimize(targets.data());
        }
    }
    state.counters["targets"] =
        benchmark::Counter(double(hits), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_TowerTargets);
BENCHMARK(BM_TowerTargets_Reference);

}  // namespace

BENCHMARK_MAIN();
