// The battle scene's test bench, on the sample pack: the game's screen scale 2 (a 960 by 640
// view, tiles of 80 pixels), a recording sound engine and command recorder, the save file in a
// temporary folder, fresh saved progress (no battle won, no skill learned, no medals), lrand48
// seeded, and the fixed 1/64 s frame. The scene is built as the scene manager builds it and
// run as the director's scene; touches go through the director's dispatcher at screen points
// (y upwards).
//
// The services of the game (tower and skill definitions, the frame manager and its sheets,
// the energy pool) read the installed sample pack on first use and keep it for the process, so
// these tests never share a process with tests that install other content (ctest runs each
// case alone).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/BattleScene.h"
#include "content/Globaldef.h"
#include "engine/base/Geometry.h"
#include "engine/sound/RecordingSoundEngine.h"
#include "support/EngineFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/SamplePack.h"
#include "support/TempDir.h"
#include "support/TouchInput.h"
#include "ui/SceneCallBack.h"

class CBarItem;

namespace battlescene {

using enginetest::kFrame;

// The scene requests a screen makes: scene code and parameter.
class SceneRequests : public CSceneCallBack {
public:
    void OnSceneEnd(engine::Scene*, int code, int param) override {
        requests.emplace_back(code, param);
    }
    std::vector<std::pair<int, int>> requests;
};

class BattleSceneTest : public enginetest::EngineFixture, public testsupport::TouchInput {
protected:
    void SetUp() override;
    void TearDown() override;

    // Fresh saved progress and hub values, lrand48 seeded; SetUp does it, a table of cases
    // between its cases (after ending the director).
    void ResetProgress();
    // Selects the battle in the hub and builds and runs its scene.
    CBattleScene* Start(int campaign = 1, int battle = 1, int level = 0);
    // Counts a battle of another campaign as won at the easiest level, so that the first
    // battle runs without its tutorial and its own result stays unwon.
    static void SkipTutorial();
    // The player has learned that level of a skill.
    static void Learn(Globaldef::SKILL_TYPE skill, int level = 1);

    // The texts of the node's labels, in the order of its children.
    static std::vector<std::string> LabelTexts(const engine::Node* node);
    // The screen point at the centre of a node (a bar item, a button).
    static engine::Point ScreenPoint(const engine::Node* node);
    // The screen point at the centre of a board tile, and the point whose drag aims at the tile
    // (one row below it).
    engine::Point TileOnScreen(int x, int y) const;
    engine::Point AimAt(int x, int y) const { return TileOnScreen(x, y - 1); }
    // The bar items of the tower bar (kinds 0 to 4) and of the skill bar.
    CBarItem* TowerItem(int kind) const;
    CBattleScene::CMagicItem* MagicItem(int n) const;
    // Drags the kind's icon onto the tile.
    void PlaceTower(int kind, int x, int y);
    // Closes the wave popup with a touch on an empty corner of the board.
    void ClosePopup();

    void step(int frames = 1) { EngineFixture::step(frames); }
    // Seconds of fixed frames, rounded up.
    void Wait(float seconds);

    // The ad banner commands ("show_ad", "hide_ad") since the last call.
    std::vector<std::string> TakeAdCommands();
    // The effects played since the last call, without their ".mp3".
    std::vector<std::string> TakeSounds();

    testsupport::TempDir temp;
    testsupport::MessageBoxRecorder commands;
    SceneRequests scenes;
    engine::RecordingSoundEngine* sound = nullptr;
    CBattleScene* battle = nullptr;

private:
    testsupport::SamplePack m_pack;
    std::size_t m_commandsTaken = 0;
};

}  // namespace battlescene
