/*
 * Sets up and drives a battle scene for the tests. SetUp installs a recording sound engine and
 * resets the progress, Start writes the selection to the hub and runs a scene for it, and the
 * point helpers turn bar items and tiles into places to touch. The bar helpers use battle
 * unchecked, so Start must come first. The Take functions then return what was recorded since
 * their last call.
 */
#include "BattleSceneFixture.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "battle/Map.h"
#include "engine/base/AutoreleasePool.h"
#include "foundation/TouchHelper.h"
#include "platform/Enviroment.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "ui/Bar.h"
#include "ui/Label.h"

namespace battlescene {

void BattleSceneTest::SetUp() {
    EngineFixture::SetUp();
    ASSERT_TRUE(m_pack.installed());
    CEnviroment::Instance()->SetScreenSize(960, 640);
    auto recorder = std::make_unique<engine::RecordingSoundEngine>();
    // Taken before the move below empties recorder; sound only borrows the engine and must not
    // delete it.
    sound = recorder.get();
    engine::SoundEngine::setShared(std::move(recorder));
    ResetProgress();
}

void BattleSceneTest::ResetProgress() {
    CGStorageData& store = CGStorageData::Instance();
    store.SetFileName(temp.file("save.dat").c_str());
    store.SetBackupFileName(temp.file("backup.dat").c_str());
    store.money = CMoney();
    store.items = CItems();
    store.shopItems = CShopItems();
    store.battleResult = CBattleResult();
    store.gameData.Reset();

    CGData& hub = CGData::Instance();
    hub.SetAccRate(1);
    hub.SetJewel(0);
    srand48(11);
}

void BattleSceneTest::TearDown() {
    engine::AutoreleasePool::sharedPool()->clear();
    EngineFixture::TearDown();
    // Releases whatever the base teardown itself left in the pool, too late for the first clear.
    engine::AutoreleasePool::sharedPool()->clear();
    battle = nullptr;
}

CBattleScene* BattleSceneTest::Start(int campaign, int battleNumber, int level) {
    CGData& hub = CGData::Instance();
    hub.SetCampaign(campaign);
    hub.SetBattle(battleNumber);
    hub.SetLevel(level);
    battle = new CBattleScene(&scenes);
    director()->runWithScene(battle);
    // Drops the reference held since new, so the director alone keeps the scene alive and battle
    // dangles once it lets go.
    battle->release();
    return battle;
}

void BattleSceneTest::SkipTutorial() {
    CGStorageData::Instance().battleResult.GetCampaign(2, 0)->SetResult(1, BattleResult(20, 0));
}

void BattleSceneTest::Learn(Globaldef::SKILL_TYPE skill, int level) {
    CGStorageData::Instance().gameData.skills[skill] = std::uint8_t(level);
}

std::vector<std::string> BattleSceneTest::LabelTexts(const engine::Node* node) {
    std::vector<std::string> texts;
    for (engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<CLabel*>(child)) {
            texts.push_back(label->GetString());
        }
    }
    return texts;
}

engine::Point BattleSceneTest::ScreenPoint(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

engine::Point BattleSceneTest::TileOnScreen(int x, int y) const {
    // The board's pan counts: with the board at (80, 80), tile (0, 0) is at (120, 120), not (40,
    // 40).
    return TouchHelper::ToScreen(TouchHelper::Convert(Globaldef::Point{x, y}));
}

CBarItem* BattleSceneTest::TowerItem(int kind) const {
    return battle->GetTowerBar()->GetItems().at(std::size_t(kind));
}

CBattleScene::CMagicItem* BattleSceneTest::MagicItem(int n) const {
    return dynamic_cast<CBattleScene::CMagicItem*>(
        battle->GetSkillBar()->GetItems().at(std::size_t(n)));
}

void BattleSceneTest::PlaceTower(int kind, int x, int y) {
    Drag(ScreenPoint(TowerItem(kind)), AimAt(x, y));
}

void BattleSceneTest::ClosePopup() {
    // The upper left of the board: no bar, no tower.
    Tap(TileOnScreen(1, 6));
}

void BattleSceneTest::Wait(float seconds) {
    // The small subtraction keeps a rounding error from adding a frame: 2 s is 128 frames even if
    // the quotient lands just above 128, while 0.1 s, 6.4 frames, still becomes 7.
    step(int(std::ceil(seconds / kFrame - 1e-4)));
}

std::vector<std::string> BattleSceneTest::TakeAdCommands() {
    std::vector<std::string> ads;
    const auto& all = commands.messages();
    for (std::size_t i = m_commandsTaken; i < all.size(); ++i) {
        if (all[i].title == "@cmd@") {
            ads.push_back(all[i].text);
        }
    }
    m_commandsTaken = all.size();
    return ads;
}

std::vector<std::string> BattleSceneTest::TakeSounds() {
    std::vector<std::string> played;
    for (const std::string& call : sound->calls()) {
        if (call.starts_with("effect ")) {
            // Skips the seven characters of "effect ", then cuts at the first dot: "effect
            // click.mp3" gives "click".
            std::string name = call.substr(7);
            played.push_back(name.substr(0, name.find('.')));
        }
    }
    // This drops the music calls too, so check those before calling here.
    sound->clear();
    return played;
}

}  // namespace battlescene
