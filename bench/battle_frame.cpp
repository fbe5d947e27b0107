// A busy battle's frames: the sample's battle 1-4 with N enemies and M towers (every kind,
// firing; a magic cast every second), stepped and drawn headless through the recording
// backend. Per frame: the CPU time of the game step and of the draw (the engine's drawing and
// the backend's recording of each call), the draw calls, the texture binds and the binds of the
// texture that was bound already. The reference draws the same frames (the same setup, seed and
// fixed step) with the engine's state cache and batching switched off.
//
// The sample pack is read from IB_SAMPLE_APK, or else from the build folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/director/Director.h"
#include "engine/director/FixedView.h"
#include "engine/gl/Gl.h"
#include "engine/gl/RecordingBackend.h"
#include "support/BusyBattle.h"
#include "support/GlCalls.h"
#include "support/PackageInstall.h"

namespace {

constexpr int kFrames = 256;

double CpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

std::string SamplePack() {
    const char* path = std::getenv("IB_SAMPLE_APK");
    return path != nullptr ? path : IB_SAMPLE_APK_PATH;
}

// The battle's frames, counted; a skip with the reason when the board has not the enemies
// and towers asked for, at the start or at the end.
void DrawFrames(benchmark::State& state, engine::gl::RecordingBackend& gl) {
    engine::Director* director = engine::Director::sharedDirector();
    const int enemies = int(state.range(0));
    const int towers = int(state.range(1));
    testsupport::BusyBattle battle(enemies, towers);
    if (battle.enemiesOnBoard() != enemies || battle.towers() != towers) {
        state.SkipWithError("the battle has not the enemies and towers asked for");
        return;
    }
    director->drawScene();
    testsupport::CallTally tally;
    tally.bound = gl.boundTexture();
    gl.clearRecord();
    double step = 0;
    double draw = 0;
    for (auto _ : state) {
        const double begin = CpuMicroseconds();
        battle.update();
        const double stepped = CpuMicroseconds();
        director->drawScene();
        const double drawn = CpuMicroseconds();
        step += stepped - begin;
        draw += drawn - stepped;
        state.SetIterationTime((drawn - begin) / 1e6);
        tally.add(gl);
        gl.clearRecord();
    }
    if (battle.enemiesOnBoard() != enemies || battle.towers() != towers) {
        state.SkipWithError("enemies or towers left the board during the frames");
        return;
    }
    using benchmark::Counter;
    state.counters["step_us"] = Counter(step, Counter::kAvgIterations);
    state.counters["draw_us"] = Counter(draw, Counter::kAvgIterations);
    state.counters["draws"] = Counter(tally.draws, Counter::kAvgIterations);
    state.counters["binds"] = Counter(tally.binds, Counter::kAvgIterations);
    state.counters["redundant_binds"] = Counter(tally.redundantBinds, Counter::kAvgIterations);
    state.counters["gl_calls"] = Counter(tally.calls, Counter::kAvgIterations);
    state.counters["enemies"] = enemies;
    state.counters["towers"] = towers;
    // The magics cast in the battle so far, and how many of them it took.
    state.counters["magics"] = battle.magicsCast();
    state.counters["magics_taken"] = battle.magicsTaken();
}

void BattleFrame(benchmark::State& state, bool batching) {
    testsupport::PackageInstall pack;
    if (!pack.install(SamplePack())) {
        state.SkipWithError("no sample pack");
        return;
    }
    engine::Director* director = engine::Director::sharedDirector();
    director->end();
    engine::FixedView view({960, 640});
    director->setOpenGLView(&view);
    engine::gl::RecordingBackend gl;
    director->attachRenderer(&gl);
    engine::gl::setBatching(batching);
    DrawFrames(state, gl);
    engine::gl::setBatching(true);
    director->end();
    director->detachRenderer();
    director->setOpenGLView(nullptr);
}

void BM_BattleFrameBatched(benchmark::State& state) {
    BattleFrame(state, true);
}

void BM_BattleFrameReference(benchmark::State& state) {
    BattleFrame(state, false);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({60, 24})->Args({200, 40})->Iterations(kFrames)->UseManualTime();
    b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_BattleFrameBatched)->Apply(Sizes);
BENCHMARK(BM_BattleFrameReference)->Apply(Sizes);
BENCHMARK_MAIN();
