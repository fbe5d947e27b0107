// The scene manager over screens of the test's own: start-up work, scene codes, analytics
// pages, the ad banner, the pushed store and the play time, with a clock the test sets.
#include "menus/SceneMgr.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "IbSettings.h"
#include "engine/platform/FileUtils.h"
#include "menus/InAppProxy.h"
#include "platform/DownloadMgr.h"
#include "platform/Enviroment.h"
#include "platform/PurchaseMgr.h"
#include "state/GData.h"
#include "state/GOptions.h"
#include "state/GStorageData.h"
#include "support/EngineFixture.h"
#include "support/FileModes.h"
#include "support/MessageBoxRecorder.h"
#include "support/SamplePack.h"
#include "support/TempDir.h"
#include "support/TestPackage.h"

namespace {

using testsupport::ShownMessage;

// What the test's clock says.
std::int64_t gNow = 0;
// A plain function that reads a variable of the file, so a test can move the time on while the
// manager keeps calling the same pointer.
std::int64_t TestClock() {
    return gNow;
}

// A screen of the test: which one it is (its scene code, 0 for the splash) and its callback.
class FakeScreen : public engine::Scene {
public:
    // The count goes up here and down in the destructor, which lets a test see whether a replaced
    // screen was really freed.
    FakeScreen(int code, CSceneCallBack* callback) : code(code), callback(callback) { ++live; }
    ~FakeScreen() override { --live; }
    static inline int live = 0;
    const int code;
    CSceneCallBack* const callback;
};

// One function is generated for each code, so every entry of the maker table builds a screen that
// can be told apart by its code.
template <int Code>
engine::Scene* MakeFake(CSceneCallBack* callback) {
    return new FakeScreen(Code, callback);
}

// A full table. A test that needs a gap takes this one and sets a single maker to null.
SceneMakers AllFakes() {
    SceneMakers makers;
    makers.company = &MakeFake<0>;
    makers.mainMenu = &MakeFake<SCENE_MAIN_MENU>;
    makers.battle = &MakeFake<SCENE_BATTLE>;
    makers.levels = &MakeFake<SCENE_LEVELS>;
    makers.more = &MakeFake<SCENE_MORE>;
    makers.shop = &MakeFake<SCENE_SHOP>;
    makers.equip = &MakeFake<SCENE_EQUIP>;
    makers.skill = &MakeFake<SCENE_SKILL>;
    makers.inventory = &MakeFake<SCENE_INVENTORY>;
    makers.inApp = &MakeFake<SCENE_INAPP>;
    return makers;
}

// Also the name of the game's folder under the storage folder, see AppFile.
constexpr const char* kPackage = "com.example.towers";

// Gives the manager two roots in a temporary folder: sd as the storage folder and files as the
// writable one. The manager talks to process-wide objects, so SetUp and TearDown reset those by
// hand.
class SceneMgrTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::filesystem::create_directories(temp.file("sd"));
        std::filesystem::create_directories(temp.file("files"));
        CEnviroment::Instance()->Init(temp.file("sd").c_str(), kPackage, "user-1");
        engine::FileUtils::setWriteablePath(temp.file("files/"));
        // The statistics outlive a test. Play time left from an earlier one would be added to the
        // sums checked here.
        CGStorageData::Instance().statistics = CStatistics{};
        // Each test starts at 1000, which is also the seed the start-up test expects.
        gNow = 1000;
    }

    void TearDown() override {
        // Downloads stay pending until answered; the next manager asks again.
        for (const ShownMessage& m : recorder.messages()) {
            if (m.title == "@download@") {
                // A download message is the address, a comma and the target path. The part before
                // the first comma is the address that is reported as failed.
                CDownloadMgr::Instance()->OnComplete(m.text.substr(0, m.text.find(',')), false);
            }
        }
        // From here on the settings go back to fixed values, because popups, dialogs, money, the
        // options file and the writable path are shared by the whole process.
        engine::FileUtils::setPopupNotify(true);
        CInAppProxy::Instance().AllowDialogs(true);
        CGStorageData::Instance().money = CMoney();
        CGOptions::Instance()->SetFileName("options.dat");
        engine::FileUtils::setWriteablePath("");
        EngineFixture::TearDown();
    }

    std::unique_ptr<CSceneMgr> Start(const SceneMakers& makers = AllFakes()) {
        auto manager = std::make_unique<CSceneMgr>(makers, &TestClock);
        // Set after the constructor has run, so Sent leaves out the start-up messages. A test that
        // wants those reads recorder.messages() itself.
        m_seen = recorder.messages().size();
        return manager;
    }

    // The messages since the last call (or since the manager was made).
    std::vector<ShownMessage> Sent() {
        // Reading also consumes: a call whose result is dropped skips everything sent so far, and
        // tests use it that way before the step they check.
        const auto& all = recorder.messages();
        std::vector<ShownMessage> recent(all.begin() + long(m_seen), all.end());
        m_seen = all.size();
        return recent;
    }

    // The running scene once the frame has made the asked-for change.
    FakeScreen* Running() {
        // A scene change is carried out by the next frame, so the running scene is looked up after
        // one step. The cast gives null when no scene runs or it is not a FakeScreen.
        step();
        return dynamic_cast<FakeScreen*>(director()->getRunningScene());
    }

    static int PlayTime() {
        return CGStorageData::Instance().statistics.values[CStatistics::kPlayTime];
    }

    std::string AppFile(const std::string& name) const {
        // The result is sd, the package name and then the given name. A name with its own leading
        // slash gives two slashes in a row, which the start-up test uses for the download target.
        return temp.file("sd/") + kPackage + "/" + name;
    }

    testsupport::TempDir temp;
    testsupport::MessageBoxRecorder recorder;
    testsupport::SamplePack pack;

