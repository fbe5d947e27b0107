/*
 * Gives the tower tests a battle with known towers, skills, energy and map. The content files, the
 * sprite sheet and the font are built in memory and loaded once per process, while SetUp resets
 * the shared state and loads the map again for each test. Build, Standing, Spawn and Tap are the
 * steps the tests are written with: they place a tower, describe enemies that do not move, run a
 * wave until those are out, and send a touch. The tests work out their expected values from the
 * tables here, so a changed number has to be followed there.
 */
#include "SoliderFixture.h"

#include <algorithm>
#include <string_view>

#include "battle/EnergyPool.h"
#include "battle/PropertyTable.h"
#include "battle/Solider.h"
#include "battle/SoliderMgr.h"
#include "battle/Wave.h"
#include "content/MapData.h"
#include "content/SkillData.h"
#include "content/SoliderData.h"
#include "engine/sprite/SheetDescription.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchSet.h"
#include "foundation/MemoryStream.h"
#include "state/GData.h"
#include "state/GOptions.h"
#include "state/GStorageData.h"
#include "support/MapFile.h"
#include "support/PictureWriter.h"
#include "support/SheetWriter.h"
#include "support/TestPackage.h"

namespace towertest {

namespace {

// Levels 1 to 3, then branch 1 (4 to 6) and branch 2 (7 to 9) of each kind. The level items 2
// to 6 are in the battle bench's item table.
constexpr std::string_view kSoliders = R"(gun {
name=Gun, filename=gun, speed=1, range=2, physical=100, fire=100, price=100, sell_price=60
name=Gun, filename=gun, speed=1, range=2, physical=120, fire=100, price=50, sell_price=90
name=Gun, filename=gun, speed=1.5, range=2.5, physical=150, fire=100, price=80, sell_price=138
name=Heavy Gun, filename=heavy, speed=1.5, range=3, physical=200, fire=150, critical=10, price=120, sell_price=210
name=Heavy Gun, filename=heavy, speed=1.5, range=3, physical=250, fire=150, critical=10, price=130, sell_price=282
name=Heavy Gun, filename=heavy, speed=1.5, range=3, physical=300, fire=150, critical=20, price=140, sell_price=354
name=Rapid Gun, filename=rapid, speed=3, range=2.5, physical=150, fire=100, price=150, sell_price=216
name=Rapid Gun, filename=rapid, speed=4, range=2.5, physical=150, fire=100, price=160, sell_price=300
name=Rapid Gun, filename=rapid, speed=5, range=2.5, physical=150, fire=100, price=170, sell_price=390
}
tank {
name=Tank, filename=tank, can_attack_fly=false, speed=1, range=3, physical=100, price=200, sell_price=120, item=2
name=Tank, filename=tank, can_attack_fly=false, speed=1, range=3, physical=110, price=100, sell_price=180, item=2
name=Tank, filename=tank, can_attack_fly=false, speed=1, range=3, physical=120, price=100, sell_price=240, item=2
name=Tank, filename=tank, can_attack_fly=false, speed=1, range=3, physical=130, price=100, sell_price=300, item=2
name=Tank, filename=tank, can_attack_fly=false, speed=1, range=3, physical=140, price=100, sell_price=360, item=2
name=Tank, filename=tank, can_attack_fly=false, speed=1, range=3, physical=150, price=100, sell_price=420, item=2
name=Tank, filename=tank, can_attack_fly=false, speed=1, range=3, physical=130, price=100, sell_price=300, item=2
name=Tank, filename=tank, can_attack_fly=false, speed=1, range=3, physical=140, price=100, sell_price=360, item=2
name=Tank, filename=tank, can_attack_fly=false, speed=1, range=3, physical=150, price=100, sell_price=420, item=2
}
tower {
name=Pulse, filename=pulse, speed=1, range=2, physical=50, price=80, sell_price=48, item=3
name=Pulse, filename=pulse, speed=1, range=2, physical=50, price=80, sell_price=96, item=3
name=Pulse, filename=pulse, speed=1, range=2, physical=50, price=80, sell_price=144, item=3
name=Storm, filename=pulse, speed=1, range=2, physical=50, critical=10, price=80, sell_price=192, item=6
name=Storm, filename=pulse, speed=1, range=2, physical=50, price=80, sell_price=240, item=6
name=Storm, filename=pulse, speed=1, range=2, physical=50, price=80, sell_price=288, item=6
name=Pulse, filename=pulse, speed=1, range=2, physical=50, price=80, sell_price=192, item=3
name=Pulse, filename=pulse, speed=1, range=2, physical=50, price=80, sell_price=240, item=3
name=Pulse, filename=pulse, speed=1, range=2, physical=50, price=80, sell_price=288, item=3
}
ml {
name=Launcher, filename=ml, animate=true, speed=1, range=2, physical=100, fire=100, price=150, sell_price=90
name=Launcher, filename=ml, animate=true, speed=1, range=2, physical=100, fire=100, price=150, sell_price=180
name=Launcher, filename=ml, animate=true, speed=1, range=2, physical=100, fire=100, price=150, sell_price=270
name=Launcher, filename=ml, animate=true, speed=1, range=2, physical=100, fire=100, price=150, sell_price=360
name=Launcher, filename=ml, animate=true, speed=1, range=2, physical=100, fire=100, price=150, sell_price=450
name=Launcher, filename=ml, animate=true, speed=1, range=2, physical=100, fire=100, price=150, sell_price=540
name=Launcher, filename=ml, animate=true, speed=1, range=2, physical=100, fire=100, price=150, sell_price=360
name=Launcher, filename=ml, animate=true, speed=1, range=2, physical=100, fire=100, price=150, sell_price=450
name=Launcher, filename=ml, animate=true, speed=1, range=2, physical=100, fire=100, price=150, sell_price=540
}
radar {
name=Radar, filename=radar, assistant=1, range=2, price=80, sell_price=48, item=4
name=Radar, filename=radar, assistant=1, range=2, price=60, sell_price=84, item=4
name=Radar, filename=radar, assistant=1, range=2, price=90, sell_price=138, item=4
name=Command, filename=radar, assistant=1, range=2.5, price=130, sell_price=216, item=5
name=Command, filename=radar, assistant=1, range=2.5, price=170, sell_price=318, item=5
name=Command, filename=radar, assistant=1, range=2.5, price=230, sell_price=456, item=5
name=Sentry, filename=radar, speed=1, range=2, physical=10, fire=10, price=130, sell_price=216
name=Sentry, filename=radar, speed=1, range=2, physical=10, fire=10, price=170, sell_price=318
name=Sentry, filename=radar, speed=1, range=2, physical=10, fire=10, price=230, sell_price=456
}
)";

