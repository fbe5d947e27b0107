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
    {
        testsupport::BusyBattle battle(int(state.range(0)), int(state.range(1)));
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
        using benchmark::Counter;
        state.counters["step_us"] = Counter(step, Counter::kAvgIterations);
        state.counters["draw_us"] = Counter(draw, Counter::kAvgIterations);
        state.counters["draws"] = Counter(tally.draws, Counter::kAvgIterations);
        state.counters["binds"] = Counter(tally.binds, Counter::kAvgIterations);
        state.counters["redundant_binds"] = Counter(tally.redundantBinds, Counter::kAvgIterations);
        state.counters["gl_calls"] = Counter(tally.calls, Counter::kAvgIterations);
        state.counters["enemies"] = battle.enemiesOnBoard();
        state.counters["towers"] = battle.towers();
    }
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