private:
    // Index of the first recorded message that Sent has not returned yet.
    std::size_t m_seen = 0;
};

// The part of the address that both start-up downloads share. The more-games one adds the list's
// version after it.
std::string Query() {
    return std::string("app=") + kPackage +
           "&scale=" + std::to_string(CEnviroment::Instance()->GetScale()) +
           "&os=android&type=strategy";
}

// Remembers what the hub told while the manager started, with the number of commands sent
// by then.
struct StartWatcher : CGDataCallBack {
    // Joins the hub at once and leaves it in the destructor, so it has to be created before the
    // manager to hear the start-up. It keeps a reference to the recorder, which has to outlive it.
    explicit StartWatcher(const testsupport::MessageBoxRecorder& recorder) : recorder(recorder) {
        CGData::Instance().Join(this);
    }
    ~StartWatcher() override { CGData::Instance().Leave(this); }
    void OnAccRateChanged(int rate) override {
        told.push_back("speed " + std::to_string(rate) + " after " + Sent());
    }
    void OnFirstPlayChanged(bool first) override {
        told.push_back(std::string("first play ") + (first ? "true" : "false") + " after " +
                       Sent());
    }
    // How many commands were out when the hub told something. That number places hub calls and
    // commands in one order, though they are recorded in two lists.
    std::string Sent() const { return std::to_string(recorder.messages().size()); }

    const testsupport::MessageBoxRecorder& recorder;
    std::vector<std::string> told;
};

TEST_F(SceneMgrTest, StartUpRunsInItsOrder) {
    // A speed other than 1 shows that the start-up sets it.
    CGData::Instance().SetAccRate(2);
    // Joined after the speed was set to 2, so the watcher does not record that change.
    StartWatcher watcher(recorder);
    auto manager = Start();

    const std::string base = ibsettings::kDownloadBase;
    EXPECT_EQ(
        recorder.messages(),
        (std::vector<ShownMessage>{{"@download@", base + "/a_more.php?" + Query() + "&version=0," +
                                                      AppFile("/More/more.zip")},
                                   {"@download@", base + "/ap_pelmet.php?" + Query() + "," +
                                                      temp.file("files/") + "ap.zip"}}));
    // Both notices came when one command had been sent, so they fall between the more-games
    // download and the second one.
    EXPECT_EQ(watcher.told,
              (std::vector<std::string>{"speed 1 after 1", "first play true after 1"}));
    EXPECT_FALSE(engine::FileUtils::isPopupNotify());
    EXPECT_TRUE(std::filesystem::is_directory(AppFile("More")));
    EXPECT_EQ(director()->getRunningScene(), nullptr) << "nothing is shown before Run";

    // The number drawn here must equal the first one after seeding with 1000. That shows the seed,
    // and also that the start-up draws nothing after seeding.
    const long next = lrand48();
    srand48(1000);
    EXPECT_EQ(next, lrand48()) << "the random source is seeded with the clock";
}

