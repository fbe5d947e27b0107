// The engine's per-frame overhead: one Director::step over a scene of N nodes, each running a
// MoveBy and a RepeatForever over a Sequence of FadeOut and FadeIn, against the same
// arithmetic on a flat array of N plain structs. The ratio of the two times is the cost of
// the scene graph, the action manager and the virtual steps; it should stay within 10 and
// grow linearly with N.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/director/FixedView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 64;
constexpr float kMoveSeconds = 3600;  // longer than any run, so the work stays the same
constexpr float kFadeSeconds = 0.5f;

void BM_StepScene(benchmark::State& state) {
    const int n = int(state.range(0));
    engine::FixedView view({960, 640});
    engine::Director* director = engine::Director::sharedDirector();
    director->setOpenGLView(&view);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < n; ++i) {
        engine::Node* node = engine::Node::create();
        node->setPosition(float(i % 960), float(i % 640));
        scene->addChild(node);
        node->runAction(engine::MoveBy::create(kMoveSeconds, {100, 50}));
        node->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeOut::create(kFadeSeconds), engine::FadeIn::create(kFadeSeconds))));
    }
    director->step(kFrame);
    for (auto _ : state) {
        director->step(kFrame);
    }
    benchmark::DoNotOptimize(scene->getChildren().back()->getPosition());
    state.SetItemsProcessed(state.iterations() * n);
    director->end();
    director->setOpenGLView(nullptr);
}

// What one node's two actions compute, kept in a plain struct. The lengths and the
// sequence's split are data, as they are in the actions, so the baseline divides where the
// actions divide instead of letting the compiler fold constant lengths away.
struct Plain {
    float x, y, startX, startY, dx, dy;
    float moveElapsed, moveDuration;
    float fadeElapsed, fadeDuration, split;
    std::uint8_t opacity;
};

// An interval action's progress: elapsed over the length, held to [0, 1].
float progress(float elapsed, float duration) {
    const float t = duration > 0 ? elapsed / duration : 1.0f;
    return t < 1 ? (t > 0 ? t : 0) : 1;
}

void stepPlain(Plain& p, float dt) {
    p.moveElapsed += dt;
    const float t = progress(p.moveElapsed, p.moveDuration);
    p.x = p.startX + p.dx * t;
    p.y = p.startY + p.dy * t;
    p.fadeElapsed += dt;
    if (p.fadeElapsed >= p.fadeDuration) {
        p.fadeElapsed -= p.fadeDuration;
    }
    // The sequence: the fade out up to the split, then the fade in.
    const float f = progress(p.fadeElapsed, p.fadeDuration);
    p.opacity = f < p.split ? std::uint8_t(255 * (1 - f / p.split))
                            : std::uint8_t(255 * ((f - p.split) / (1 - p.split)));
}

void BM_StepBaseline(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<Plain> items(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float x = float(i % 960), y = float(i % 640);
        items[std::size_t(i)] = {x,    y,  x, y, 100, 50, 0, kMoveSeconds, 0, 2 * kFadeSeconds,
                                 0.5f, 255};
    }
    for (auto _ : state) {
        for (Plain& p : items) {
            stepPlain(p, kFrame);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(items.back());
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(BM_StepScene)->Arg(1000)->Arg(10000);
BENCHMARK(BM_StepBaseline)->Arg(1000)->Arg(10000);
BENCHMARK_MAIN();
