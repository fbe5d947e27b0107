// A package whose first level map is cut short, played through the native entries: the battle
// shows a box saying it could not be loaded instead of a blank screen, and the back key leads
// to level select with nothing of the battle stored.
#include <gtest/gtest.h>

#include <string>

#include "GameHarness.h"
#include "battle/BattleScene.h"
#include "battle/LoadFailBox.h"
#include "menus/LevelScene.h"
#include "platform/KeyDispatch.h"
#include "state/GStorageData.h"
#include "support/SamplePack.h"
#include "support/TempDir.h"
#include "support/ZipBuilder.h"

namespace {

constexpr const char* kFirstMap = "assets/large/level1-1.map.cpt";
constexpr int kSecond = 64;

// A copy of the sample pack whose entry `cut` keeps only the first half of its bytes.
bool CopySampleCutting(const std::string& cut, const std::string& to) {
    testsupport::ZipBuilder copy;
    bool found = false;
    for (testsupport::ZipFile& file :
         testsupport::ReadZip(testsupport::SamplePack::ArchivePath())) {
        if (file.name == cut) {
            file.bytes.resize(file.bytes.size() / 2);
            found = true;
        }
        copy.add(file.name, file.bytes);
    }
    EXPECT_TRUE(found) << cut;
    return found && copy.write(to);
}

TEST(LoadFailure, AFirstMapCutShortShowsTheBoxAndTheBackKeyLeadsToLevelSelect) {
    testsupport::TempDir folder;
    const std::string package = folder.file("cut.apk");
    ASSERT_TRUE(CopySampleCutting(kFirstMap, package));
    e2e::GameHarness game;
    game.UsePackage(package);
    game.StartBattle(1, 1, 0);
    ASSERT_FALSE(HasFatalFailure());
    CBattleScene* battle = game.SceneAs<CBattleScene>();
    EXPECT_EQ(battle->GetMap(), nullptr);
    const CLoadFailBox* box = nullptr;
    for (engine::Node* child : battle->getChildren()) {
        box = box != nullptr ? box : dynamic_cast<const CLoadFailBox*>(child);
    }
    ASSERT_NE(box, nullptr) << "a box says the battle could not be loaded";
    // The box waits for its answer.
    game.Step(3 * kSecond);
    ASSERT_EQ(game.Scene(), battle);

    EXPECT_TRUE(game.Key(KeyDispatch::kBackKey));
    ASSERT_GT(game.StepUntil<CLevelScene>(kSecond), 0);
    const Campaign* campaign = CGStorageData::Instance().battleResult.GetCampaign(1, 0);
    ASSERT_NE(campaign, nullptr);
    const BattleResult* result = campaign->GetResult(1);
    EXPECT_TRUE(result == nullptr || (!result->IsComplete() && result->lost == 0))
        << "no result of the battle";
    CGStorageData saved;
    if (saved.Load(game.AppFile("save.dat"))) {
        const BattleResult* stored = saved.battleResult.GetCampaign(1, 0)->GetResult(1);
        EXPECT_TRUE(stored == nullptr || (!stored->IsComplete() && stored->lost == 0));
    }
}

}  // namespace