TEST_F(SceneMgrTest, MoreGamesDownloadCarriesTheStoredListsVersion) {
    std::filesystem::create_directories(AppFile("More"));
    temp.write("sd/" + std::string(kPackage) + "/More/zzz.txt.cpt",
               testsupport::EncipherWithDataKey("Info {\nversion=17\n}\n"));
    auto manager = Start();
    ASSERT_FALSE(recorder.messages().empty());
    // The comma ends the address, so including it makes sure that the version is 17 exactly and
    // not the start of a longer number.
    EXPECT_NE(recorder.messages()[0].text.find("&version=17,"), std::string::npos)
        << recorder.messages()[0].text;
}

TEST_F(SceneMgrTest, FirstPlayIsWhetherNoSaveFileLoaded) {
    struct Case {
        const char* name;
        bool keepPrimary;
        bool keepBackup;
        bool firstPlay;
    };
    const Case cases[] = {
        {"both", true, true, false},
        {"primary only", true, false, false},
        {"backup only", false, true, false},
        {"none", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is made by hand here, because the save is written before a manager exists to
        // make it.
        std::filesystem::create_directories(AppFile(""));
        CGStorageData& save = CGStorageData::Instance();
        save.SetFileName(AppFile("save.dat").c_str());
        save.SetBackupFileName(temp.file("files/save.dat").c_str());
        // Marking the state dirty writes the save and its backup at once. The case then removes
        // the files it does not want.
        save.SetDirty(true);
        if (!c.keepPrimary) {
            std::filesystem::remove(AppFile("save.dat"));
        }
        if (!c.keepBackup) {
            std::filesystem::remove(temp.file("files/save.dat"));
        }
        auto manager = Start();
        EXPECT_EQ(CGData::Instance().GetFirstPlay(), c.firstPlay);
        // Resets the shared state between cases. The temporary folder is a member and stays the
        // same, so each case writes both files anew and removes some again.
        TearDown();
        SetUp();
    }
}

TEST_F(SceneMgrTest, RunShowsTheSplashWithItsPageAndNoBanner) {
    auto manager = Start();
    manager->Run();
    EXPECT_EQ(Sent(),
              (std::vector<ShownMessage>{{"@analytics_page@", "company"}, {"@cmd@", "hide_ad"}}));
    // Read without a step: the first scene runs as soon as Run returns, while later changes wait
    // for a frame.
    FakeScreen* splash = dynamic_cast<FakeScreen*>(director()->getRunningScene());
    ASSERT_NE(splash, nullptr) << "the first scene runs at once";
    EXPECT_EQ(splash->code, 0);
    EXPECT_EQ(splash->callback, manager.get());
}

TEST_F(SceneMgrTest, EachCodeShowsItsScreen) {
    struct Case {
        int code;
        const char* page;
        const char* banner;
    };
    const Case cases[] = {
        {SCENE_MAIN_MENU, "main", "hide_ad"}, {SCENE_BATTLE, "battle", "hide_ad"},
        {SCENE_LEVELS, "level", "hide_ad"},   {SCENE_MORE, "more", "show_ad"},
        {SCENE_SHOP, "shop", "hide_ad"},      {SCENE_EQUIP, "equip", "show_ad"},
        {SCENE_SKILL, "skill", "show_ad"},    {SCENE_INVENTORY, "inventory", "hide_ad"},
    };
    auto manager = Start();
    manager->Run();
    // The cases form a chain: each change is asked for by the screen that the case before it left
    // running.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Sent();
        engine::Scene* asking = director()->getRunningScene();
        manager->OnSceneEnd(asking, c.code, 0);
        EXPECT_EQ(Sent(),
                  (std::vector<ShownMessage>{{"@analytics_page@", c.page}, {"@cmd@", c.banner}}));
        FakeScreen* shown = Running();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->code, c.code);
        EXPECT_EQ(shown->callback, manager.get());
        EXPECT_EQ(director()->getSceneCount(), 1u) << "replaced, not pushed";
        // With the new screen counted, one living screen means that the old one was deleted during
        // the step and not merely taken off the screen.
        EXPECT_EQ(FakeScreen::live, 1) << "the screen left is freed";
    }
}

