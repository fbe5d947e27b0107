/*
 * Shows the company picture fading in over a white background, starts the music and then asks the
 * callback for the main menu. Both ways through the scene end in OnEnd: after the fade, or from
 * the first tick when the picture cannot be loaded.
 */
#include "menus/CompanyScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"
#include "engine/sprite/Sprite.h"
#include "foundation/Audio.h"
#include "foundation/ScaleValue.h"
#include "ui/DesignPoint.h"
#include "ui/Rect.h"
#include "ui/SceneCallBack.h"
#include "ui/SceneCode.h"

namespace {
constexpr float kFadeInTime = 1.0f;
}  // namespace

CCompanyScene::CCompanyScene(CSceneCallBack* callback) : m_callback(callback) {
    const engine::Point centre = DesignPoint(240, 160);
    CRect* white = CRect::CreateInstance(ScaleValue(480), ScaleValue(320),
                                         engine::Color4B{255, 255, 255, 255}, true);
    addChild(white);
    white->setPosition(centre);

    engine::Sprite* sprite =
        m_picture.Load("company.png", engine::Image::kFmtPng) ? m_picture.CreateSprite() : nullptr;
    if (sprite == nullptr) {
        CAudio::Instance()->StartMusic();
        // The end is left to a tick because calling OnEnd here would hand the callback a scene
        // still being constructed.
        schedule(schedule_selector(CCompanyScene::tick));
        return;
    }
    addChild(sprite, 0);
    sprite->setPosition(centre);
    // FadeIn raises the opacity from 0, so the picture must start out invisible.
    sprite->setOpacity(0);
    sprite->runAction(engine::Sequence::create(
        engine::FadeIn::create(kFadeInTime),
        engine::CallFunc::create(this, callfunc_selector(CCompanyScene::OnEnd))));
    CAudio::Instance()->StartMusic();
}

void CCompanyScene::OnEnd() {
    m_callback->OnSceneEnd(this, SCENE_MAIN_MENU, 0);
}

void CCompanyScene::tick(float /*dt*/) {
    OnEnd();
}
