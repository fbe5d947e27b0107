/*
 * Puts the screen size, projection, random seed and hub selection in place first, then builds the
 * battle scene and runs it, so the scene's construction already finds them set.
 */
#include "support/SampleBattle.h"

#include <cstdlib>

#include "battle/BattleScene.h"
#include "engine/director/Director.h"
#include "platform/Enviroment.h"
#include "state/GData.h"
#include "state/GStorageData.h"

namespace testsupport {

CBattleScene* RunSampleBattle(int campaign, int battle, long seed) {
    CEnviroment::Instance()->SetScreenSize(960, 640);
    engine::Director* director = engine::Director::sharedDirector();
    director->setDepthTest(false);
    director->setProjection(engine::Projection::k2D);
    srand48(seed);
    CGStorageData::Instance().battleResult.GetCampaign(2, 0)->SetResult(1, BattleResult(20, 0));
    CGData& hub = CGData::Instance();
    hub.SetCampaign(campaign);
    hub.SetBattle(battle);
    hub.SetLevel(0);

    auto* scene = new CBattleScene(nullptr);
    director->runWithScene(scene);
    // Gives up the reference from new; the returned pointer is borrowed from the director, so
    // callers must not release it.
    scene->release();
    return scene;
}

}  // namespace testsupport