TEST_F(SceneMgrTest, TheStoreIsPushedAndPopsBackToTheSameScreen) {
    auto manager = Start();
    manager->Run();
    manager->OnSceneEnd(director()->getRunningScene(), SCENE_SKILL, 0);
    FakeScreen* skill = Running();
    ASSERT_NE(skill, nullptr);
    Sent();

    manager->OnSceneEnd(skill, SCENE_INAPP, SCENE_SKILL);
    EXPECT_EQ(Sent(),
              (std::vector<ShownMessage>{{"@analytics_page@", "inapp"}, {"@cmd@", "hide_ad"}}));
    FakeScreen* store = Running();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->code, SCENE_INAPP);
    // Two scenes on the stack: the skill screen stays alive below the store.
    EXPECT_EQ(director()->getSceneCount(), 2u);

    manager->OnSceneEnd(store, SCENE_POP, SCENE_INAPP);
    // Compares addresses, so a newly made skill screen would fail even though it has the same
    // code.
    EXPECT_EQ(Running(), skill) << "the very screen under the store";
    // The skill screen had show_ad when it was first shown. After the pop the banner keeps the
    // hidden state the store gave it.
    EXPECT_TRUE(Sent().empty()) << "the pop sends no page and leaves the banner hidden";
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(SceneMgrTest, CodesOutsideTheTableOnlyCountThePlayTime) {
    auto manager = Start();
    manager->Run();
    manager->OnSceneEnd(director()->getRunningScene(), SCENE_MAIN_MENU, 0);
    FakeScreen* menu = Running();
    Sent();
    // 0 is the code the fake splash carries, and the others lie on either side of the codes that
    // have a screen.
    for (int code : {0, 11, -1}) {
        SCOPED_TRACE(code);
        const int before = PlayTime();
        gNow += 5;
        manager->OnSceneEnd(menu, code, 0);
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(Running(), menu);
        // The 5 seconds count although no screen changes: the time is added before or regardless
        // of the lookup of the code.
        EXPECT_EQ(PlayTime(), before + 5);
    }
}

TEST_F(SceneMgrTest, AScreenWithoutAMakerIsNotShown) {
    SceneMakers makers = AllFakes();
    makers.battle = nullptr;
    auto manager = Start(makers);
    manager->Run();
    manager->OnSceneEnd(director()->getRunningScene(), SCENE_MAIN_MENU, 0);
    FakeScreen* menu = Running();
    Sent();
    // The first change happened while the clock still stood at 1000 and added nothing, so the 3
    // seconds here are the whole play time.
    gNow += 3;
    manager->OnSceneEnd(menu, SCENE_BATTLE, 0);
    EXPECT_TRUE(Sent().empty()) << "no page and no banner for a screen that is not there";
    EXPECT_EQ(Running(), menu);
    EXPECT_EQ(PlayTime(), 3);
}

TEST_F(SceneMgrTest, PlayTimeCountsSlicesUpToEachSceneChange) {
    auto manager = Start();
    manager->Run();
    EXPECT_EQ(PlayTime(), 0) << "the splash counts nothing until it asks for the menu";
    gNow = 1010;
    manager->OnSceneEnd(director()->getRunningScene(), SCENE_MAIN_MENU, 0);
    EXPECT_EQ(PlayTime(), 10);
    // The stamp is 1010 from the change above. Had it moved back to 1004, the next step would add
    // 8 and give 18. Since it stays, 1012 - 1010 adds 2 and gives 12.
    gNow = 1004;  // the clock went back: nothing, and the stamp stays
    manager->SetPlayTime();
    EXPECT_EQ(PlayTime(), 10);
    gNow = 1012;
    manager->SetPlayTime();
    EXPECT_EQ(PlayTime(), 12);
}

TEST_F(SceneMgrTest, PlayTimeSaturatesInsteadOfWrapping) {
    auto manager = Start();
    // Leaves 647 seconds below the largest 32-bit value. The slice added next is itself too large
    // for 32 bits, so the sum has to be limited before it is narrowed.
    CGStorageData::Instance().statistics.values[CStatistics::kPlayTime] = 2147483000;
    gNow += 5000000000;
    manager->SetPlayTime();
    EXPECT_EQ(PlayTime(), 2147483647);
}

TEST_F(SceneMgrTest, TheBackgroundWritesBothSavesAndIsNotPlayed) {
    auto manager = Start();
    manager->Run();
    // Start-up and Run write no save by themselves, so the two files found below come from Pause.
    ASSERT_FALSE(std::filesystem::exists(AppFile("save.dat"))) << "nothing loaded, nothing written";
    gNow = 1007;
    manager->Pause();
    EXPECT_TRUE(director()->isPaused());
    EXPECT_EQ(PlayTime(), 7);
    EXPECT_TRUE(std::filesystem::is_regular_file(AppFile("save.dat")));
    EXPECT_TRUE(std::filesystem::is_regular_file(temp.file("files/save.dat")));

    gNow = 5000;
    // Resume takes a new stamp at 5000. Without it the 4993 seconds since Pause would be counted
    // with the 3 that follow, instead of 7 + 3 = 10.
    manager->Resume();
    EXPECT_FALSE(director()->isPaused());
    gNow = 5003;
    manager->SetPlayTime();
    EXPECT_EQ(PlayTime(), 10) << "the time away is not played";
}

