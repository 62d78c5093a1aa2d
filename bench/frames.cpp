// A frame without a window, draw list included, should take 100 microseconds on average and 2 ms at the very worst.

#include <algorithm>
#include <numeric>

#include <benchmark/benchmark.h>

#include "core/physics/solid.h"
#include "creatures/shop/shopkeeper.h"
#include "lab/key_script.h"
#include "levelgen/features.h"
#include "stopwatch.h"
#include "support/scene.h"
#include "world/effects/shots.h"
#include "world/items/bomb.h"
#include "world/treasure/treasure.h"

namespace umberlok {
namespace {

constexpr Size WIDE_SCREEN{427, 240};
constexpr int SEEDS = 8;
constexpr int PLENTY_OF_LIFE = 99;

// A level in play, with the time that each of its frames has taken.
class TimedLevel {
public:
    TimedLevel(int level, std::string_view feature, int seed) : game_({.display = WIDE_SCREEN}, seed) {
        forceFeature(feature, level);
        game_.session.startLevel(level);
    }

    void playFrame(const InputRecord& record = {}) {
        global.plife = PLENTY_OF_LIFE;
        seconds.push_back(secondsOf([&] { game_.session.runFrame(record); }));
    }

    // The view follows at the end of the next frame.
    void carryPlayerTo(double x, double y) { game_.player().placeAt(x, y); }

    std::vector<double> seconds;

private:
    Game game_;
};

// Plays a level, and tells whether what it set out to show has really happened.
using Play = bool (*)(TimedLevel&);

// A seed gives the same frames every time, so the least time of each leaves out whatever else the machine was doing.
// The time that is reported is that of the mean frame, in those of the seeds that showed what they should.
void frames(benchmark::State& state, Play play, int level, std::string_view feature = "") {
    std::vector<double> least;
    int seedsShown = 0;
    while (state.KeepRunning()) {
        std::vector<double> seconds;
        seedsShown = 0;
        for (int seed = 1; seed <= SEEDS; ++seed) {
            TimedLevel timed(level, feature, seed);
            if (!play(timed)) continue;
            seconds.insert(seconds.end(), timed.seconds.begin(), timed.seconds.end());
            ++seedsShown;
        }
        if (seedsShown < SEEDS / 2) return state.SkipWithError("what was to be measured did not happen");
        least.resize(seconds.size(), FAR_AWAY);
        std::ranges::transform(least, seconds, least.begin(), std::ranges::min);
        state.SetIterationTime(std::reduce(seconds.begin(), seconds.end()) / seconds.size());
    }
    state.counters["seeds"] = seedsShown;
    state.counters["mean_us"] = std::reduce(least.begin(), least.end()) / least.size() * 1e6;
    state.counters["worst_us"] = std::ranges::max(least) * 1e6;
}

// The player runs, jumps, whips, climbs and bombs: at the entrance, and again beside three things that lie further in.
bool ramble(TimedLevel& level) {
    constexpr int STRETCHES = 4;
    for (int stretch = 1; stretch <= STRETCHES; ++stretch) {
        auto keys = lab::KeyScript::read(sourceFolder() / "tests/keys/ramble.keys");
        for (int left = keys.frames(); left > 0; --left) {
            if (!isLevel() || thePlayer()->dead) return stretch > 1;
            level.playFrame(keys.next());
        }
        const oTreasure* lure = nearest<oTreasure>(room().width / 2.0, room().height * stretch / double{STRETCHES});
        if (lure && !solidAt(lure->x, lure->y)) level.carryPlayerTo(lure->x, lure->y - 8);
    }
    return true;
}

// Every keeper turns on a player who stands in the middle of the market.
bool uproar(TimedLevel& level) {
    constexpr int FRAMES = 600;
    constexpr int KEEPERS = 6;
    const oShopkeeper* host = nearest<oShopkeeper>(room().width / 2.0, room().height / 2.0);
    if (count<oShopkeeper>() < KEEPERS) return false;
    level.carryPlayerTo(host->x + 8, host->y + 8);
    angerEveryShopkeeper(Offence::Theft);
    int mostBullets = 0;
    for (int frame = 0; frame < FRAMES && !thePlayer()->dead; ++frame) {
        level.playFrame();
        mostBullets = std::max(mostBullets, count<oBullet>());
    }
    return mostBullets >= 12;
}

// The lake itself never runs dry, but all of it is gone through while the water above it does. Every pool is holed.
bool drain(TimedLevel& level) {
    constexpr int FRAMES = 120;
    constexpr int LAKE_TOP = 512;
    const int cellsBefore = count<oWater>();
    for (const oWater& cell : all<oWater>()) {
        oSolid* bed = findAt<oSolid>(cell.x, cell.y + CELL);
        if (cell.y >= LAKE_TOP || !bed) continue;
        bed->destroy();
        level.carryPlayerTo(cell.x + 8, cell.y + 8);
    }
    for (int frame = 0; frame < FRAMES; ++frame) level.playFrame();
    return global.lake && cellsBefore - count<oWater>() >= 20;
}

// One bomb is lit, and sets off the others, which lie all round it in the middle of the level.
bool chain(TimedLevel& level) {
    constexpr int FRAMES = 150;
    constexpr int BOMBS = 20;
    const oTreasure* site = nearest<oTreasure>(room().width / 2.0, room().height / 2.0);
    level.carryPlayerTo(site->x, site->y - 8);
    std::vector<Ref<oBomb>> bombs;
    bombs.reserve(BOMBS);
    for (int i = -BOMBS / 2; i < BOMBS / 2; ++i) bombs.emplace_back(&spawn<oBomb>(site->x + i * 2, site->y - 4));
    bombs.front()->lightShortFuse(1);
    for (int frame = 0; frame < FRAMES; ++frame) level.playFrame();
    return std::ranges::none_of(bombs, [](const Ref<oBomb>& bomb) { return bomb.get() != nullptr; });
}

void fiveTimes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(5)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(frames, cave, ramble, 2)->Apply(fiveTimes);
BENCHMARK_CAPTURE(frames, lush, ramble, 6)->Apply(fiveTimes);
BENCHMARK_CAPTURE(frames, ice, ramble, 10)->Apply(fiveTimes);
BENCHMARK_CAPTURE(frames, temple, ramble, 14)->Apply(fiveTimes);
BENCHMARK_CAPTURE(frames, uproar, uproar, 6, "blackMarket")->Apply(fiveTimes);
BENCHMARK_CAPTURE(frames, drain, drain, 6, "lake")->Apply(fiveTimes);
BENCHMARK_CAPTURE(frames, chain, chain, 6)->Apply(fiveTimes);

}  // namespace
}  // namespace umberlok
