// The screens' tests run on the sample pack at the game's screen scale (2, a 960 by 640 view),
// with a fresh saved progress whose save file and backup go to a temporary folder, the commands
// to the shell recorded, a recording sound engine for the click sound and the fixture itself as
// the scene manager, which records what the screens ask for.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/EventData.h"
#include "content/ItemData.h"
#include "content/SkillData.h"
#include "content/SoliderData.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/sound/RecordingSoundEngine.h"
#include "engine/touch/Touch.h"
#include "foundation/Audio.h"
#include "foundation/ScaleValue.h"
#include "platform/Enviroment.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "support/EngineFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/SamplePack.h"
#include "support/TempDir.h"
#include "support/TouchInput.h"
#include "ui/SceneCallBack.h"

namespace menutest {

using testsupport::ShownMessage;
using Messages = std::vector<ShownMessage>;

struct Request {
    int code;
    int param;
    friend bool operator==(const Request&, const Request&) = default;
};
using Requests = std::vector<Request>;

inline void PrintTo(const Request& r, std::ostream* os) {
    *os << "{code " << r.code << ", param " << r.param << "}";
}

// Puts every record of the saved progress back to a new save's.
inline void ResetSavedProgress() {
    CGStorageData& saved = CGStorageData::Instance();
    saved.money = CMoney();
    saved.items = CItems();
    saved.shopItems = CShopItems();
    std::fill(std::begin(saved.equipUnits), std::end(saved.equipUnits), CEquipUnit());
    saved.battleResult = CBattleResult();
    saved.gameData = CGameData();
    saved.statistics = CStatistics();
    saved.purchaseData = CPurchaseData();
}

class MenuFixture : public enginetest::EngineFixture,
                    public testsupport::TouchInput,
                    public CSceneCallBack {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(pack.installed());
        CEnviroment::Instance()->SetScreenSize(960, 640);
        auto recorder = std::make_unique<engine::RecordingSoundEngine>();
        sound = recorder.get();
        engine::SoundEngine::setShared(std::move(recorder));
        CAudio::Instance();
        sound->clear();

        // The content of the process, read from the sample pack once, as at start-up (the item
        // table offers its first shop items to the saved shop list, which the reset empties).
        static const bool loaded = [] {
            CItemData::Instance();
            CSkillData::Instance();
            CSoliderData::Instance();
            CEventData::Instance().Load("event.txt");
            return true;
        }();
        ASSERT_TRUE(loaded);
        ResetSavedProgress();
        CGStorageData& saved = CGStorageData::Instance();
        saved.SetFileName(temp.file("save.dat").c_str());
        saved.SetBackupFileName(temp.file("backup.dat").c_str());
        CGData& hub = CGData::Instance();
        hub.SetItem(Item());
        hub.SetLevel(0);
        hub.SetCampaign(1);
        hub.SetBattle(1);
        hub.ToggleItemUpdate();  // the towers follow the fresh equipment
        CGStorageData::Instance().SetDirty(false);
    }

    void TearDown() override {
        EngineFixture::TearDown();
        engine::AutoreleasePool::sharedPool()->clear();
        engine::SoundEngine::setShared(nullptr);
        ResetSavedProgress();
        CGStorageData& saved = CGStorageData::Instance();
        saved.SetFileName("");
        saved.SetBackupFileName("");
    }

    void OnSceneEnd(engine::Scene* scene, int code, int param) override {
        EXPECT_EQ(scene, shown);
        requests.push_back({code, param});
    }

    // Builds the screen with the fixture as its scene manager and runs it, in place of the
    // running one, if any.
    template <class T>
    T* Show() {
        T* scene = new T(this);
        shown = scene;
        director()->replaceScene(scene);
        scene->release();
        step();
        sound->clear();
        return scene;
    }

    // Whether the save file and its backup were written since the last call.
    bool Saved() {
        namespace fs = std::filesystem;
        const bool both = fs::exists(temp.file("save.dat")) && fs::exists(temp.file("backup.dat"));
        const bool any = fs::exists(temp.file("save.dat")) || fs::exists(temp.file("backup.dat"));
        EXPECT_EQ(both, any) << "the save file and its backup go together";
        fs::remove(temp.file("save.dat"));
        fs::remove(temp.file("backup.dat"));
        return both;
    }

    int Clicks() const {
        const auto& calls = sound->calls();
        return int(std::count(calls.begin(), calls.end(), "effect click.mp3"));
    }

    // Design units as view units.
    static float S(int designUnits) { return float(ScaleValue(designUnits)); }
    static engine::Point At(int x, int y) { return engine::Point(S(x), S(y)); }

    // The children of the node of type T, in order.
    template <class T>
    static std::vector<T*> ChildrenOf(const engine::Node* node) {
        std::vector<T*> found;
        for (engine::Node* child : node->getChildren()) {
            if (auto* t = dynamic_cast<T*>(child)) {
                found.push_back(t);
            }
        }
        return found;
    }

    testsupport::SamplePack pack;
    testsupport::TempDir temp;
    testsupport::MessageBoxRecorder commands;
    engine::RecordingSoundEngine* sound = nullptr;
    engine::Scene* shown = nullptr;
    Requests requests;
};

}  // namespace menutest