TEST_F(SceneMgrTest, ResumeLeavesTheLoopPausedWithoutTheRunFlag) {
    auto manager = Start();
    manager->Pause();
    // Resume restarts the loop if this flag is set. With it cleared, the pause made above stays.
    manager->SetRunFlag(false);
    manager->Resume();
    EXPECT_TRUE(director()->isPaused());
}

// A shell that hands over no storage folder, an empty one or one relative to the working
// directory: the game makes no folder and writes no file anywhere (no save, backup, options or
// more-games download), says so once and plays on from a fresh state.
TEST_F(SceneMgrTest, WithoutAStorageFolderNothingIsWrittenAnywhere) {
    struct Case {
        const char* what;
        const char* storage;
        const char* package;
    };
    const Case cases[] = {{"never handed over", nullptr, nullptr},
                          {"empty", "", kPackage},
                          {"relative", "sd", kPackage}};
    // Where files would end up if an empty folder were joined with a slash and a name: the root of
    // the file system.
    const char* rooted[] = {"/save.dat", "/save.dat.tmp", "/More", "/com.example.towers"};
    std::vector<bool> before;
    for (const char* path : rooted) {
        // Such paths may already exist on the machine, so the end of the test compares with this
        // state and does not demand that they are absent.
        before.push_back(std::filesystem::exists(path));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new, empty working directory, so that a file written through a relative path shows up
        // in its listing below.
        testsupport::ScratchWorkingDir here;
        CEnviroment::Instance()->Init(c.storage, c.package, "user-1");
        // 70 medals, to which the purchase below adds 40. The sum of 110 shows that crediting
        // works without a place to save.
        CGStorageData::Instance().money = CMoney(0, 70);
        testing::internal::CaptureStderr();
        auto manager = Start();
        manager->Run();
        manager->OnSceneEnd(director()->getRunningScene(), SCENE_MAIN_MENU, 0);
        // Changes an option so that there is something to save. The second toggle after the failed
        // save restores it, since the options are shared.
        CGOptions::Instance()->ToggleSoundFx();
        EXPECT_FALSE(CGOptions::Instance()->Save());
        CGOptions::Instance()->ToggleSoundFx();
        PurchaseMgr::Instance()->onPurchase("com.quarn.ironbulwark2.1", 0);
        // The purchase and the pause both save when a folder is known, so between them and the
        // options this run tries the usual reasons to write.
        manager->Pause();
        const std::string log = testing::internal::GetCapturedStderr();

        EXPECT_EQ(testsupport::Listing(here.folder().path()), std::vector<std::string>{});
        EXPECT_EQ(testsupport::Listing(temp.file("files")), std::vector<std::string>{});
        EXPECT_EQ(testsupport::Listing(temp.file("sd")), std::vector<std::string>{});
        // Goes through the whole record and not through Sent, because the download would be among
        // the start-up messages.
        for (const ShownMessage& m : recorder.messages()) {
            EXPECT_EQ(m.text.find("a_more.php"), std::string::npos) << "no more-games download";
        }
        const std::string line = "Quarn: no storage folder: nothing is saved in this run\n";
        const std::size_t first = log.find(line);
        EXPECT_NE(first, std::string::npos) << log;
        // The search goes on just past the first hit, so a second copy of the line is found
        // wherever it stands.
        EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "said once: " << log;
        EXPECT_TRUE(CGData::Instance().GetFirstPlay()) << "a fresh state";
        EXPECT_EQ(CGStorageData::Instance().money.jewel, 110) << "the game plays on";
        TearDown();
        SetUp();
    }
    for (std::size_t i = 0; i < std::size(rooted); ++i) {
        EXPECT_EQ(std::filesystem::exists(rooted[i]), before[i]) << rooted[i];
    }
}

// Whatever the umask, no one else may put files into the game's folders or change its files.
TEST_F(SceneMgrTest, TheGamesFoldersAndFilesAreNotWritableByOthers) {
    // With no umask the modes passed by the game reach the disk unchanged. Under a usual umask a
    // file created with 0666 would still end up as 0644 and hide the difference.
    const testsupport::ScopedUmask open(0);
    auto manager = Start();
    // Pausing writes the save and the backup, whose modes are checked below.
    manager->Pause();
    EXPECT_EQ(testsupport::ModeOf(AppFile("")), 0755);
    EXPECT_EQ(testsupport::ModeOf(AppFile("More")), 0755);
    EXPECT_EQ(testsupport::ModeOf(AppFile("save.dat")), 0644);
    EXPECT_EQ(testsupport::ModeOf(temp.file("files/save.dat")), 0644);
}

