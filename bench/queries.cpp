// A point query should cost about the same however many solids the room holds.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/runtime.h"

namespace umberlok {
namespace {

constexpr int CELL = 16;
constexpr int COLUMNS = 42;
constexpr PictureInfo BLOCK{.name = "block", .width = CELL, .height = CELL, .mask = {0, 0, CELL - 1, CELL - 1}};

class BenchSolid : public Instance {};
DEFINE_KIND(BenchSolid, Instance).picture(Picture{&BLOCK}).fixed();

// Three cells in four are solid. The points come in bunches all over the room: a moving body asks about sixteen times a
// frame, close to itself, while bunches of one are the worst case for the processor's caches.
void pointQuery(benchmark::State& state) {
    constexpr std::size_t POINT_COUNT = 4096;
    Runtime game({}, {}, /*seed=*/1);
    int cells = 0;
    for (; count<BenchSolid>() < state.range(0); ++cells) {
        const int row = cells / COLUMNS;
        if (random(4) < 3) spawn<BenchSolid>(cells % COLUMNS * CELL, row * CELL);
    }
    const int rows = cells / COLUMNS;
    std::vector<Point> points;
    while (points.size() < POINT_COUNT) {
        const Point body{random(COLUMNS * CELL), random(rows * CELL)};
        for (int i = 0; i < state.range(1); ++i) points.push_back({body.x + random(CELL), body.y + random(CELL)});
    }

    for (std::size_t turn = 0; state.KeepRunning(); ++turn) {
        const Point& point = points[turn % POINT_COUNT];
        benchmark::DoNotOptimize(findAt<BenchSolid>(point.x, point.y));
    }
}
BENCHMARK(pointQuery)->ArgNames({"solids", "bunch"})->ArgsProduct({{1400, 14000}, {16, 1}});

}  // namespace
}  // namespace umberlok
