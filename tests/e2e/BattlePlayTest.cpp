// Battle 1-1 of the sample pack played through the native entries, as the shell reports touches:
// from the main menu the scene manager loads the map, the first battle's tutorial is tapped
// through, towers are dragged from the tower bar onto the board as the gold comes in, and the
// battle is won; and, without a tower, lost. Each ends with its result in the save file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHarness.h"
#include "battle/BattleScene.h"
#include "battle/EnemyInfoNode.h"
#include "battle/ResultNode.h"
#include "content/Globaldef.h"
#include "engine/director/Director.h"
#include "foundation/TouchHelper.h"
#include "platform/Native.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "ui/Bar.h"

namespace {

using testsupport::ShownMessage;

constexpr int kSecond = 64;

// The tiles where the guns go, best first: inside the road's loop and along its last legs.
constexpr Globaldef::Point kGunTiles[] = {{5, 5}, {7, 3}, {5, 3},  {9, 3}, {3, 3},
                                          {7, 1}, {3, 5}, {10, 3}, {6, 2}, {2, 3}};

class BattlePlayTest : public ::testing::Test {
protected:
    // Starts the game, steps to the main menu, and asks the scene manager for battle 1-1 at the
    // easiest level, as level select does.
    void ToBattle() {
        game.StartBattle(1, 1, 0);
        game.TakeCommands();
    }
    CBattleScene* Battle() const { return game.SceneAs<CBattleScene>(); }

    // A scene point as the surface's pixel (the 960 x 640 surface is the view, y downwards).
    static engine::Point Surface(const engine::Point& scene) {
        return engine::Point(scene.x, 640 - scene.y);
    }
    void Down(const engine::Point& at) {
        const engine::Point p = Surface(at);
        Native::TouchesBegin(0, p.x, p.y);
    }
    void Move(const engine::Point& at) {
        const engine::Point p = Surface(at);
        const int id = 0;
        Native::TouchesMove(1, &id, &p.x, &p.y);
    }
    void Up(const engine::Point& at) {
        const engine::Point p = Surface(at);
        Native::TouchesEnd(0, p.x, p.y);
    }
    void Tap(const engine::Point& at) {
        Down(at);
        game.Step();
        Up(at);
        game.Step();
    }

    static engine::Point OnScreen(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // Drags the gun icon to the finger point one row below the tile, over a few frames.
    void DragGun(const Globaldef::Point& tile) {
        const engine::Point from = OnScreen(Battle()->GetTowerBar()->GetItems().at(0));
        const engine::Point to =
            TouchHelper::ToScreen(TouchHelper::Convert(Globaldef::Point{tile.x, tile.y - 1}));
        Down(from);
        game.Step();
        for (int i = 1; i <= 4; ++i) {
            Move(from + (to - from) * (float(i) / 4));
            game.Step();
        }
        Up(to);
        game.Step();
    }
    // Taps through the tutorial: the first of the four panels comes with the scene, each tap
    // shows the next, and the tap on the last starts the first wave.
    void PassTutorial() {
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(Battle()->IsInHelp()) << i;
            Tap(engine::Point(100, 400));
        }
        ASSERT_FALSE(Battle()->IsInHelp());
        ASSERT_NE(Battle()->GetWave(), nullptr);
    }
    // Steps until the result panel shows, building guns whenever the gold covers the next one
    // (when build is set); the frames taken, or -1.
    int PlayToEnd(bool build, int limitSeconds) {
        std::size_t next = 0;
        for (int frame = 0; frame < limitSeconds * kSecond; ++frame) {
            if (Battle()->GetResult() != nullptr) {
                return frame;
            }
            CBattleScene::CSoliderItem* gun = dynamic_cast<CBattleScene::CSoliderItem*>(
                Battle()->GetTowerBar()->GetItems().at(0));
            if (build && next < std::size(kGunTiles) && gun->IsEnabled() &&
                (Battle()->GetPopup() == nullptr || !Battle()->GetPopup()->isVisible())) {
                DragGun(kGunTiles[next++]);
                continue;
            }
            game.Step();
        }
        return -1;
    }
    std::vector<std::string> AdCommands() {
        std::vector<std::string> ads;
        for (const ShownMessage& m : game.TakeCommands()) {
            if (m.title == "@cmd@") {
                ads.push_back(m.text);
            }
        }
        return ads;
    }

    e2e::GameHarness game;
};

TEST_F(BattlePlayTest, GunsOnTheBoardWinTheFirstBattle) {
    ToBattle();
    PassTutorial();
    EXPECT_EQ(AdCommands(), std::vector<std::string>{"show_ad"}) << "the first wave's popup";
    ASSERT_GT(PlayToEnd(true, 600), 0);
    const CResultNode::Param& result = Battle()->GetResult()->GetParam();
    EXPECT_TRUE(result.victory);
    EXPECT_GE(result.rank, 1);
    EXPECT_GE(result.medals, 2);
    EXPECT_GE(Battle()->GetSoliderMgr().GetSoliders().size(), 4u);
    // The banner came with every popup and went with it, and comes with the result.
    const std::vector<std::string> ads = AdCommands();
    ASSERT_FALSE(ads.empty());
    EXPECT_EQ(ads.back(), "show_ad");

    // The save file holds the won battle and the medals.
    CGStorageData saved;
    ASSERT_TRUE(saved.Load(game.AppFile("save.dat")));
    const BattleResult* won = saved.battleResult.GetCampaign(1, 0)->GetResult(1);
    EXPECT_TRUE(won->IsComplete());
    EXPECT_EQ(won->lost, 20 - won->left);
    EXPECT_EQ(saved.money.jewel, CGStorageData::Instance().money.jewel);
    EXPECT_GE(saved.money.jewel, result.medals);

    // The next touch asks for level select, with the battle's code.
    Tap(engine::Point(480, 320));
    EXPECT_TRUE(Battle() == nullptr || Battle()->IsClosing());
}

TEST_F(BattlePlayTest, WithoutATowerTheBattleIsLost) {
    ToBattle();
    PassTutorial();
    ASSERT_GT(PlayToEnd(false, 900), 0);
    const CResultNode::Param& result = Battle()->GetResult()->GetParam();
    EXPECT_FALSE(result.victory);
    EXPECT_EQ(result.rank, 0);
    EXPECT_EQ(CGData::Instance().GetLife(), 0);
    EXPECT_EQ(result.medals, 0) << "nothing was killed, so no medal was picked up";
    CGStorageData saved;
    ASSERT_TRUE(saved.Load(game.AppFile("save.dat")));
    const BattleResult* lost = saved.battleResult.GetCampaign(1, 0)->GetResult(1);
    EXPECT_FALSE(lost->IsComplete());
    EXPECT_EQ(lost->lost, 20);
}

}  // namespace