// The two passive skills carry a fixed amount and a percent. The others name their texture, icon
// and offset first, followed by one row per level, so the bomb has two levels and flame and freeze
// one each. In these rows hire_price is the energy a cast costs.
constexpr std::string_view kSkills = R"(energy_skill {
maxenergy=60, maxenergy_pc=10
}
gather_skill {
gatherenergy=1, gatherenergy_pc=50
}
flame_skill {
texture=eff_flame, icon=flame_icon, pos=0|1
hire_price=30, range=2, physical=100, fire=100
}
freeze_skill {
texture=eff_laser, icon=freeze_icon
hire_price=50, range=1.5, dazzle_prob=100, dazzle_time=2
}
bomb_skill {
texture=eff_bomb, icon=bomb_icon, pos=1|2
hire_price=80, range=2, physical=300
hire_price=90.5, range=2.5, physical=400
}
)";

// Tests count on a start of 100 out of 300 and a gain of 1 a second, as in 396 and 132 for the
// learned energy skill.
constexpr std::string_view kEnergy = R"(energy {
max=300, init=100, drain=1
}
)";

struct FrameSize {
    std::string name;
    int width;
    int height;
};

// The order matters only for the colours: AddSheet derives a frame's colour from its place in this
// list.
std::vector<FrameSize> Frames() {
    std::vector<FrameSize> frames;
    // Only the gun has pictures for all eight directions, two frames each, which makes 16.
    for (const char* dir : {"l", "r", "u", "d", "ul", "ur", "dl", "dr"}) {
        for (int n = 1; n <= 2; ++n) {
            frames.push_back(
                {std::string("gun_") + dir + "_" + std::to_string(n) + ".png", 20, 20});
        }
    }
    // These towers have frames for the left direction only. The launcher has three of them, the
    // tank, pulse and radar a single one.
    for (const char* name :
         {"heavy_l_1", "heavy_l_2", "rapid_l_1", "rapid_l_2", "ml_l_1", "ml_l_2", "ml_l_3",
          "tank_l_1", "pulse_l_1", "radar_l_1", "star1", "star2", "star3"}) {
        frames.push_back({std::string(name) + ".png", 20, 20});
    }
    frames.push_back({"upgradedlg.png", 600, 500});
    for (const char* name : {"Upgrade1", "Upgrade2", "Upgrade3", "Close1"}) {
        frames.push_back({std::string(name) + ".png", 120, 50});
    }
    for (const char* name : {"sellicon1", "upgradeicon1", "upgradechoose"}) {
        frames.push_back({std::string(name) + ".png", 60, 60});
    }
    return frames;
}

