// A clean engine for the widget tests at the game's screen scale (2, a 960 by 640 view): a sheet
// of solid frames with every picture the widgets look up, the default font, an item table, a
// recording sound engine for the click sound, and touches made at screen points.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "content/ItemData.h"
#include "engine/sound/RecordingSoundEngine.h"
#include "engine/touch/Touch.h"
#include "foundation/ScaleValue.h"
#include "platform/Enviroment.h"
#include "platform/ResourceLookup.h"
#include "support/TouchInput.h"

namespace uitest {

// "item.txt": every test of the process reads the same table, which is built on first use.
// Item 1 has a picture; item 2 names a frame the sheet lacks; item 3 is a second icon.
inline constexpr const char* kWidgetItems =
    "item1 {\nname=Scope, filename=scope, buy_gold=100, buy_jewel=7, range=10\n}\n"
    "item2 {\nname=Ghost, filename=nowhere\n}\n"
    "item3 {\nname=Drum, filename=drum, buy_jewel=3\n}\n";

// The frames of the widget sheet, in sheet order (each gets FrameColour of its index).
inline std::vector<SolidFrame> WidgetFrames() {
    std::vector<SolidFrame> frames = {
        {"messagebox.png", 300, 200},
        {"reviewdialog.png", 300, 200},
        {"shopbackground.png", 768, 512},
        {"square1.png", 96, 96},
        {"jewel.png", 24, 24},
        {"scope.png", 64, 64},
        {"drum.png", 48, 48},
        {"event_pic.png", 40, 30},
        {"towerbar.png", 300, 80},
        {"skillbar.png", 80, 300},
        {"ctrlbar.png", 80, 80},
        {"up.png", 10, 10},
        {"down.png", 12, 12},
        {"progressbar1.png", 200, 20},
        {"progressbar2.png", 180, 16},
        {"progressmark1.png", 20, 30},
        {"progressmark2.png", 22, 30},
        {"main_background.png", 50, 40},
        {"scene_spin1.png", 8, 8},
        {"scene_spin2.png", 8, 8},
        {"icon60.png", 60, 60},
        {"icon100.png", 100, 40},
    };
    // Buttons of three frames, 60 x 40 (the exit button 40 x 40).
    for (const char* name : {"Ok", "Cancel", "Review", "Getmore", "Buy", "Drop", "Pre", "Next",
                             "bar_switch", "exit", "start"}) {
        const int width = std::string(name) == "exit" ? 40 : 60;
        for (int i = 1; i <= 3; ++i) {
            frames.push_back({name + std::to_string(i) + ".png", width, 40});
        }
    }
    return frames;
}

class WidgetFixture : public UiFixture, public testsupport::TouchInput {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        m_savedSubPath = GetAppendResourcePath();
        CEnviroment::Instance()->SetScreenSize(960, 640);
        auto recorder = std::make_unique<engine::RecordingSoundEngine>();
        sound = recorder.get();
        engine::SoundEngine::setShared(std::move(recorder));
        // The default font: every cell but the space a white block.
        const int cell = ScaleValue(20);
        Picture font(16 * cell, 6 * cell, {255, 255, 255, 255});
        font.fill(0, 0, cell, cell, {0, 0, 0, 0});
        files.add("char.png", testsupport::writePng(font));
        LoadItemTable();
        AddPackedSheet("widgets", WidgetFrames());
    }
    void TearDown() override {
        UiFixture::TearDown();
        setAppendResourcePath(m_savedSubPath.c_str());
    }

    // The item table is read once in the process, from a package made for that moment.
    static void LoadItemTable() {
        static const bool loaded = [] {
            testsupport::TestPackage package;
            package.addEnciphered("item.txt", kWidgetItems);
            package.install();
            return CItemData::Instance().MaxId() == 3;
        }();
        ASSERT_TRUE(loaded);
    }

    // Like AddSheet, with the frames in rows of at most 1024 pixels, which keeps the picture
    // small enough to write and read quickly for every test.
    void AddPackedSheet(const std::string& sheet, const std::vector<SolidFrame>& frames) {
        constexpr int kWidth = 1024;
        AddLaidOutSheet(sheet, testsupport::layOutSolidSheet(
                                   frames, [](std::size_t i) { return FrameColour(int(i)); },
                                   {0, 0, 0, 0}, kWidth));
    }

    // The click sounds played so far.
    int Clicks() const {
        const auto& calls = sound->calls();
        return int(std::count(calls.begin(), calls.end(), "effect click.mp3"));
    }

    // Seconds as whole fixed frames.
    void Wait(float seconds) { step(int(seconds / enginetest::kFrame + 0.5f)); }

    static float S(int designUnits) { return float(ScaleValue(designUnits)); }

    engine::RecordingSoundEngine* sound = nullptr;

private:
    std::string m_savedSubPath;
};

}  // namespace uitest
