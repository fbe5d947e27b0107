#include "menus/MainScene.h"

#include "foundation/Audio.h"
#include "menus/OptionDialog.h"
#include "platform/ShellCommand.h"
#include "ui/DesignPoint.h"
#include "ui/SceneCode.h"

namespace {

// The buttons in one column, 46 design units apart; the last one a unit lower.
constexpr int kButtonX = 238;

}  // namespace

CMainScene::CMainScene(CSceneCallBack* callback) : CBaseScene(callback, false, false) {
    AddSprite("main_background", DesignPoint(240, 160), nullptr);
    AddMenuItem("start", this, menu_selector(CMainScene::OnContinue), DesignPoint(kButtonX, 222),
                3);
    AddMenuItem("option", this, menu_selector(CMainScene::OnOptions), DesignPoint(kButtonX, 176),
                3);
    AddMenuItem("main_review", this, menu_selector(CMainScene::OnReview),
                DesignPoint(kButtonX, 130), 3);
    AddMenuItem("moregame", this, menu_selector(CMainScene::OnMore), DesignPoint(kButtonX, 85), 3);
}

void CMainScene::OnClose() {
    ShellCommand::Send(ShellCommand::kCmd, "exit");
}

void CMainScene::OnContinue(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    ShowScene(SCENE_LEVELS, 0, true);
}

void CMainScene::OnOptions(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    // The dialog adds itself to this screen, which then holds the only reference.
    (new COptionDialog(this))->autorelease();
}

void CMainScene::OnReview(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    ShellCommand::Send(ShellCommand::kOpenUrl, "self");
}

void CMainScene::OnMore(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    ShowScene(SCENE_MORE, 0, true);
}
