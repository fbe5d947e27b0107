#include "menus/SceneMgr.h"

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <limits>

#include "IbSettings.h"
#include "content/EventData.h"
#include "content/SoliderData.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/Ini.h"
#include "menus/InAppProxy.h"
#include "platform/AdCtrlProxy.h"
#include "platform/DownloadMgr.h"
#include "platform/Enviroment.h"
#include "platform/ShellCommand.h"
#include "state/GData.h"
#include "state/GOptions.h"
#include "state/GStorageData.h"
#include "state/SafeFile.h"

namespace {

engine::Director* TheDirector() {
    return engine::Director::sharedDirector();
}

// The version of the more-games list kept in the storage folder; 0 when there is none.
int StoredMoreGamesVersion() {
    CIni ini(GetSelfStorageFile("More/zzz.txt").c_str());
    CSection* info = ini.GetSection("Info");
    const CRecord* first = info ? info->First() : nullptr;
    return first ? first->ToInt("version") : 0;
}

}  // namespace

// One screen of the table: its analytics page, whether the ad banner shows over it, its
// maker, whether it is pushed over the running scene instead of replacing it, and whether a
// purchase's dialog may show over it (not over the splash, which leads on by itself, nor over
// a battle under way).
struct CSceneMgr::Screen {
    const char* page;
    bool banner;
    SceneMaker SceneMakers::*maker;
    bool pushed;
    bool dialogs;
};

namespace {

using Screen = CSceneMgr::Screen;

constexpr Screen kCompany{"company", false, &SceneMakers::company, false, false};
constexpr Screen kMainMenu{"main", false, &SceneMakers::mainMenu, false, true};
constexpr Screen kBattle{"battle", false, &SceneMakers::battle, false, false};
constexpr Screen kLevels{"level", false, &SceneMakers::levels, false, true};
constexpr Screen kMore{"more", true, &SceneMakers::more, false, true};
constexpr Screen kShop{"shop", false, &SceneMakers::shop, false, true};
constexpr Screen kEquip{"equip", true, &SceneMakers::equip, false, true};
constexpr Screen kSkill{"skill", true, &SceneMakers::skill, false, true};
constexpr Screen kInventory{"inventory", false, &SceneMakers::inventory, false, true};
constexpr Screen kInApp{"inapp", false, &SceneMakers::inApp, true, true};

}  // namespace

std::int64_t CSceneMgr::SystemTime() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

CSceneMgr* CSceneMgr::Instance() {
    static CSceneMgr* manager = new CSceneMgr(GameSceneMakers(), &SystemTime);
    return manager;
}

CSceneMgr::CSceneMgr(const SceneMakers& makers, Clock clock) : m_makers(makers), m_clock(clock) {
    m_runFlag = true;
    engine::FileUtils::setPopupNotify(false);
    m_timeStamp = m_clock();
    srand48(static_cast<long>(m_timeStamp));

    const std::string base = ibsettings::kDownloadBase;
    // Without a folder of its own the game keeps no file at all this run: every name would
    // land in "/" or beside the working directory, and a backup or options file alone would
    // only bring back half of the player's state.
    const bool files = CEnviroment::Instance()->HasSelfStorageDir();
    if (files) {
        // Folder errors are ignored: the folders usually exist.
        mkdir(GetSelfStorageFile("").c_str(), SafeFile::kFolderMode);
        mkdir(GetSelfStorageFile("/More").c_str(), SafeFile::kFolderMode);
        CDownloadMgr::Instance()->Download(
            base + "/a_more.php?" + GetAppQuery() +
                "&version=" + std::to_string(StoredMoreGamesVersion()),
            GetSelfStorageFile("/More/more.zip"));
    } else {
        engine::logPrint("Quarn", "no storage folder: nothing is saved in this run");
        CGOptions::Instance()->SetFileName("");
    }

    CGData& hub = CGData::Instance();
    hub.SetAccRate(1);
    CGStorageData& save = CGStorageData::Instance();
    save.SetFileName(GetSelfStorageFile("save.dat").c_str());
    save.SetBackupFileName((files ? GetWritableFile("save.dat") : std::string()).c_str());
    hub.SetFirstPlay(!save.Load());
    // From here on a purchase result credits the saved money, whatever screen is up.
    CInAppProxy::Instance();

    CDownloadMgr::Instance()->Download(base + "/ap_pelmet.php?" + GetAppQuery(),
                                       GetWritableFile("ap.zip"));
    CSoliderData::Instance();
    CEventData::Instance().Load("event.txt");
}

