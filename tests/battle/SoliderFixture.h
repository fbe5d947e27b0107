// A battle board for the tower tests, at screen scale 2 (a tile is 80 pixels): a running scene
// holding the board at the screen's origin, a 10 x 6 map whose only road is row 2, one road
// entry per column of that row (entry n + 1 starts at column n and leads to the right end), the
// package of the towers, items, skills, energy, sprite frames and font below, a recording sound
// engine, a seeded random source and fresh battle counters.
//
// The content singletons read their files on first use and keep them for the process, so every
// test of this program installs the same package.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/Globaldef.h"
#include "content/GroupInfo.h"
#include "engine/base/Geometry.h"
#include "engine/sound/RecordingSoundEngine.h"
#include "support/EngineFixture.h"
#include "support/TestPackage.h"

class CSoliderMgr;
class CSolider;
class CWave;

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace battletest {

// A tile's centre in board pixels (= screen pixels: the board stands at the origin).
engine::Point Centre(const Globaldef::Point& tile);

class SoliderFixture : public enginetest::EngineFixture {
protected:
    static constexpr int kTile = 80;
    static constexpr int kMapWidth = 10;
    static constexpr int kMapHeight = 6;
    static constexpr int kRoadRow = 2;
    // The one land tile of the map.
    static constexpr Globaldef::Point kLand{8, 4};

    void SetUp() override;
    void TearDown() override;

    // The sound effects played since the last call, in order ("gun1.mp3", ...).
    std::vector<std::string> TakeSounds();

    // A tower built through the manager and put on the board, as the scene does; fails the test
    // when the manager refuses.
    CSolider* Build(CSoliderMgr& manager, Globaldef::SOLIDER_TYPE kind,
                    const Globaldef::Point& tile);

    // An enemy group that stands still on the road at column x (speed 0), count enemies of hp
    // hit points, walking unless fly is set.
    static GroupInfo Standing(int x, int hp, int count = 1, int fly = 0);
    // Ticks the wave until it has spawned n enemies (its delay is 0, each spawn one frame).
    void Spawn(CWave& wave, int n);

    // Touches at a screen point (y upwards).
    void Began(engine::Point at);
    void Ended(engine::Point at);
    void Tap(engine::Point at) {
        Began(at);
        Ended(at);
    }

    engine::Scene* scene = nullptr;
    engine::Node* board = nullptr;
    engine::RecordingSoundEngine* sound = nullptr;
    testsupport::TestPackage package;

private:
    engine::Touch* touch_ = nullptr;
};

}  // namespace battletest
