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

// Three cells in four are solid, and the points fall all over the room.
void pointQuery(benchmark::State& state) {
    Runtime game({}, {}, /*seed=*/1);
    int cells = 0;
    for (; count<BenchSolid>() < state.range(0); ++cells) {
        if (random(4) < 3) spawn<BenchSolid>(cells % COLUMNS * CELL, cells / COLUMNS * CELL);
    }
    std::vector<Point> points(4096);
    for (Point& point : points) point = {random(COLUMNS * CELL), random(cells / COLUMNS * CELL)};

    for (std::size_t turn = 0; auto _ : state) {
        const Point& point = points[turn++ % 4096];
        benchmark::DoNotOptimize(findAt<BenchSolid>(point.x, point.y));
    }
}
BENCHMARK(pointQuery)->ArgName("solids")->Arg(1400)->Arg(14000);

}  // namespace
}  // namespace umberlok
