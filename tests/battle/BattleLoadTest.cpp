// A battle whose level map or battle file cannot be read: a box says so, nothing of the battle
// is built or stored, and the box's button, a tap anywhere or the back key leads to level
// select. Battle 1-2, with the services read from the sample pack first and a package that
// holds only the map and its battle file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "BattleSceneFixture.h"
#include "battle/EnergyPool.h"
#include "battle/LoadFailBox.h"
#include "content/SkillData.h"
#include "content/SoliderData.h"
#include "engine/texture/TextureCache.h"
#include "platform/KeyDispatch.h"
#include "state/GStorageData.h"
#include "support/MapFile.h"
#include "support/TestPackage.h"
#include "ui/FrameMgr.h"
#include "ui/Label.h"
#include "ui/MenuItemFrame.h"
#include "ui/SceneCode.h"

namespace battlescene {
namespace {

using engine::Point;

constexpr const char* kBattleFile = "battle1-2.txt";
constexpr const char* kBattle =
    "init {\nmoney=100, life=15\n}\nentry {\nfrom=0|1, to=3|1\n}\n"
    "wave1 {\nname=infantry, count=2, interval=1, speed=1, hp=10, money=5\n}\n";

std::string MapBytes() {
    testsupport::MapFileSpec map =
        testsupport::MapFileSpec::FromRows({"....", "####"}, {"....", "...."}, {"....", "...."});
    map.battle = kBattleFile;
    return map.Bytes();
}

std::string CutShort(const std::string& bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

// What the package holds under a name: nothing, or these bytes as they are (a ".cpt" file).
struct Entry {
    std::optional<std::string> bytes;
};
Entry Missing() {
    return {};
}
Entry Enciphered(const std::string& plain) {
    return {testsupport::EncipherWithDataKey(plain)};
}
Entry Raw(const std::string& bytes) {
    return {bytes};
}

class BattleLoadTest : public BattleSceneTest {
public:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // The services read the sample; the package then holds only the map and its battle.
        CFrameMgr::Instance();
        CSkillData::Instance();
        CSoliderData::Instance();
        CEnergyPool::Instance();
        ASSERT_NE(engine::TextureCache::sharedTextureCache()->addImage(CLabel::kDefaultFont),
                  nullptr);
    }
    // Starts battle 1-2 over a package of the two entries.
    void StartWith(const Entry& map, const Entry& battleFile) {
        director()->end();
        ResetProgress();
        SkipTutorial();
        scenes.requests.clear();
        package = std::make_unique<testsupport::TestPackage>();
        if (map.bytes) {
            package->addFile("level1-2.map.cpt", *map.bytes);
        }
        if (battleFile.bytes) {
            package->addFile(std::string(kBattleFile) + ".cpt", *battleFile.bytes);
        }
        ASSERT_TRUE(package->install());
        CGData::Instance().SetMoney(7);
        CGData::Instance().SetLife(3);
        sound->clear();
        Start(1, 2, 0);
    }
    CLoadFailBox* Box() const {
        for (engine::Node* child : battle->getChildren()) {
            if (auto* box = dynamic_cast<CLoadFailBox*>(child)) {
                return box;
            }
        }
        return nullptr;
    }
    bool Saved() const { return std::filesystem::exists(temp.file("save.dat")); }

    std::unique_ptr<testsupport::TestPackage> package;
};

TEST_F(BattleLoadTest, WhatCannotBeReadShowsTheBoxAndBuildsNothing) {
    struct Case {
        const char* what;
        Entry map;
        Entry battleFile;
    } cases[] = {
        {"no map", Missing(), Enciphered(kBattle)},
        {"a map cut short", Enciphered(CutShort(MapBytes())), Enciphered(kBattle)},
        {"a map file cut short", Raw(CutShort(testsupport::EncipherWithDataKey(MapBytes()))),
         Enciphered(kBattle)},
        {"a map that is no map", Enciphered("not a level map at all"), Enciphered(kBattle)},
        {"a map that deciphers to nothing", Raw("12345678"), Enciphered(kBattle)},
        {"no battle file", Enciphered(MapBytes()), Missing()},
        {"a battle file cut short", Enciphered(MapBytes()),
         Raw(CutShort(testsupport::EncipherWithDataKey(kBattle)))},
        {"a battle file that deciphers to nothing", Enciphered(MapBytes()), Raw("garbage!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(c.map, c.battleFile);
        CLoadFailBox* box = Box();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getZOrder(), CBaseScene::kMenuZOrder + 1);
        EXPECT_EQ(box->getPosition(), Point(480, 320));
        EXPECT_EQ(LabelTexts(box),
                  (std::vector<std::string>{"SORRY", "The battle could not", "be loaded."}));
        ASSERT_NE(box->GetButton(1), nullptr);
        EXPECT_EQ(box->GetButton(2), nullptr);
        // Nothing of the battle: no board, bars, wave or music, and the hub as it was.
        EXPECT_EQ(battle->GetMap(), nullptr);
        EXPECT_EQ(battle->GetBattleData(), nullptr);
        EXPECT_EQ(battle->GetWave(), nullptr);
        EXPECT_EQ(battle->GetTowerBar(), nullptr);
        EXPECT_FLOAT_EQ(CGData::Instance().GetMoney(), 7);
        EXPECT_EQ(CGData::Instance().GetLife(), 3);
        for (const std::string& call : sound->calls()) {
            EXPECT_FALSE(call.starts_with("music")) << call;
        }
        Wait(1);
        EXPECT_TRUE(scenes.requests.empty()) << "the box waits for its answer";
        Tap(Point(480, 320));
        Wait(1);
        EXPECT_EQ(scenes.requests, (std::vector<std::pair<int, int>>{{int(SCENE_LEVELS), 0}}));
        EXPECT_FALSE(Saved()) << "nothing is stored";
        const Campaign* campaign = CGStorageData::Instance().battleResult.GetCampaign(1, 0);
        ASSERT_NE(campaign, nullptr);
        const BattleResult* result = campaign->GetResult(2);
        EXPECT_TRUE(result == nullptr || !result->IsComplete());
        EXPECT_EQ(CGStorageData::Instance().money.jewel, 0);
    }
}

TEST_F(BattleLoadTest, TheButtonAnyTapAndTheBackKeyLeadToLevelSelect) {
    struct Case {
        const char* what;
        std::function<void(BattleLoadTest&)> answer;
    } cases[] = {
        {"its button", [](BattleLoadTest& t) { t.Tap(ScreenPoint(t.Box()->GetButton(1))); }},
        {"a tap on the picture", [](BattleLoadTest&) { Tap(Point(480, 500)); }},
        {"a tap in a corner", [](BattleLoadTest&) { Tap(Point(10, 10)); }},
        {"where the tower bar would be", [](BattleLoadTest&) { Tap(Point(830, 40)); }},
        {"the back key",
         [](BattleLoadTest&) { KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey); }},
        {"the back key twice",
         [](BattleLoadTest&) {
             KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
             KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith(Missing(), Missing());
        ASSERT_NE(Box(), nullptr);
        Wait(1);  // the box has faded in
        TakeSounds();
        c.answer(*this);
        const std::vector<std::string> played = TakeSounds();
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.front(), "click");
        EXPECT_TRUE(scenes.requests.empty()) << "not before the box has faded out";
        Wait(0.6f);
        EXPECT_EQ(scenes.requests, (std::vector<std::pair<int, int>>{{int(SCENE_LEVELS), 0}}));
        EXPECT_TRUE(battle->IsClosing());
        EXPECT_FALSE(Saved());
    }
}

// A battle file that asks for more enemies than a battle may have is held at the bound, and the
// log names the file the map gave.
TEST_F(BattleLoadTest, ABattleFileHeldAtTheEnemyBoundIsNamedInTheLog) {
    const std::string horde =
        "init {\nmoney=100, life=15\n}\nentry {\nfrom=0|1, to=3|1\n}\n"
        "wave1 {\nname=infantry, count=20000, interval=1, speed=1, hp=10, money=5\n}\n";
    testing::internal::CaptureStderr();
    StartWith(Enciphered(MapBytes()), Enciphered(horde));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_NE(log.find(std::string("battle file ") + kBattleFile + " asks for more enemies"),
              std::string::npos)
        << log;
}

}  // namespace
}  // namespace battlescene
