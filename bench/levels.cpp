// A level should be generated in 5 ms, and 99 in 100 within 10 ms. The time takes in clearing away the level before.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "levelgen/features.h"
#include "stopwatch.h"
#include "support/scene.h"

namespace umberlok {
namespace {

// One Game serves every round, so each start after the first also has the level before to clear
// away.
void generateLevel(benchmark::State& state, int level, std::string_view feature) {
    Game game;
    std::vector<double> milliseconds;
    while (state.KeepRunning()) {
        // This stays outside the timed part. It puts the odds and the record of features already
        // made back to their defaults, so that no round inherits them from the one before.
        scrClearGlobals();
        forceFeature(feature, level);
        milliseconds.push_back(1000 * secondsOf([&] { game.session.startLevel(level); }));
    }
    std::ranges::sort(milliseconds);
    // Needs the sorted order. Of 200 times this takes index 198, the second longest; with 100 or
    // fewer it is simply the longest.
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