// The sheet "tower": the frames above side by side.
void AddSheet(testsupport::TestPackage& package) {
    const testsupport::SolidSheet sheet =
        testsupport::layOutSolidSheet(Frames(), [](std::size_t i) {
            // The list has 37 frames, so red runs from 10 to 46: it fits a byte and gives every
            // frame a colour of its own.
            return testsupport::Rgba{uint8_t(10 + i), 90, 200};
        });
    // Held in a local because the string_view below only points at the bytes; the cast is needed
    // since the view takes chars.
    const std::vector<uint8_t> png = testsupport::writePng(sheet.picture);
    package.addFile("tower.png",
                    std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    package.addFile("tower.plist", testsupport::writeSheetDescription(sheet.frames));
}

// "char.png": one 40 x 40 cell per character from the space to "z".
void AddFont(testsupport::TestPackage& package) {
    // From the space (32) to "z" (122) there are 91 characters, so the picture is 3640 pixels
    // wide, all opaque white.
    const testsupport::Picture picture(40 * ('z' - ' ' + 1), 40, {255, 255, 255, 255});
    const std::vector<uint8_t> png = testsupport::writePng(picture);
    package.addFile("char.png",
                    std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

// Three grids of six rows by ten columns. The first draws one straight road across its fourth row,
// and the third marks a single cell. SetUp places its entries by kRoadRow and kMapWidth, so the
// road and those constants have to change together.
testsupport::MapFileSpec Map() {
    return testsupport::MapFileSpec::FromRows(
        {"..........", "..........", "..........", "##########", "..........", ".........."},
        {"..........", "..........", "..........", "..........", "..........", ".........."},
        {"..........", "........1.", "..........", "..........", "..........", ".........."});
}

// The towers' files, frames and font, read once for the process.
void LoadContentOnce() {
    // A function's static is initialised once, so later tests reuse the result, and a failed load
    // is remembered and not tried again.
    static const bool loaded = [] {
        testsupport::TestPackage package;
        package.addEnciphered("solider.txt", kSoliders);
        package.addEnciphered("skill.txt", kSkills);
        package.addEnciphered("energy.txt", kEnergy);
        AddSheet(package);
        AddFont(package);
        if (!package.install()) {
            return false;
        }
        // Called for their first use alone, while the package is installed and still alive, so
        // that they read its files. Used any earlier, they would have been set up without them.
        CSoliderData::Instance();
        CSkillData::Instance();
        CEnergyPool::Instance();
        // The font is loaded only if the sheet was; either failure makes the whole load count as
        // failed.
        return engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
                   "tower.plist", "tower.png") &&
               engine::TextureCache::sharedTextureCache()->addImage("char.png") != nullptr;
    }();
    // ASSERT_TRUE returns without a value and cannot stand in the lambda, which returns a bool.
    // Checked here, a failed load is reported by each test that uses the fixture.
    ASSERT_TRUE(loaded);
}

}  // namespace

void SoliderFixture::SetUp() {
    BattleTest::SetUp();
    LoadContentOnce();
    // The call flips the setting, so it is made only when the sound is off; otherwise it would
    // silence the effects.
    if (CGOptions::Instance()->GetSoundFx() == 0) {
        CGOptions::Instance()->ToggleSoundFx();
    }

    CGStorageData& saved = CGStorageData::Instance();
    // Learned skills and equipment from an earlier test would change prices, levels and damage, so
    // both go back to blank.
    saved.gameData.Reset();
    for (CEquipUnit& unit : saved.equipUnits) {
        unit = CEquipUnit();
    }
    CGData& hub = CGData::Instance();
    hub.SetItem(Item());
    hub.ToggleItemUpdate();  // the towers' levels follow the empty bonus
    hub.SetBattleEndFlag(false);
    // One entry per column, in column order, each leading to the right end of the road; Standing
    // relies on this order to pick a column. The last entry starts on its own end tile, which is
    // no road at all, and an enemy without a road is never placed. Standing enemies therefore
    // belong in the columns before it.
    for (int x = 0; x < kMapWidth; ++x) {
        hub.GetEntries().push_back({{x, kRoadRow}, {kMapWidth - 1, kRoadRow}, false});
    }
    // Tower counts and auras live outside the board and would otherwise carry over into this test.
    Globaldef::SoliderCount::Instance().Reset();
    CPropertyTable<Item>::Instance().Clear();

    // The stream is given only a pointer and a length, so the bytes stay in a local until Load is
    // done.
    const std::string map = Map().Bytes();
    MemoryStream stream(map.data(), static_cast<int>(map.size()));
    ASSERT_TRUE(CMapData::Instance().Load(stream));
}

void SoliderFixture::TearDown() {
    BattleTest::TearDown();
    // Cleared last, after the base has taken the battle down. The table knows owners by address,
    // and an aura left behind would go on adding its bonus to towers of a later test.
    CPropertyTable<Item>::Instance().Clear();
}

CSolider* SoliderFixture::Build(CSoliderMgr& manager, Globaldef::SOLIDER_TYPE kind,
                                const Globaldef::Point& tile) {
    // The tower's price is handed over for it, so the test's gold is the same afterwards.
    CGData& hub = CGData::Instance();
    const float gold = hub.GetMoney();
    const std::vector<Globaldef::SoliderInfo>& levels =
        CSoliderData::Instance().GetSoliderInfo(kind);
    // For a gun and 50 gold the hub holds 150, and buying the tower brings it back to 50. A kind
    // without levels adds 0, as front() must not be called on an empty list.
    hub.SetMoney(gold + static_cast<float>(levels.empty() ? 0 : levels.front().GetPrice()));
    CSolider* solider = manager.AddSolider(kind, tile);
    // An EXPECT, because ASSERT cannot be used in a function that returns a value. The test goes
    // on, and the caller receives null.
    EXPECT_NE(solider, nullptr) << "tile " << tile.x << "," << tile.y;
    if (solider != nullptr) {
        board->addChild(solider, 1);
    } else {
        // Nothing was bought, so the advance is taken back.
        hub.SetMoney(gold);
    }
    return solider;
}

GroupInfo SoliderFixture::Standing(int x, int hp, int count, int fly) {
    GroupInfo group;
    group.count = count;
    group.name = "grunt";
    // Entries are counted from 1 here, while SetUp's list starts at column 0: column 4 is entry 5.
    group.entry = x + 1;
    // Speed 0 keeps the enemy on its entry tile, so its distance to towers and casts stays as the
    // test set it.
    group.enemy.speed = 0.0f;
    group.enemy.hp = hp;
    group.enemy.fly = fly;
    return group;
}

void SoliderFixture::Spawn(CWave& wave, int n) {
    // Stops at the frame in which the last enemy appears, so no further time passes for the test.
    // The limit, 12 frames for 5 enemies, ends the loop if the wave does not deliver, and the
    // check below then fails.
    for (int frame = 0; frame < 2 * n + 2 && wave.GetSpawned() < n; ++frame) {
        wave.tick(kFrame);
    }
    ASSERT_EQ(wave.GetSpawned(), n);
}

void SoliderFixture::Tap(engine::Point at) {
    engine::Touch* touch = engine::Touch::create();
    // Touches count y from the top of the 640-unit view and the tests count it from the bottom, so
    // y = 100 is sent as 540.
    touch->setTouchInfo(0, at.x, 640 - at.y);
    engine::TouchSet set;
    set.add(touch);
    // Began and ended carry the same touch at the same place, which makes it a tap without a move.
    director()->getTouchDispatcher()->touchesBegan(set, nullptr);
    director()->getTouchDispatcher()->touchesEnded(set, nullptr);
}

}  // namespace towertest
