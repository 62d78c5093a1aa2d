// A level should be generated in 5 ms, and 99 in 100 within 10 ms. The time takes in clearing away the level before.

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "levelgen/features.h"
#include "support/scene.h"

namespace umberlok {
namespace {

void generateLevel(benchmark::State& state, int level, std::string_view feature) {
    using Clock = std::chrono::steady_clock;
    Game game;
    std::vector<double> milliseconds;
    while (state.KeepRunning()) {
        const Clock::time_point start = Clock::now();
        scrClearGlobals();
        forceFeature(feature, level);
        game.session.startLevel(level);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK_CAPTURE(generateLevel, cave, 2, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generateLevel, lush, 6, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generateLevel, lake, 6, "lake")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generateLevel, market, 6, "blackMarket")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generateLevel, ice, 10, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generateLevel, temple, 14, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generateLevel, final, 16, "")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace umberlok
