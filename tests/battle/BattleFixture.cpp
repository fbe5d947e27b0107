/*
 * Builds the surroundings each battle test runs in. A sheet of single-coloured frames and an item
 * table are read once per process and shared, while SetUp gives every test fresh hub values, an
 * empty bag, a recording sound engine and a new scene with a board node. State that outlives a
 * test in the singletons is therefore reset at the start of the next one. A test can then lay out
 * a road map with LoadRoads, turn tiles and seconds into positions and frame counts, and collect
 * the effects played with TakeSounds.
 */
#include "BattleFixture.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "battle/PropertyTable.h"
#include "content/ItemData.h"
#include "content/MapData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SheetDescription.h"
#include "foundation/MemoryStream.h"
#include "foundation/TouchHelper.h"
#include "platform/Enviroment.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "support/MapFile.h"
#include "support/PictureWriter.h"
#include "support/SheetWriter.h"
#include "support/TestPackage.h"
#include "ui/FrameMgr.h"

namespace battletest {
namespace {

struct SheetFrame {
    std::string name;
    int width;
    int height;
};

// Numbered frames name1.png .. nameN.png of one size.
void Numbered(std::vector<SheetFrame>& frames, const std::string& name, int n, int w, int h) {
    for (int i = 1; i <= n; ++i) {
        frames.push_back({name + std::to_string(i) + ".png", w, h});
    }
}

// Every frame of the battle tests. Enemies: "grunt" walks with two frames per direction,
// "flyer" has its down frames only (the others borrow them).
std::vector<SheetFrame> BattleFrames() {
    std::vector<SheetFrame> frames;
    for (const char* dir : {"l", "r", "u", "d"}) {
        // Makes eight frames in all, from grunt_l_1.png to grunt_d_2.png.
        Numbered(frames, std::string("grunt_") + dir + "_", 2, 20, 30);
    }
    Numbered(frames, "flyer_d_", 1, 24, 24);
    frames.push_back({"hp1.png", 30, 4});
    frames.push_back({"hp2.png", 28, 2});
    frames.push_back({"hp3.png", 28, 2});
    frames.push_back({"arrow.png", 8, 2});
    frames.push_back({"spark.png", 16, 4});
    Numbered(frames, "shell", 4, 6, 6);
    Numbered(frames, "beam", 5, 16, 4);
    Numbered(frames, "bombeffect", 3, 10, 10);
    Numbered(frames, "eff_critical", 2, 10, 10);
    Numbered(frames, "eff_freeze", 4, 20, 20);
    Numbered(frames, "eff_fire", 4, 20, 20);
    Numbered(frames, "angry", 2, 10, 10);
    Numbered(frames, "flash", 4, 10, 10);
    frames.push_back({"jewel.png", 10, 10});
    frames.push_back({"sword.png", 40, 20});
    Numbered(frames, "laser_bomb", 8, 30, 30);
    frames.push_back({"laser_line.png", 6, 100});
    frames.push_back({"bomb_jet.png", 40, 20});
    Numbered(frames, "bomb_blow", 5, 30, 30);
    frames.push_back({"empty.png", 2, 2});
    return frames;
}

// Item 1 ("sword") is a drop; items 2 to 6 are the bonus items of the tower tests' levels
// (SoliderFixture), which read the same process-wide table.
constexpr std::string_view kItems = R"(item1 {
name=Sword, filename=sword
}
item2 {
name=Shrapnel, equip_type=9, splash=3
}
item3 {
name=Pulse Slow, equip_type=9, monster_speed_prob=100, monster_speed_time=2, monster_speed=-30
}
item4 {
name=Radar Aura, equip_type=9, range=1, anti_stealth=1
}
item5 {
name=Command Aura, equip_type=9, range=2, speed_pc=50, critical=10, physical_pc=20, splash=2
}
item6 {
name=Storm, equip_type=9, poison=5, poison_time=4, poison_prob=20, splash=2, dazzle_prob=30, dazzle_time=1.5, monster_speed=-30, monster_speed_time=2, monster_speed_prob=100
}
)";