void CSceneMgr::Run() {
    ShowCompany();
}

void CSceneMgr::OnSceneEnd(engine::Scene* /*scene*/, int code, int /*param*/) {
    SetPlayTime();
    switch (code) {
        case SCENE_MAIN_MENU:
            ShowMainMenu();
            break;
        case SCENE_BATTLE:
            ShowBattle();
            break;
        case SCENE_LEVELS:
            ShowLevels();
            break;
        case SCENE_MORE:
            ShowMore();
            break;
        case SCENE_SHOP:
            ShowShop();
            break;
        case SCENE_EQUIP:
            ShowEquip();
            break;
        case SCENE_SKILL:
            ShowSkill();
            break;
        case SCENE_INVENTORY:
            ShowInventory();
            break;
        case SCENE_INAPP:
            ShowInApp();
            break;
        case SCENE_POP:
            PopScene();
            break;
        default:
            break;
    }
}

void CSceneMgr::SetPlayTime() {
    const std::int64_t now = m_clock();
    if (now <= m_timeStamp) {
        return;
    }
    // The counter saturates instead of wrapping when the clock jumps far ahead.
    std::int32_t& played = CGStorageData::Instance().statistics.values[CStatistics::kPlayTime];
    const std::int64_t total = std::int64_t{played} + (now - m_timeStamp);
    played = static_cast<std::int32_t>(total > std::numeric_limits<std::int32_t>::max()
                                           ? std::numeric_limits<std::int32_t>::max()
                                           : total);
    m_timeStamp = now;
}

void CSceneMgr::Pause() {
    TheDirector()->pause();
    SetPlayTime();
    CGStorageData::Instance().SetDirty(true);
}

void CSceneMgr::Resume() {
    if (m_runFlag) {
        TheDirector()->resume();
    }
    m_timeStamp = m_clock();
}

void CSceneMgr::ShowCompany() {
    Show(kCompany);
}
void CSceneMgr::ShowMainMenu() {
    Show(kMainMenu);
}
void CSceneMgr::ShowBattle() {
    Show(kBattle);
}
void CSceneMgr::ShowLevels() {
    Show(kLevels);
}
void CSceneMgr::ShowMore() {
    Show(kMore);
}
void CSceneMgr::ShowShop() {
    Show(kShop);
}
void CSceneMgr::ShowEquip() {
    Show(kEquip);
}
void CSceneMgr::ShowSkill() {
    Show(kSkill);
}
void CSceneMgr::ShowInventory() {
    Show(kInventory);
}
void CSceneMgr::ShowInApp() {
    Show(kInApp);
}

void CSceneMgr::Show(const Screen& screen) {
    const SceneMaker make = m_makers.*screen.maker;
    if (make == nullptr) {
        return;
    }
    ShellCommand::Send(ShellCommand::kAnalyticsPage, screen.page);
    AdCtrlProxy::Instance()->Enable(screen.banner);
    engine::Scene* scene = make(this);
    CInAppProxy& store = CInAppProxy::Instance();
    if (screen.pushed) {
        m_dialogsUnder = store.DialogsAllowed();
        PushScene(scene);
    } else {
        RunScene(scene);
    }
    // The engine's scene stack keeps it alive from here.
    scene->release();
    store.AllowDialogs(screen.dialogs);
}

void CSceneMgr::RunScene(engine::Scene* scene) {
    if (GetCurScene() != nullptr) {
        TheDirector()->replaceScene(scene);
    } else {
        TheDirector()->runWithScene(scene);
    }
}

void CSceneMgr::PushScene(engine::Scene* scene) {
    TheDirector()->pushScene(scene);
}

void CSceneMgr::PopScene() {
    TheDirector()->popScene();
    CInAppProxy::Instance().AllowDialogs(m_dialogsUnder);
}

engine::Scene* CSceneMgr::GetCurScene() const {
    return TheDirector()->getRunningScene();
}

std::string CSceneMgr::GetAppQuery() {
    const CEnviroment* environment = CEnviroment::Instance();
    return "app=" + environment->GetPackageName() +
           "&scale=" + std::to_string(environment->GetScale()) + "&os=android&type=strategy";
}

std::string GetWritableFile(const std::string& name) {
    // Without a writable directory there is no such file: the name alone would land wherever
    // the process happens to run.
    const std::string dir = engine::FileUtils::getWriteablePath();
    return dir.empty() ? std::string() : dir + name;
}
