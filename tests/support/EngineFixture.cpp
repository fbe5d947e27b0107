/*
 * Resets the shared director around each test, then lets tests run a scene and step it by fixed
 * frames.
 */
#include "support/EngineFixture.h"

#include "engine/base/AutoreleasePool.h"

namespace enginetest {

void EngineFixture::SetUp() {
    director()->end();
    director()->detachRenderer();
    director()->setOpenGLView(&m_view);
}

// The view is a fixture member, so the director must drop its pointer here.
void EngineFixture::TearDown() {
    director()->end();
    director()->detachRenderer();
    director()->setOpenGLView(nullptr);
}

engine::Scene* EngineFixture::runScene() {
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    return scene;
}

void EngineFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        director()->step(kFrame);
    }
}

}  // namespace enginetest
