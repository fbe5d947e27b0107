// The game's navigation hub and start-up worker. Its construction does the start-up work in a
// fixed order (storage folders, the two start-up downloads, the game speed, the save file, the
// first-play flag, the store's purchase listener, the tower definitions, the events).
// Afterwards every change of screen comes here as a scene code: the manager counts the play
// time, reports the page to analytics, switches the ad banner and replaces the running scene
// (the in-app store alone is pushed over the asking screen and popped back). It also counts
// play time across trips to the background, and tells the store over which screens a
// purchase's dialog may show.
#pragma once

#include <cstdint>
#include <string>

#include "menus/SceneMakers.h"
#include "ui/SceneCallBack.h"
#include "ui/SceneCode.h"

namespace engine {
class Scene;
}

class CSceneMgr : public CSceneCallBack {
public:
    // Seconds since the epoch.
    using Clock = std::int64_t (*)();
    static std::int64_t SystemTime();

    // The one manager, made on the heap by the first call (with the game's screens and the
    // system clock) and never freed.
    static CSceneMgr* Instance();

    // Does the start-up work. The game uses Instance(); tests build their own.
    CSceneMgr(const SceneMakers& makers, Clock clock);
    CSceneMgr(const CSceneMgr&) = delete;
    CSceneMgr& operator=(const CSceneMgr&) = delete;

    // Shows the company splash as the first running scene.
    void Run();

    // Counts the play time, then acts on the code (SceneCode); any other code does nothing more.
    void OnSceneEnd(engine::Scene* scene, int code, int param) override;

    // Adds the seconds since the time stamp to the saved play time and moves the stamp to now;
    // nothing while the clock has not passed the stamp.
    void SetPlayTime();
    // The application goes to the background: the frame loop pauses, the play time is counted
    // and the save file and its backup are written at once.
    void Pause();
    // Back in the foreground: the frame loop resumes (while the run flag is set) and the play
    // time restarts from now, so time in the background never counts.
    void Resume();
    void SetRunFlag(bool flag) { m_runFlag = flag; }

    // Each builds its screen with this manager as the callback and shows it, after sending the
    // analytics page and switching the ad banner; nothing for a screen without a maker.
    void ShowCompany();
    void ShowMainMenu();
    void ShowBattle();
    void ShowLevels();
    void ShowMore();
    void ShowShop();
    void ShowEquip();
    void ShowSkill();
    void ShowInventory();
    void ShowInApp();

    // Replaces the running scene, or starts the engine with the scene when none runs yet.
    void RunScene(engine::Scene* scene);
    void PushScene(engine::Scene* scene);
    void PopScene();
    // The engine's running scene; null before the first.
    engine::Scene* GetCurScene() const;

    // The query of both start-up downloads: "app=" + package + "&scale=" + screen scale +
    // "&os=android&type=strategy".
    static std::string GetAppQuery();

    // One row of the manager's screen table (page, banner, maker, pushed or not).
    struct Screen;

private:
    void Show(const Screen& screen);

    std::int64_t m_timeStamp = 0;
    bool m_runFlag = false;
    SceneMakers m_makers;
    Clock m_clock;
    // Whether a purchase's dialog may show over the screen under the pushed store: the store
    // holds the running screen's setting.
    bool m_dialogsUnder = true;
};

// The engine's writable directory with name appended.
std::string GetWritableFile(const std::string& name);
