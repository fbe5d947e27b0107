// The tower tests' bench, over the battle bench (scale 2: a tile is 80 board units; a running
// scene with the board at the origin; a recording sound engine; lrand48 seeded): a 10 x 6 map
// whose only road is row 2 and whose one land tile is (8, 4), one road entry per column of that
// row (entry x + 1 starts at column x and leads to the right end), the towers, skills, energy,
// sprite frames and font below, and a fresh battle: no tower built, no aura, no bonus.
//
// The content singletons and the frame manager keep what they first read for the process, so
// the towers' files and frames are loaded once, beside the battle bench's (whose item table
// holds the towers' level items).
#pragma once

#include "BattleFixture.h"
#include "content/Globaldef.h"
#include "content/GroupInfo.h"
#include "engine/base/Geometry.h"

class CSoliderMgr;
class CSolider;
class CWave;

namespace towertest {

using battletest::kFrame;

class SoliderFixture : public battletest::BattleTest {
protected:
    static constexpr int kMapWidth = 10;
    static constexpr int kMapHeight = 6;
    static constexpr int kRoadRow = 2;
    static constexpr Globaldef::Point kLand{8, 4};

    void SetUp() override;
    void TearDown() override;

    using BattleTest::Centre;
    static engine::Point Centre(const Globaldef::Point& tile) {
        return BattleTest::Centre(tile.x, tile.y);
    }

    // A tower built through the manager and put on the board at z-order 1, as the scene does,
    // with its price added to the gold first (the gold ends as it was); fails the test when the
    // manager refuses.
    CSolider* Build(CSoliderMgr& manager, Globaldef::SOLIDER_TYPE kind,
                    const Globaldef::Point& tile);

    // A group of count enemies of hp hit points standing on the road at column x (speed 0),
    // walking unless fly is set.
    static GroupInfo Standing(int x, int hp, int count = 1, int fly = 0);
    // Ticks the wave until it has spawned n enemies (with no delay, one a frame).
    static void Spawn(CWave& wave, int n);

    // A touch that begins and ends at a screen point (y upwards), through the dispatcher.
    void Tap(engine::Point at);
};

}  // namespace towertest