// The store's listener is there from the start-up on: a result on any screen is credited and
// saved at once; its dialog waits while the splash or a battle runs.
TEST_F(SceneMgrTest, APurchaseIsCreditedOnAnyScreenAndItsDialogWaitsForOneThatMayShowIt) {
    constexpr const char* kPack3 = "com.quarn.ironbulwark2.3";
    constexpr const char* kPack1 = "com.quarn.ironbulwark2.1";
    // Starts from no medals, so the sums below are the packs alone: 250, then 290 and 330 with 40
    // each time.
    CGStorageData::Instance().money = CMoney();
    auto manager = Start();
    manager->Run();
    Sent();
    PurchaseMgr::Instance()->onPurchase(kPack3, 0);
    EXPECT_EQ(CGStorageData::Instance().money.jewel, 250);
    // A separate object read from the file, so the check does not see the amount held in memory.
    CGStorageData onDisk;
    ASSERT_TRUE(onDisk.Load(AppFile("save.dat"))) << "saved at once";
    EXPECT_EQ(onDisk.money.jewel, 250);
    EXPECT_EQ(Sent(), (std::vector<ShownMessage>{
                          {"@analytics_event@", std::string("inapp,") + kPack3 + ",0"}}))
        << "no dialog over the splash";

    manager->OnSceneEnd(director()->getRunningScene(), SCENE_MAIN_MENU, 0);
    // The waiting dialog follows the page and the banner of the menu, and it comes with the
    // request for the change, before a frame has run.
    EXPECT_EQ(Sent(), (std::vector<ShownMessage>{{"@analytics_page@", "main"},
                                                 {"@cmd@", "hide_ad"},
                                                 {kPack3, "250 Medals: PURCHASED"}}));

    // Running() takes the step that brings up the menu asked for above, and hands that menu over
    // as the screen asking for the battle.
    manager->OnSceneEnd(Running(), SCENE_BATTLE, 0);
    Sent();
    PurchaseMgr::Instance()->onPurchase(kPack1, 0);
    EXPECT_EQ(CGStorageData::Instance().money.jewel, 290);
    EXPECT_EQ(Sent(), (std::vector<ShownMessage>{
                          {"@analytics_event@", std::string("inapp,") + kPack1 + ",0"}}))
        << "no dialog over a battle";
    manager->OnSceneEnd(Running(), SCENE_LEVELS, 0);
    // The dialog held back during the battle appears with the level screen, and the purchase is
    // not credited a second time: the later total is 290 + 40.
    EXPECT_EQ(Sent(), (std::vector<ShownMessage>{{"@analytics_page@", "level"},
                                                 {"@cmd@", "hide_ad"},
                                                 {kPack1, "40 Medals: PURCHASED"}}));

    // Over the store and back on the screen under it, a dialog shows at once.
    manager->OnSceneEnd(Running(), SCENE_INAPP, SCENE_LEVELS);
    manager->OnSceneEnd(Running(), SCENE_POP, SCENE_INAPP);
    // Called for its step alone, which finishes the pop. Sent then drops what the way through the
    // store produced.
    Running();
    Sent();
    PurchaseMgr::Instance()->onPurchase(kPack1, 0);
    // When a dialog may show, it comes before the analytics event. In the cases above the event
    // was sent at once and the dialog later.
    EXPECT_EQ(Sent(), (std::vector<ShownMessage>{
                          {kPack1, "40 Medals: PURCHASED"},
                          {"@analytics_event@", std::string("inapp,") + kPack1 + ",0"}}));
    EXPECT_EQ(CGStorageData::Instance().money.jewel, 330);
}

TEST(SceneMgrFilesTest, WritableFilesNeedAWritableDirectory) {
    engine::FileUtils::setWriteablePath("/data/files/");
    EXPECT_EQ(GetWritableFile("save.dat"), "/data/files/save.dat");
    // With no directory the name must not come back alone, since save.dat would then be a path
    // relative to the working directory. The empty path is also the value the fixture's TearDown
    // leaves.
    engine::FileUtils::setWriteablePath("");
    EXPECT_EQ(GetWritableFile("save.dat"), "") << "never the process's own folder";
}

}  // namespace
