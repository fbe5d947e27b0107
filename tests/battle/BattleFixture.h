// The battle's test bench: the game's screen scale 2 (a tile is 80 board units), a running
// scene with a board at the origin, the battle sheet's frames, a level map drawn by the test, a
// recording sound engine, the hub's battle values put back to a fresh battle (speed 1, 20
// lives, no gold, medals, entries or auras, an empty bag), lrand48 seeded, and a fixed 1/64 s
// frame.
//
// The frame manager keeps every list it built for the process, so the sheet (every frame any
// battle test uses, see BattleFixture.cpp) and the item table are loaded once, before the
// first test asks for a frame, and never emptied.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/sound/RecordingSoundEngine.h"
#include "support/EngineFixture.h"

namespace battletest {

using enginetest::kFrame;

class BattleTest : public enginetest::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads a level map whose road layer is drawn as rows, the top row first: '#' is road.
    static void LoadRoads(std::initializer_list<std::string_view> rows);
    // The board point at the centre of tile (x, y).
    static engine::Point Centre(int x, int y);
    // Frames that take seconds, rounded up to whole frames.
    static int Frames(float seconds);

    // The effects played since the last call, without their extension (".mp3").
    std::vector<std::string> TakeSounds();

    engine::Scene* scene = nullptr;
    engine::Node* board = nullptr;
    engine::RecordingSoundEngine* sound = nullptr;
};

}  // namespace battletest
