// The road finder against the plain list-scanning search it replaces, on the same grids and
// the same passability test in one run: a 64x64 serpentine maze (the worst case: every road
// tile is visited and the heuristic points the wrong way) and a 24x16 board shaped like a
// level map, with a loop and a dead end.
#include <benchmark/benchmark.h>

#include <list>
#include <vector>

#include "content/AStar.h"
#include "tests/support/RoadFinderReference.h"
#include "tests/support/TileGrid.h"

using Globaldef::Point;
using support::TileGrid;

namespace {

struct Case {
    TileGrid grid;
    Point from;
    Point to;
};

const Case& Maze() {
    static const Case c{TileGrid::Serpentine(64, 64), {0, 0}, {0, 62}};
    return c;
}

const Case& Board() {
    static const Case c{TileGrid::FromRows({
                            "........................",
                            "..####################..",
                            "..#..................#..",
                            "..#..######..........#..",
                            "..#..#....#..........#..",
                            "..#..#....#######....#..",
                            "..#..#..........#....#..",
                            "#######.........#....#..",
                            "..#....#........######..",
                            "..#....#.............#..",
                            "..######.............#..",
                            ".......#....########.#..",
                            ".......#....#......#.#..",
                            ".......######......###..",
                            "....................#...",
                            "....................####",
                        }),
                        {0, 8},
                        {23, 0}};
    return c;
}

void FindPath(benchmark::State& state, const Case& c) {
    CAStar search(CAStar::DIRECTION_FOUR);
    search.SetSize(c.grid.width, c.grid.height);
    const auto test = [&grid = c.grid](unsigned x, unsigned y) { return grid(x, y); };
    std::vector<Point> out;
    for (auto _ : state) {
        const bool found = search.FindPath(c.from, c.to, test, out);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["tiles"] = static_cast<double>(out.size());
}

void FindPathReference(benchmark::State& state, const Case& c) {
    const auto test = [&grid = c.grid](unsigned x, unsigned y) { return grid(x, y); };
    std::list<Point> out;
    for (auto _ : state) {
        const bool found =
            reference::RoadFinder::Search(reference::RoadFinder::DIRECTION_FOUR, c.grid.width,
                                          c.grid.height, c.from, c.to, test, out);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(&out);
    }
    state.counters["tiles"] = static_cast<double>(out.size());
}

void BM_FindPath(benchmark::State& state) {
    FindPath(state, state.range(0) == 0 ? Maze() : Board());
}
void BM_FindPath_Reference(benchmark::State& state) {
    FindPathReference(state, state.range(0) == 0 ? Maze() : Board());
}

BENCHMARK(BM_FindPath)->ArgName("board")->Arg(0)->Arg(1);
BENCHMARK(BM_FindPath_Reference)->ArgName("board")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