// The sheet as res1, the first of the frame manager's sheets, and the item table, both read
// once through a package.
void LoadContentOnce() {
    // The static's initialiser runs on the first call only and its outcome is kept, so a failed
    // load is not retried and fails every later test too. The lambda returns a bool because ASSERT
    // macros need a function returning void.
    static const bool loaded = [] {
        // The game's one screen scale: a tile is 80 board units.
        CEnviroment::Instance()->SetScreenSize(960, 640);
        constexpr testsupport::Rgba kColour{200, 120, 40, 255};
        const testsupport::SolidSheet sheet = testsupport::layOutSolidSheet(
            BattleFrames(), [&](std::size_t) { return kColour; }, kColour);
        const std::vector<uint8_t> png = testsupport::writePng(sheet.picture);
        testsupport::TestPackage package;
        package.addFile("res1.png",
                        std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        package.addFile("res1.plist", testsupport::writeSheetDescription(sheet.frames));
        package.addEnciphered("item.txt", kItems);
        if (!package.install()) {
            return false;
        }
        // The first use of each service reads its files, so both must come after the install and
        // before the lambda returns, when the package is destroyed.
        CFrameMgr::Instance();
        CItemData::Instance();
        return true;
    }();
    ASSERT_TRUE(loaded);
}

}  // namespace

void BattleTest::SetUp() {
    EngineFixture::SetUp();
    LoadContentOnce();
    auto recorder = std::make_unique<engine::RecordingSoundEngine>();
    // The plain pointer is taken before ownership moves to the sound engine's shared slot; it is
    // valid only as long as this recorder stays the shared one.
    sound = recorder.get();
    engine::SoundEngine::setShared(std::move(recorder));

    CGData& hub = CGData::Instance();
    hub.SetAccRate(1);
    hub.SetWave(0);
    hub.SetLife(20);
    hub.SetMoney(0);
    hub.SetJewel(0);
    hub.SetMapPos(0, 0);
    // The hub outlives each test, so entries added by an earlier one would still be listed here.
    hub.GetEntries().clear();
    CGStorageData::Instance().items = CItems();
    CPropertyTable<Item>::Instance().Clear();
    // A fixed seed makes the drand48 family return the same sequence in every test, whatever ran
    // before.
    srand48(7);

    scene = runScene();
    board = engine::Node::create();
    scene->addChild(board);
}

// The pool is emptied twice: first of what the test left in it, while the engine is still up, and
// then of anything the base teardown added.
void BattleTest::TearDown() {
    engine::AutoreleasePool::sharedPool()->clear();
    EngineFixture::TearDown();
    engine::AutoreleasePool::sharedPool()->clear();
}

void BattleTest::LoadRoads(std::initializer_list<std::string_view> rows) {
    testsupport::MapFileSpec spec;
    // The width is read from the first row, so at least one row is required. For example, the rows
    // "####" and "...." give a map 4 wide and 2 high, and the three empty layers take the same
    // size.
    const int w = static_cast<int>(rows.begin()->size());
    const int h = static_cast<int>(rows.size());
    spec.layers.push_back(testsupport::MapLayerSpec::Empty("background", w, h));
    spec.layers.push_back(testsupport::MapLayerSpec::FromRows("road", rows));
    spec.layers.push_back(testsupport::MapLayerSpec::Empty("building", w, h));
    spec.layers.push_back(testsupport::MapLayerSpec::Empty("land", w, h));
    const std::string bytes = spec.Bytes();
    MemoryStream stream(bytes.data(), static_cast<int>(bytes.size()));
    // The map replaces the one in the shared CMapData and stays there after the test, so a test
    // that depends on roads has to load its own.
    ASSERT_TRUE(CMapData::Instance().Load(stream));
}

engine::Point BattleTest::Centre(int x, int y) {
    return TouchHelper::Convert(Globaldef::Point{x, y});
}

int BattleTest::Frames(float seconds) {
    // Rounds up to whole frames, taking off a small tolerance so that float error adds no extra
    // one: a quotient of 32.00001 gives 32, while 32.5 gives 33.
    return static_cast<int>(std::ceil(seconds / kFrame - 1e-4));
}

std::vector<std::string> BattleTest::TakeSounds() {
    std::vector<std::string> played;
    for (const std::string& call : sound->calls()) {
        if (call.starts_with("effect ")) {
            // Skips the 7 characters of the prefix and cuts at the first dot, so "effect shot.wav"
            // becomes "shot"; a name without a dot is kept whole.
            std::string name = call.substr(7);
            name = name.substr(0, name.find('.'));
            played.push_back(name);
        }
    }
    // Calls of other kinds are dropped as well, and the next TakeSounds returns only effects
    // played after this one.
    sound->clear();
    return played;
}

}  // namespace battletest
