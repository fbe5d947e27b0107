/*
 * Carries out the application hooks by driving the director, the music, the scene manager and the
 * background flag. Launching sets up the director first and runs the scenes last, so that the
 * first scene meets a configured view and projection.
 */
#include "platform/GameApp.h"

#include "engine/director/Director.h"
#include "foundation/Audio.h"
#include "menus/SceneMgr.h"
#include "platform/GlView.h"
#include "state/GData.h"

bool CGameApp::initInstance() {
    return true;
}

bool CGameApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::sharedDirector();
    director->setOpenGLView(GlView::Instance());
    // Refused by this platform's view: engine points stay the view's design points.
    director->enableRetinaDisplay(true);
    director->setDepthTest(false);
    director->setProjection(engine::Projection::k2D);
    director->setAnimationInterval(1.0 / 60);

    CGData::Instance().SetEnterBackGround(false);
    CSceneMgr::Instance()->Run();
    return true;
}

void CGameApp::applicationDidEnterBackground() {
    CAudio::Instance()->Pause();
    // The flag goes up before the scene manager pauses and, on the way back, comes down after it
    // resumes, so both calls run with it set.
    CGData::Instance().SetEnterBackGround(true);
    CSceneMgr::Instance()->Pause();
}

void CGameApp::applicationWillEnterForeground() {
    CAudio::Instance()->Resume();
    CSceneMgr::Instance()->Resume();
    CGData::Instance().SetEnterBackGround(false);
}
